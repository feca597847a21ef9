// Paste of the graph clipboard into the current diagram: each copy the diagram accepts becomes a
// new element, with the ports, contained nodes and ends it brings along. The editor places the
// pasted group at the mouse when it runs the PasteCmds; no position is computed here.
#include <cstdint>
#include <deque>
#include <optional>
#include <set>

#include "elements/commands.h"
#include "elements/element_creation.h"
#include "elements/feature_copy.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/copy_rules.h"
#include "events/graph_clipboard.h"
#include "events/line_after_its_ends.h"
#include "occurrences/definitions.h"
#include "occurrences/identifiers.h"
#include "occurrences/unique_ids.h"
#include "t7/cursor_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newPasted(const toolmm::Name& className, T7_Var_2& original, T7_Var_2& diagram) {
  T7_Var_2 pasted(nm(className));
  pasted.assign(newCopyOf(className, original, diagram, role::GraphDiagram_element));
  T7_Func_pasteCmd(T7_Var_2(pasted), T7_Var_2(diagram));
  T7_Func_copy_element_features_from_to(T7_Var_2(original), T7_Var_2(pasted));
  return pasted;
}

// A pasted copy of a type with occurrences becomes a new definition, not one more occurrence of
// the definition it was copied from.
void defineAnew(T7_Var_2& pasted) {
  if (!T7_Func_element_with_occurrences(T7_Var_2(pasted))) return;
  T7_Func_set_unique_id(pasted);
  T7_Func_define(T7_Var_2(pasted));
}

// Clipboard data is saved with the project; an edge whose ends lead back to itself must not send
// the paste round in circles. The mark goes with the scope, also when a runtime error ends the call.
class EdgeBeingPasted {
 public:
  explicit EdgeBeingPasted(int32_t edge) : edge(edge), first(marked().insert(edge).second) {}
  ~EdgeBeingPasted() {
    if (first) marked().erase(edge);
  }
  EdgeBeingPasted(const EdgeBeingPasted&) = delete;
  EdgeBeingPasted& operator=(const EdgeBeingPasted&) = delete;

  bool alreadyOnTheWay() const { return !first; }
  static bool onTheWay(int32_t edge) { return marked().contains(edge); }

 private:
  static std::set<int32_t>& marked() {
    static std::set<int32_t> edges;
    return edges;
  }

  int32_t edge;
  bool first;
};

// A line whose ends are being pasted, marked on its way meanwhile, and the line made from its
// start once that is pasted.
struct LineBeingPasted {
  explicit LineBeingPasted(const T7_Var_2& copy) : edge(copy), mark(copy.getCurrentObjID()) {}
  T7_Var_2 edge;
  EdgeBeingPasted mark;
  std::optional<T7_Var_2> start;
};

// An end that is a line not pasted yet and not on its way: its line waits for its paste.
bool waitsOnALine(const T7_Var_2& end) {
  return !end.isNull() && T7_Func_is_instance_of_descendant(end, nm(cls::Edge)) &&
         T7_Func_get_copy_of(T7_Var_2(end)).isNull() && !EdgeBeingPasted::onTheWay(end.getCurrentObjID());
}

T7_Var_2 pastedLineBetween(const T7_Var_2& edge, const T7_Var_2& startPasted, const T7_Var_2& endPasted,
                           T7_Var_2& diagram) {
  T7_Var_2 original(edge);
  T7_Var_2 pasted = newPasted(cls::Edge, original, diagram);
  pasted.addLink(startPasted, nm(role::Edge_start));
  pasted.addLink(endPasted, nm(role::Edge_end));
  defineAnew(pasted);
  return pasted;
}

// The line pasted after its ends; saved clipboard data may hold a chain of lines in any order.
T7_Var_2 pasteLine(const T7_Var_2& edge, T7_Var_2& diagram) {
  std::deque<LineBeingPasted> open;
  if (open.emplace_back(edge).mark.alreadyOnTheWay()) return T7_Var_2(nm(cls::Edge));
  return LineAfterItsEnds(
      open, waitsOnALine,
      [&diagram](const T7_Var_2& end) { return T7_Func_paste_element_to(T7_Var_2(end), T7_Var_2(diagram)); },
      [&diagram](const T7_Var_2& line, const T7_Var_2& start, const T7_Var_2& end) {
        return pastedLineBetween(line, start, end, diagram);
      });
}

// A node being pasted with what it holds: the node made from it and the component visited now.
struct NodeBeingPasted {
  explicit NodeBeingPasted(const T7_Var_2& copy) : node(copy), pasted(nm(cls::Node)), component(nm(cls::Node)) {}
  T7_Var_2 node;
  T7_Var_2 pasted;
  T7_Var_2 component;
  bool atComponent = false;
};

// The node made with its ports, then each of its components with all they hold, depth first, each
// defined anew once it is whole and then linked into the node made from its container: the order
// of a call for each component. The open nodes wait on a work list, so that a nesting however
// deep costs no call per level.
T7_Var_2 pasteWithComponents(T7_Var_2& top, T7_Var_2& diagram) {
  std::deque<NodeBeingPasted> open;
  const auto start = [&](const T7_Var_2& node) {
    NodeBeingPasted& made = open.emplace_back(node);
    made.pasted.assign(newPasted(cls::Node, made.node, diagram));
    T7_Func_paste_ports_from_to(T7_Var_2(made.node), T7_Var_2(diagram));
    made.atComponent = made.component.setFirstByRelation(made.node, nm(role::Node_component));
  };
  const auto linkIntoOpen = [&](T7_Var_2& pastedComponent) {
    NodeBeingPasted& container = open.back();
    if (T7_Func_is_instance_of_descendant(pastedComponent, nm(cls::Node))) {
      container.pasted.addLink(pastedComponent, nm(role::Node_component));
    }
    container.atComponent = container.component.next();
  };
  start(top);
  T7_Var_2 pasted(nm(cls::Node));
  pasted.assign(open.front().pasted);
  while (!open.empty()) {
    NodeBeingPasted& at = open.back();
    if (at.atComponent) {
      const bool pastedAlready = !T7_Func_get_copy_of(T7_Var_2(at.component)).isNull();
      if (!pastedAlready && T7_Func_is_instance_of_descendant(at.component, nm(cls::Node))) {
        start(at.component);
        continue;
      }
      // A component pasted already, or one that is no node, is taken as a paste of it alone gives it.
      T7_Var_2 pastedComponent = T7_Func_paste_element_to(T7_Var_2(at.component), T7_Var_2(diagram));
      linkIntoOpen(pastedComponent);
      continue;
    }
    T7_Var_2 whole(nm(cls::Node));
    whole.assign(at.pasted);
    defineAnew(whole);
    open.pop_back();
    if (!open.empty()) linkIntoOpen(whole);
  }
  return pasted;
}

}  // namespace

extern "C" {

void T7_Func_paste(T7_Var_2) { T7_Func_PasteGraphClipboard(); }

void T7_Func_PasteGraphClipboard() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 clipboard(nm(cls::GraphClipboard));
  diagram.assign(T7_Func_get_current_diagram());
  clipboard.assign(T7_Func_get_graphClipboard());
  if (diagram.isNull() || clipboard.isNull()) goto DeleteEvent;
  T7_Func_paste_contents_from_to(T7_Var_2(clipboard), T7_Var_2(diagram));
  T7_Func_removeCopyOriginalLinks(T7_Var_2(clipboard));
DeleteEvent:
  T7_Func_delete_event();
}

void T7_Func_paste_contents_from_to(T7_Var_2 clipboard, T7_Var_2 diagram) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 type(nm(cls::ElemType));
  if (!element.setFirstByRelation(clipboard, nm(role::GraphClipboard_element))) return;
  do {
    type.assign(T7_Func_get_elemType(T7_Var_2(element)));
    if (!T7_Func_can_graphDiagram_contain_elemType(T7_Var_2(diagram), T7_Var_2(type))) continue;
    // Counts what this paste has added already.
    if (!T7_Func_is_element_multiplicity_constraint_satisfied(T7_Var_2(diagram), T7_Var_2(type))) continue;
    T7_Func_paste_element_to(T7_Var_2(element), T7_Var_2(diagram));
  } while (element.next());
}

bool T7_Func_can_graphDiagram_contain_elemType(T7_Var_2 diagram, T7_Var_2 elemType) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 typesDiagramType(nm(cls::GraphDiagramType));
  diagramType.assign(T7_Func_get_graphDiagram_graphDiagramType(T7_Var_2(diagram)));
  typesDiagramType.assign(T7_Func_get_elemType_graphDiagramType(T7_Var_2(elemType)));
  return !diagramType.isNull() && diagramType.isEqual(typesDiagramType);
}

T7_Var_2 T7_Func_paste_element_to(T7_Var_2 element, T7_Var_2 diagram) {
  T7_Var_2 pasted(nm(cls::Element));
  if (element.isNull()) return pasted;
  // Handed on as found, not assigned: an assignment looks the element up among all of its class,
  // and every element of a nesting pasted with its outermost node is asked for again.
  T7_Var_2 already = T7_Func_get_copy_of(T7_Var_2(element));
  if (!already.isNull()) return already;
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Port))) {
    pasted.assign(T7_Func_paste_port_to(T7_Var_2(element), T7_Var_2(diagram)));
  } else if (T7_Func_is_instance_of_descendant(element, nm(cls::Node))) {
    pasted.assign(T7_Func_paste_node_to(T7_Var_2(element), T7_Var_2(diagram)));
  } else if (T7_Func_is_instance_of_descendant(element, nm(cls::Edge))) {
    pasted.assign(T7_Func_paste_edge_to(T7_Var_2(element), T7_Var_2(diagram)));
  }
  return pasted;
}

T7_Var_2 T7_Func_paste_port_to(T7_Var_2 port, T7_Var_2 diagram) {
  T7_Var_2 nodeCopy(nm(cls::Node));
  T7_Var_2 pasted(nm(cls::Port));
  nodeCopy.assign(T7_Func_paste_element_to(T7_Func_get_port_node(T7_Var_2(port)), T7_Var_2(diagram)));
  if (nodeCopy.isNull()) return pasted;
  // Pasting the node pastes all of its ports, this one among them.
  pasted.assign(T7_Func_get_copy_of(T7_Var_2(port)));
  if (!pasted.isNull()) return pasted;
  pasted.assign(newPasted(cls::Port, port, diagram));
  nodeCopy.addLink(pasted, nm(role::Node_port));
  return pasted;
}

T7_Var_2 T7_Func_paste_node_to(T7_Var_2 node, T7_Var_2 diagram) {
  T7_Var_2 pasted(nm(cls::Node));
  pasted.assign(pasteWithComponents(node, diagram));
  return pasted;
}

T7_Var_2 T7_Func_paste_edge_to(T7_Var_2 edge, T7_Var_2 diagram) {
  T7_Var_2 pasted(nm(cls::Edge));
  pasted.assign(pasteLine(edge, diagram));
  return pasted;
}

void T7_Func_paste_ports_from_to(T7_Var_2 node, T7_Var_2 diagram) {
  T7_Var_2 port(nm(cls::Port));
  if (!port.setFirstByRelation(node, nm(role::Node_port))) return;
  do {
    T7_Func_paste_element_to(T7_Var_2(port), T7_Var_2(diagram));
  } while (port.next());
}

void T7_Func_paste_components_from_to(T7_Var_2 node, T7_Var_2 diagram) {
  T7_Var_2 component(nm(cls::Node));
  T7_Var_2 pastedComponent(nm(cls::Element));
  T7_Var_2 pastedNode(nm(cls::Node));
  if (!component.setFirstByRelation(node, nm(role::Node_component))) return;
  pastedNode.assign(T7_Func_get_copy_of(T7_Var_2(node)));
  do {
    pastedComponent.assign(T7_Func_paste_element_to(T7_Var_2(component), T7_Var_2(diagram)));
    if (T7_Func_is_instance_of_descendant(pastedComponent, nm(cls::Node))) {
      pastedNode.addLink(pastedComponent, nm(role::Node_component));
    }
  } while (component.next());
}

}  // extern "C"
