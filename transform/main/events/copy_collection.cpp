// Copy of a diagram's selection into the graph clipboard. The copies come in the order they are
// made, each after the copies it depends on, which is what paste relies on.
#include <cstdint>
#include <deque>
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

// The node's copy with its features and ports, then each of its components with all they hold,
// depth first, each linked into its container's copy once it is whole: the order the copies are
// made in is the order of a call for each component. The open nodes wait on a work list, so that
// a nesting however deep costs no call per level. A component of a node being copied is taken
// with it.
T7_Var_2 copyWithComponents(const T7_Var_2& top, const T7_Var_2& topContainerCopy, T7_Var_2& clipboard,
                            T7_Var_2& collection) {
  std::deque<NodeBeingCopied> open;
  const auto start = [&](const T7_Var_2& node, const T7_Var_2& containerCopy) {
    NodeBeingCopied& made = open.emplace_back(node, containerCopy);
    made.copy.assign(newCopyOf(cls::Node, made.node, clipboard, role::GraphClipboard_element));
    T7_Func_copy_element_features_from_to(T7_Var_2(made.node), T7_Var_2(made.copy));
    T7_Func_copy_ports_from_to_by(T7_Var_2(made.node), T7_Var_2(clipboard), T7_Var_2(collection));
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
T7_Var_2 copyOfContainer(const T7_Var_2& node, T7_Var_2& clipboard, T7_Var_2& collection) {
  // The containers up from the node's; the last is the one looked at.
  std::vector<T7_Var_2> chain{T7_Func_get_node_container(T7_Var_2(node))};
  std::set<int32_t> passed{node.getCurrentObjID()};
  const T7_Var_2 noContainer(nm(cls::Node));
  for (;;) {
    const T7_Var_2& container = chain.back();
    if (container.isNull() || !passed.insert(container.getCurrentObjID()).second) return noContainer;
    if (!T7_Func_get_copy_of(T7_Var_2(container)).isNull()) break;
    if (collection.isLinked(container, nm(role::Collection_element))) {
      copyWithComponents(container, noContainer, clipboard, collection);
      break;
    }
    chain.push_back(T7_Func_get_node_container(T7_Var_2(container)));
  }
  for (size_t inner = chain.size() - 1; inner-- > 0;) {
    if (!T7_Func_get_copy_of(T7_Var_2(chain[inner])).isNull()) continue;
    copyWithComponents(chain[inner], T7_Func_get_copy_of(T7_Var_2(chain[inner + 1])), clipboard, collection);
  }
  return T7_Func_get_copy_of(T7_Var_2(chain.front()));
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
  do {
    T7_Func_copy_element_to_by(T7_Var_2(element), T7_Var_2(clipboard), T7_Var_2(collection));
  } while (element.next());
}

T7_Var_2 T7_Func_copy_element_to_by(T7_Var_2 element, T7_Var_2 clipboard, T7_Var_2 collection) {
  T7_Var_2 copy(nm(cls::Element));
  if (element.isNull()) return copy;
  copy.assign(T7_Func_get_copy_of(T7_Var_2(element)));
  if (!copy.isNull() || !isTakenByCopy(element, collection)) return copy;
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Port))) {
    copy.assign(T7_Func_copy_port_to_by(T7_Var_2(element), T7_Var_2(clipboard), T7_Var_2(collection)));
  } else if (T7_Func_is_instance_of_descendant(element, nm(cls::Node))) {
    copy.assign(T7_Func_copy_node_to_by(T7_Var_2(element), T7_Var_2(clipboard), T7_Var_2(collection)));
  } else if (T7_Func_is_instance_of_descendant(element, nm(cls::Edge))) {
    copy.assign(T7_Func_copy_edge_to_by(T7_Var_2(element), T7_Var_2(clipboard), T7_Var_2(collection)));
  }
  return copy;
}

T7_Var_2 T7_Func_copy_port_to_by(T7_Var_2 port, T7_Var_2 clipboard, T7_Var_2 collection) {
  T7_Var_2 nodeCopy(nm(cls::Node));
  T7_Var_2 copy(nm(cls::Port));
  nodeCopy.assign(T7_Func_copy_element_to_by(T7_Func_get_port_node(T7_Var_2(port)), T7_Var_2(clipboard),
                                             T7_Var_2(collection)));
  if (nodeCopy.isNull()) return copy;
  // Copying the node copies all of its ports, this one among them.
  copy.assign(T7_Func_get_copy_of(T7_Var_2(port)));
  if (!copy.isNull()) return copy;
  copy.assign(newCopyOf(cls::Port, port, clipboard, role::GraphClipboard_element));
  nodeCopy.addLink(copy, nm(role::Node_port));
  T7_Func_copy_element_features_from_to(T7_Var_2(port), T7_Var_2(copy));
  return copy;
}

T7_Var_2 T7_Func_copy_node_to_by(T7_Var_2 node, T7_Var_2 clipboard, T7_Var_2 collection) {
  T7_Var_2 containerCopy(nm(cls::Node));
  T7_Var_2 copy(nm(cls::Node));
  if (!collection.isLinked(node, nm(role::Collection_element))) {
    // An unselected node comes only with its container, and copying the container copies it.
    containerCopy.assign(copyOfContainer(node, clipboard, collection));
    if (containerCopy.isNull()) return copy;
    copy.assign(T7_Func_get_copy_of(T7_Var_2(node)));
    if (!copy.isNull()) return copy;
  }
  copy.assign(copyWithComponents(node, containerCopy, clipboard, collection));
  return copy;
}

T7_Var_2 T7_Func_copy_edge_to_by(T7_Var_2 edge, T7_Var_2 clipboard, T7_Var_2 collection) {
  T7_Var_2 startCopy(nm(cls::Element));
  T7_Var_2 endCopy(nm(cls::Element));
  T7_Var_2 copy(nm(cls::Edge));
  startCopy.assign(T7_Func_copy_element_to_by(T7_Func_get_edge_start_element(T7_Var_2(edge)), T7_Var_2(clipboard),
                                              T7_Var_2(collection)));
  if (startCopy.isNull()) return copy;
  endCopy.assign(T7_Func_copy_element_to_by(T7_Func_get_edge_end_element(T7_Var_2(edge)), T7_Var_2(clipboard),
                                            T7_Var_2(collection)));
  if (endCopy.isNull()) return copy;
  copy.assign(newCopyOf(cls::Edge, edge, clipboard, role::GraphClipboard_element));
  copy.addLink(startCopy, nm(role::Edge_start));
  copy.addLink(endCopy, nm(role::Edge_end));
  T7_Func_copy_element_features_from_to(T7_Var_2(edge), T7_Var_2(copy));
  return copy;
}

void T7_Func_copy_ports_from_to_by(T7_Var_2 node, T7_Var_2 clipboard, T7_Var_2 collection) {
  T7_Var_2 port(nm(cls::Port));
  if (!port.setFirstByRelation(node, nm(role::Node_port))) return;
  do {
    T7_Func_copy_element_to_by(T7_Var_2(port), T7_Var_2(clipboard), T7_Var_2(collection));
  } while (port.next());
}

void T7_Func_copy_components_from_to_by(T7_Var_2 node, T7_Var_2 clipboard, T7_Var_2 collection) {
  T7_Var_2 component(nm(cls::Node));
  if (!component.setFirstByRelation(node, nm(role::Node_component))) return;
  do {
    T7_Func_copy_element_to_by(T7_Var_2(component), T7_Var_2(clipboard), T7_Var_2(collection));
  } while (component.next());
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
