// Copy of a diagram's selection into the graph clipboard. The copies come in the order they are
// made, each after the copies it depends on, which is what paste relies on.
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "elements/commands.h"
#include "elements/compartment_tree.h"
#include "elements/element_deletion.h"
#include "elements/feature_copy.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/copy_rules.h"
#include "events/graph_clipboard.h"
#include "events/line_after_its_ends.h"
#include "repository/oxu_rep.h"
#include "t7/cursor_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

class UnrecordedChanges {
 public:
  UnrecordedChanges() { DisableUndo(); }
  ~UnrecordedChanges() { EnableUndo(); }
  UnrecordedChanges(const UnrecordedChanges&) = delete;
  UnrecordedChanges& operator=(const UnrecordedChanges&) = delete;
};

void removeOwnCopyOriginalLinks(T7_Var_2& element) {
  T7_Var_2 partner(nm(cls::Element));
  if (partner.setFirstByRelation(element, nm(role::Element_copy))) element.deleteLink(partner, nm(role::Element_copy));
  if (partner.setFirstByRelation(element, nm(role::Element_original))) {
    element.deleteLink(partner, nm(role::Element_original));
  }
}

// Each node below the node once, from a work list: saved clipboard data may hold a node among its
// own components, and a nesting however deep costs no call per level. The nodes walked are kept
// across the calls of one removal, so that the nodes of a nesting, each a clipboard element of its
// own, are not walked again below each of them.
void removeLinksBelow(const T7_Var_2& node, std::set<int32_t>& walked) {
  if (!walked.insert(node.getCurrentObjID()).second) return;
  std::vector<T7_Var_2> open{node};
  while (!open.empty()) {
    const T7_Var_2 below(open.back());
    open.pop_back();
    T7_Var_2 component(nm(cls::Node));
    if (!component.setFirstByRelation(below, nm(role::Node_component))) continue;
    do {
      if (!walked.insert(component.getCurrentObjID()).second) continue;
      T7_Func_removeCopyOriginalLinksFromNodePorts(T7_Var_2(component));
      removeOwnCopyOriginalLinks(component);
      open.push_back(component);
    } while (component.next());
  }
}

// A node being copied with what it holds: its copy, the copy of the container it is linked into
// (null for a selected node, which comes as a node of its own), and the component visited now.
struct NodeBeingCopied {
  NodeBeingCopied(const T7_Var_2& original, const T7_Var_2& intoCopy)
      : node(original), copy(nm(cls::Node)), containerCopy(intoCopy), component(nm(cls::Node)) {}
  T7_Var_2 node;
  T7_Var_2 copy;
  T7_Var_2 containerCopy;
  T7_Var_2 component;
  bool atComponent = false;
};

// A line being copied, and the copy of its start once it is made.
struct EdgeBeingCopied {
  explicit EdgeBeingCopied(const T7_Var_2& original) : edge(original) {}
  T7_Var_2 edge;
  std::optional<T7_Var_2> start;
};

// One copy of a selection into the clipboard, each copy made after the copies it depends on. The
// copy rules' answers are kept for the whole copy, and a line whose end is a line waits on a work
// list while that line is copied, so that a chain of lines each ending on the one before is
// walked once and costs no call per line. The copies are handed on as found, not assigned: an
// assignment looks the element up among all of its class.
class SelectionCopy {
 public:
  SelectionCopy(const T7_Var_2& clipboard, const T7_Var_2& collection)
      : clipboard(clipboard), collection(collection), rules(collection) {}

  // The copy made already, a new one, or null when the copy rules skip the element.
  T7_Var_2 of(const T7_Var_2& element);
  T7_Var_2 ofPort(const T7_Var_2& port);
  T7_Var_2 ofNode(const T7_Var_2& node);
  T7_Var_2 ofEdge(const T7_Var_2& edge);
  void ofPortsOf(const T7_Var_2& node);
  void ofComponentsOf(const T7_Var_2& node);

 private:
  T7_Var_2 withComponents(const T7_Var_2& top, const T7_Var_2& topContainerCopy);
  T7_Var_2 ofContainer(const T7_Var_2& node);
  // An end that is a line the copy takes and has not copied yet: its line waits for its copy.
  bool waitsOnALine(const T7_Var_2& end);
  T7_Var_2 lineBetween(const T7_Var_2& edge, const T7_Var_2& startCopy, const T7_Var_2& endCopy);

  T7_Var_2 clipboard;
  T7_Var_2 collection;
  CopyRules rules;
};

T7_Var_2 SelectionCopy::of(const T7_Var_2& element) {
  T7_Var_2 made = T7_Func_get_copy_of(T7_Var_2(element));
  if (!made.isNull() || element.isNull() || !rules.takes(element)) return made;
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Port))) return ofPort(element);
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Node))) return ofNode(element);
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Edge))) return ofEdge(element);
  return made;
}

T7_Var_2 SelectionCopy::ofPort(const T7_Var_2& port) {
  T7_Var_2 nodeCopy = of(T7_Func_get_port_node(T7_Var_2(port)));
  if (nodeCopy.isNull()) return T7_Var_2(nm(cls::Port));
  // Copying the node copies all of its ports, this one among them.
  T7_Var_2 made = T7_Func_get_copy_of(T7_Var_2(port));
  if (!made.isNull()) return made;
  T7_Var_2 original(port);
  T7_Var_2 copy = newCopyOf(cls::Port, original, clipboard, role::GraphClipboard_element);
  nodeCopy.addLink(copy, nm(role::Node_port));
  T7_Func_copy_element_features_from_to(original, T7_Var_2(copy));
  return copy;
}

T7_Var_2 SelectionCopy::ofNode(const T7_Var_2& node) {
  if (collection.isLinked(node, nm(role::Collection_element))) return withComponents(node, T7_Var_2(nm(cls::Node)));
  // An unselected node comes only with its container, and copying the container copies it.
  const T7_Var_2 containerCopy = ofContainer(node);
  if (containerCopy.isNull()) return T7_Var_2(nm(cls::Node));
  T7_Var_2 made = T7_Func_get_copy_of(T7_Var_2(node));
  if (!made.isNull()) return made;
  return withComponents(node, containerCopy);
}

// The line copied after its ends.
T7_Var_2 SelectionCopy::ofEdge(const T7_Var_2& edge) {
  std::vector<EdgeBeingCopied> open;
  open.emplace_back(edge);
  return LineAfterItsEnds(
      open, [this](const T7_Var_2& end) { return waitsOnALine(end); }, [this](const T7_Var_2& end) { return of(end); },
      [this](const T7_Var_2& line, const T7_Var_2& start, const T7_Var_2& end) { return lineBetween(line, start, end); });
}

bool SelectionCopy::waitsOnALine(const T7_Var_2& end) {
  return !end.isNull() && T7_Func_is_instance_of_descendant(end, nm(cls::Edge)) &&
         T7_Func_get_copy_of(T7_Var_2(end)).isNull() && rules.takes(end);
}

T7_Var_2 SelectionCopy::lineBetween(const T7_Var_2& edge, const T7_Var_2& startCopy, const T7_Var_2& endCopy) {
  T7_Var_2 original(edge);
  T7_Var_2 copy = newCopyOf(cls::Edge, original, clipboard, role::GraphClipboard_element);
  copy.addLink(startCopy, nm(role::Edge_start));
  copy.addLink(endCopy, nm(role::Edge_end));
  T7_Func_copy_element_features_from_to(original, T7_Var_2(copy));
  return copy;
}

void SelectionCopy::ofPortsOf(const T7_Var_2& node) {
  T7_Var_2 port(nm(cls::Port));
  if (!port.setFirstByRelation(node, nm(role::Node_port))) return;
  do {
    of(port);
  } while (port.next());
}

void SelectionCopy::ofComponentsOf(const T7_Var_2& node) {
  T7_Var_2 component(nm(cls::Node));
  if (!component.setFirstByRelation(node, nm(role::Node_component))) return;
  do {
    of(component);
  } while (component.next());
}

// The node's copy with its features and ports, then each of its components with all they hold,
// depth first, each linked into its container's copy once it is whole: the order the copies are
// made in is the order of a call for each component. The open nodes wait on a work list, so that
// a nesting however deep costs no call per level. A component of a node being copied is taken
// with it.
T7_Var_2 SelectionCopy::withComponents(const T7_Var_2& top, const T7_Var_2& topContainerCopy) {
  std::deque<NodeBeingCopied> open;
  const auto start = [&](const T7_Var_2& node, const T7_Var_2& containerCopy) {
    NodeBeingCopied& made = open.emplace_back(node, containerCopy);
    made.copy.assign(newCopyOf(cls::Node, made.node, clipboard, role::GraphClipboard_element));
    T7_Func_copy_element_features_from_to(T7_Var_2(made.node), T7_Var_2(made.copy));
    ofPortsOf(made.node);
    made.atComponent = made.component.setFirstByRelation(made.node, nm(role::Node_component));
  };
  start(top, topContainerCopy);
  T7_Var_2 copy(nm(cls::Node));
  copy.assign(open.front().copy);
  T7_Var_2 noContainer(nm(cls::Node));
  while (!open.empty()) {
    NodeBeingCopied& at = open.back();
    if (!at.atComponent) {
      if (!at.containerCopy.isNull()) at.containerCopy.addLink(at.copy, nm(role::Node_component));
      open.pop_back();
      if (!open.empty()) open.back().atComponent = open.back().component.next();
      continue;
    }
    if (!T7_Func_get_copy_of(T7_Var_2(at.component)).isNull()) {
      at.atComponent = at.component.next();
      continue;
    }
    const bool selected = collection.isLinked(at.component, nm(role::Collection_element));
    start(at.component, selected ? noContainer : at.copy);
  }
  return copy;
}

// The copy of an unselected node's container, as copying the node needs it: up the chain of
// containers to the first one copied or selected, which is copied with all it holds, and down
// again, each container copied that its own container's copy did not bring. Null when no
// container up the chain is taken, the chain running in a circle too. From a work list: a nesting
// however deep costs no call per level.
T7_Var_2 SelectionCopy::ofContainer(const T7_Var_2& node) {
  // The containers up from the node's; the last is the one looked at.
  std::vector<T7_Var_2> chain{T7_Func_get_node_container(T7_Var_2(node))};
  std::set<int32_t> passed{node.getCurrentObjID()};
  const T7_Var_2 noContainer(nm(cls::Node));
  for (;;) {
    const T7_Var_2& container = chain.back();
    if (container.isNull() || !passed.insert(container.getCurrentObjID()).second) return noContainer;
    if (!T7_Func_get_copy_of(T7_Var_2(container)).isNull()) break;
    if (collection.isLinked(container, nm(role::Collection_element))) {
      withComponents(container, noContainer);
      break;
    }
    chain.push_back(T7_Func_get_node_container(T7_Var_2(container)));
  }
  for (size_t inner = chain.size() - 1; inner-- > 0;) {
    if (!T7_Func_get_copy_of(T7_Var_2(chain[inner])).isNull()) continue;
    withComponents(chain[inner], T7_Func_get_copy_of(T7_Var_2(chain[inner + 1])));
  }
  return T7_Func_get_copy_of(T7_Var_2(chain.front()));
}

// The procedures' own answer: the copy as a variable of the class, whatever becomes of the link
// it was found by.
T7_Var_2 kept(const toolmm::Name& className, const T7_Var_2& copy) {
  T7_Var_2 held(nm(className));
  held.assign(copy);
  return held;
}

}  // namespace

extern "C" {

void T7_Func_copy(T7_Var_2) { T7_Func_CopyCollection(); }

void T7_Func_CopyCollection() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.assign(T7_Func_get_current_diagram());
  // The editor stores its symbols first, so that the copies carry current positions and texts.
  T7_Func_saveDgrCmd(T7_Var_2(diagram));
  T7_Func_execTransfCmd("finishCopyCollection", T7_Var_2(diagram));
  T7_Func_delete_event();
}

// The clipboard belongs to no diagram: filling it is no undo step, and an undo leaves it as the
// last copy made it.
void T7_Func_finishCopyCollection() {
  const UnrecordedChanges clipboardOnly;
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 clipboard(nm(cls::GraphClipboard));
  clipboard.assign(T7_Func_get_graphClipboard());
  if (clipboard.isNull()) return;
  diagram.assign(diagramOfClipboardStep());
  T7_Func_clearGraphClipboard();
  if (diagram.isNull()) return;
  T7_Func_copy_contents_from_to(T7_Func_get_collection_of(T7_Var_2(diagram)), T7_Var_2(clipboard));
  T7_Func_removeCopyOriginalLinks(T7_Var_2(clipboard));
}

// The copies are no diagram's elements: they go with their compartments but without their
// types' procedures, which would ask the user or change the tool as for the originals (a copied
// association's roles named the original's pair in the metamodel).
void T7_Func_clearGraphClipboard() {
  T7_Var_2 clipboard(nm(cls::GraphClipboard));
  T7_Var_2 element(nm(cls::Element));
  clipboard.assign(T7_Func_get_graphClipboard());
  if (!element.setFirstByRelation(clipboard, nm(role::GraphClipboard_element))) return;
  std::vector<T7_Var_2> copies;
  do {
    copies.push_back(element);
  } while (element.next());
  for (T7_Var_2& copy : copies) {
    T7_Func_delete_subcompartments(T7_Var_2(copy), nm(cls::Compartment), nm(role::Element_compartment), false);
    copy.deleteObj();
  }
}

void T7_Func_copy_contents_from_to(T7_Var_2 collection, T7_Var_2 clipboard) {
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(collection, nm(role::Collection_element))) return;
  SelectionCopy copy(clipboard, collection);
  do {
    copy.of(element);
  } while (element.next());
}

T7_Var_2 T7_Func_copy_element_to_by(T7_Var_2 element, T7_Var_2 clipboard, T7_Var_2 collection) {
  return kept(cls::Element, SelectionCopy(clipboard, collection).of(element));
}

T7_Var_2 T7_Func_copy_port_to_by(T7_Var_2 port, T7_Var_2 clipboard, T7_Var_2 collection) {
  return kept(cls::Port, SelectionCopy(clipboard, collection).ofPort(port));
}

T7_Var_2 T7_Func_copy_node_to_by(T7_Var_2 node, T7_Var_2 clipboard, T7_Var_2 collection) {
  return kept(cls::Node, SelectionCopy(clipboard, collection).ofNode(node));
}

T7_Var_2 T7_Func_copy_edge_to_by(T7_Var_2 edge, T7_Var_2 clipboard, T7_Var_2 collection) {
  return kept(cls::Edge, SelectionCopy(clipboard, collection).ofEdge(edge));
}

void T7_Func_copy_ports_from_to_by(T7_Var_2 node, T7_Var_2 clipboard, T7_Var_2 collection) {
  SelectionCopy(clipboard, collection).ofPortsOf(node);
}

void T7_Func_copy_components_from_to_by(T7_Var_2 node, T7_Var_2 clipboard, T7_Var_2 collection) {
  SelectionCopy(clipboard, collection).ofComponentsOf(node);
}

T7_Var_2 T7_Func_get_copy_of(T7_Var_2 element) {
  T7_Var_2 copy(nm(cls::Element));
  if (!element.isNull()) copy.setFirstByRelation(element, nm(role::Element_copy));
  return copy;
}

void T7_Func_removeCopyOriginalLinks(T7_Var_2 clipboard) {
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(clipboard, nm(role::GraphClipboard_element))) return;
  std::set<int32_t> walked;
  do {
    if (element.isTypeOf(nm(cls::Node))) {
      T7_Func_removeCopyOriginalLinksFromNodePorts(T7_Var_2(element));
      removeLinksBelow(element, walked);
    }
    removeOwnCopyOriginalLinks(element);
  } while (element.next());
}

void T7_Func_removeCopyOriginalLinksFromNodePorts(T7_Var_2 node) {
  T7_Var_2 port(nm(cls::Port));
  if (!port.setFirstByRelation(node, nm(role::Node_port))) return;
  do {
    removeOwnCopyOriginalLinks(port);
  } while (port.next());
}

void T7_Func_removeCopyOriginalLinksFromNodeChildren(T7_Var_2 node) {
  std::set<int32_t> walked;
  removeLinksBelow(node, walked);
}

}  // extern "C"
