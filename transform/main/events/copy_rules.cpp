#include "events/copy_rules.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "elements/deferred_steps.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/cursor_natives.h"

using t7::T7_Var_2;

namespace t7main {

namespace {

enum class Kind { Port, Node, Edge, Other };

Kind kindOf(const T7_Var_2& element) {
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Port))) return Kind::Port;
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Node))) return Kind::Node;
  if (T7_Func_is_instance_of_descendant(element, nm(cls::Edge))) return Kind::Edge;
  return Kind::Other;
}

// An edge whose answer waits on its ends, its start asked first. The edge is held as found; an
// assignment would look it up among all edges.
struct EdgeAsked {
  explicit EdgeAsked(const T7_Var_2& edge) : edge(edge) {}
  T7_Var_2 edge;
  bool atEnd = false;
};

}  // namespace

bool CopyRules::takes(const T7_Var_2& element) {
  if (const std::optional<bool> answer = known(element)) return *answer;
  switch (kindOf(element)) {
    case Kind::Port:
      return keep(element.getCurrentObjID(), takesNode(T7_Func_get_port_node(T7_Var_2(element))));
    case Kind::Node:
      return takesNode(element);
    case Kind::Edge:
      return takesEdge(element);
    case Kind::Other:
      break;
  }
  return keep(element.getCurrentObjID(), false);
}

std::optional<bool> CopyRules::known(const T7_Var_2& element) const {
  if (element.isNull()) return false;
  const auto answer = answers.find(element.getCurrentObjID());
  if (answer == answers.end()) return std::nullopt;
  return answer->second == Answer::Taken;
}

// Depth first over the ends that are edges not answered yet.
bool CopyRules::takesEdge(const T7_Var_2& edge) {
  std::vector<EdgeAsked> open;
  const auto ask = [&](const T7_Var_2& asked) {
    answers[asked.getCurrentObjID()] = Answer::Asked;
    open.emplace_back(asked);
  };
  ask(edge);
  // The answer of the edge answered last, for the end of the edge that waited on it.
  std::optional<bool> answered;
  for (;;) {
    EdgeAsked& at = open.back();
    bool endTaken = false;
    if (answered) {
      endTaken = *answered;
      answered.reset();
    } else {
      const T7_Var_2 end = at.atEnd ? T7_Func_get_edge_end_element(T7_Var_2(at.edge))
                                    : T7_Func_get_edge_start_element(T7_Var_2(at.edge));
      if (const std::optional<bool> answer = known(end)) {
        endTaken = *answer;
      } else if (kindOf(end) == Kind::Edge) {
        ask(end);
        continue;
      } else {
        endTaken = takes(end);
      }
    }
    if (endTaken && !at.atEnd) {
      at.atEnd = true;
      continue;
    }
    answered = keep(at.edge.getCurrentObjID(), endTaken);
    open.pop_back();
    if (open.empty()) return *answered;
  }
}

// Up the chain of containers to a selected one, or to one answered before, a step at a time: a
// nesting however deep costs no call per level, and each node passed gets the answer too. Each
// step holds the container as found; an assignment would look it up among all nodes.
bool CopyRules::takesNode(const T7_Var_2& node) {
  std::optional<T7_Var_2> at(std::in_place, node);
  std::vector<int32_t> passed;
  bool taken = false;
  for (;;) {
    if (const std::optional<bool> answer = known(*at)) {
      taken = *answer;
      break;
    }
    passed.push_back(at->getCurrentObjID());
    answers[passed.back()] = Answer::Asked;
    if (collection.isLinked(*at, nm(role::Collection_element))) {
      taken = true;
      break;
    }
    at.emplace(T7_Func_get_node_container(T7_Var_2(*at)));
  }
  for (const int32_t id : passed) keep(id, taken);
  return taken;
}

bool CopyRules::keep(int32_t element, bool taken) {
  answers[element] = taken ? Answer::Taken : Answer::Skipped;
  return taken;
}

T7_Var_2 diagramOfClipboardStep() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.assign(T7_Func_get_deferred_step_diagram());
  if (diagram.isNull()) diagram.assign(T7_Func_get_current_diagram());
  return diagram;
}

T7_Var_2 newCopyOf(const toolmm::Name& className, T7_Var_2& original, T7_Var_2& holder,
                   const toolmm::Name& holderRole) {
  T7_Var_2 copy(nm(className));
  copy.addObj(nm(className));
  original.addLink(copy, nm(role::Element_copy));
  holder.addLink(copy, nm(holderRole));
  return copy;
}

}  // namespace t7main
