/*
 * Searches compartment trees for the type id that a compartment's type carries, and a diagram's
 * elements for a node holding a given text. The two text lookups share inputOfTypeAmong and differ
 * in the link role they start from; it calls T7_Func_get_subCompartment for the level below, which
 * calls it back with the sub-compartment role, so the two recurse in turn. T7_Func_get_subCompart
 * walks the same way but hands back the object. T7_Func_get_node_by_compart_id filters by element
 * class and type before it compares the text.
 */
#include "classdiagram/compartment_lookups.h"

#include "editors/compartment_by_id.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// False when the compartment has no type.
bool readTypeId(const T7_Var_2& compartment, std::string& id) {
  // On false, id is left as it was, so callers must test the result before comparing it.
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return false;
  id = compartType.getAttrString(nm(attr::CompartType_id));
  return true;
}

std::string inputOf(const T7_Var_2& compartment) { return compartment.getAttrString(nm(attr::Compartment_input)); }

// The input of the first of the owner's compartments along the role that has the type, else the
// first text found below one of them; "" after the message when one of them has no type.
std::string inputOfTypeAmong(TracedProcedure& trace, const T7_Var_2& owner, const std::string& role,
                             const std::string& id, const std::string& procedure) {
  T7_Var_2 compartment(nm(cls::Compartment));
  if (compartment.setFirstByRelation(owner, role)) {
    do {
      std::string typeId;
      trace.step(2, "take a compartment's type");
      if (!readTypeId(compartment, typeId)) {
        T7_Func_showMsg("Error in " + procedure);
        // Empties the result of this level alone: a level above reads "" as no match and goes on
        // with its next compartment.
        return {};
      }
      if (typeId == id) {
        trace.step(3, "the type \"" + id + "\": its input");
        // An exact match ends this level even when its input is empty. With id "Name" and siblings
        // holding "" and "b", the result here is ""; were the empty one a level deeper, the level
        // above would go on and could still reach "b".
        return inputOf(compartment);
      }
      trace.step(4, "search below it");
      std::string below = T7_Func_get_subCompartment(T7_Var_2(compartment), id);
      if (!below.empty()) return below;
    } while (compartment.next());
  }
  trace.step(5, "none: the empty text");
  return {};
}

}  // namespace

extern "C" {

std::string T7_Func_get_subCompartment(T7_Var_2 compartment, std::string id) {
  auto trace = TracedProcedure::function("get_subCompartment", {{"compartment", compartment}, {"id", id}});
  trace.step(1, "take the sub-compartments");
  return inputOfTypeAmong(trace, compartment, nm(role::Compartment_subCompartment), id, "get_subCompartment");
}

T7_Var_2 T7_Func_get_subCompart(T7_Var_2 compartment, std::string id) {
  auto trace = TracedProcedure::function("get_subCompart", {{"compartment", compartment}, {"id", id}});
  T7_Var_2 sub(nm(cls::Compartment));
  trace.step(1, "take the sub-compartments");
  if (sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) {
    do {
      std::string typeId;
      trace.step(2, "take a compartment's type");
      if (!readTypeId(sub, typeId)) {
        T7_Func_showMsg("Error in get_subCompart");
        // The untyped compartment is not null, so the levels above take it for a find and pass it
        // up unchanged.
        return sub;
      }
      if (typeId == id) {
        trace.step(3, "the type \"" + id + "\": this one");
        return sub;
      }
      trace.step(4, "search below it");
      T7_Var_2 below(nm(cls::Compartment));
      below.assign(T7_Func_get_subCompart(T7_Var_2(sub), id));
      if (!below.isNull()) return below;
    } while (sub.next());
  }
  trace.step(5, "none: null");
  // Reached with sub null, either for want of a first link or because next ran out; the level
  // above reads that as nothing found.
  return sub;
}

std::string T7_Func_get_compartment_value_by_id(T7_Var_2 element, std::string id) {
  auto trace = TracedProcedure::function("get_compartment_value_by_id", {{"element", element}, {"id", id}});
  trace.step(1, "take the element's compartments");
  return inputOfTypeAmong(trace, element, nm(role::Element_compartment), id, "get_compartment_value_by_id");
}

T7_Var_2 T7_Func_get_node_by_compart_id(T7_Var_2 graphDiagram, std::string node_type, std::string compart_id,
                                        std::string node_id) {
  auto trace = TracedProcedure::function(
      "get_node_by_compart_id",
      {{"graphDiagram", graphDiagram}, {"node_type", node_type}, {"compart_id", compart_id}, {"node_id", node_id}});
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "take the diagram's elements");
  if (!element.setFirstByRelation(graphDiagram, nm(role::GraphDiagram_element))) return element;
  do {
    // In a do-while, continue jumps to the condition, so the skip still advances to the next
    // element.
    if (!element.isTypeOf(nm(cls::Node))) continue;
    trace.step(3, "take a node's type");
    if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) {
      T7_Func_showMsg("Error in get_node_by_compart_id");
      // The result is the untyped node itself, not null, so a null test alone does not tell it
      // from a match.
      return element;
    }
    if (elemType.getAttrString(nm(attr::ElemType_id)) != node_type) continue;
    trace.step(5, "compare its compartment \"" + compart_id + "\" with \"" + node_id + "\"");
    const T7_Var_2 compartment = T7_Func_get_compartment_by_id(T7_Var_2(element), compart_id);
    if (inputOf(compartment) == node_id) return element;
  } while (element.next());
  trace.step(6, "none: null");
  return element;
}

}  // extern "C"
