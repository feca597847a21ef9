/*
 * Finds compartments, types and choice items by walking objects in order and taking the first
 * whose type id, base name, value or stereotype flag fits. The searches within an element share
 * one walk over its typed top-level compartments, and the searches along a single role share
 * another that is handed its test as a lambda. The exported procedures run these walks under a
 * trace that tells the steps as they are taken. A search without a match ends in a null cursor, or
 * in an empty text where a field value is asked for, so callers have to test the answer.
 */
#include "elements/stereotype_lookups.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// False when the compartment has no type.
bool readTypeId(const T7_Var_2& compartment, std::string& id) {
  T7_Var_2 type(nm(cls::CompartType));
  // On false the id is left as it was. The separate bool keeps a compartment without a type apart
  // from one whose type has an empty id.
  if (!type.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return false;
  id = type.getAttrString(nm(attr::CompartType_id));
  return true;
}

// The first direct sub-compartment of that type id; untyped ones are passed over.
T7_Var_2 subCompartmentByTypeId(const T7_Var_2& compartment, const std::string& typeId) {
  T7_Var_2 sub(nm(cls::Compartment));
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return sub;
  do {
    std::string id;
    if (readTypeId(sub, id) && id == typeId) return sub;
  } while (sub.next());
  // A fresh cursor stands for "nothing found", since the walking one has been used up by next();
  // callers test it with isNull.
  return T7_Var_2(nm(cls::Compartment));
}

// The first compartment that `found` answers for one of the element's typed top-level
// compartments, given with its type id, in link order; a compartment without type hides its
// sub-compartments.
template <typename Found>
T7_Var_2 firstAmongTypedCompartments(const T7_Var_2& element, Found found) {
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return compartment;
  do {
    std::string id;
    // In a do-while loop, continue jumps to the condition, so next() still runs and the walk goes
    // on with the following compartment.
    if (!readTypeId(compartment, id)) continue;
    T7_Var_2 answer = found(compartment, id);
    // A null answer only means that this compartment and what was searched below it did not match,
    // so the walk continues.
    if (!answer.isNull()) return answer;
  } while (compartment.next());
  return T7_Var_2(nm(cls::Compartment));
}

// A top-level compartment of that type id, else the first of its direct sub-compartments.
T7_Var_2 compartmentByTypeId(const T7_Var_2& element, const std::string& typeId) {
  return firstAmongTypedCompartments(element, [&](const T7_Var_2& compartment, const std::string& id) {
    // Both tests are made for one compartment before the next is looked at, so an earlier
    // compartment's child wins over a later top-level match. With the compartments A, holding a
    // child of type X, and then X itself, a search for X gives the child of A.
    return id == typeId ? T7_Var_2(compartment) : subCompartmentByTypeId(compartment, typeId);
  });
}

// The first partner along the role, in link order, that the test accepts; null when none.
template <typename Accepts>
T7_Var_2 firstPartnerAccepted(const T7_Var_2& owner, const toolmm::Name& partnerRole, const toolmm::Name& partnerClass,
                              Accepts accepts) {
  T7_Var_2 partner(nm(partnerClass));
  if (!partner.setFirstByRelation(owner, nm(partnerRole))) return partner;
  do {
    // The cursor is returned as it stands, already placed on the accepted partner.
    if (accepts(partner)) return partner;
  } while (partner.next());
  return T7_Var_2(nm(partnerClass));
}

// Only the exact texts "true" and "1" count; any other spelling, such as "True", and an empty text
// leave the type unmarked.
bool isMarkedStereotype(const T7_Var_2& compartType) {
  const std::string flag = compartType.getAttrString(nm(attr::CompartType_isStereotype));
  return flag == "true" || flag == "1";
}

// The found object, after the step that tells there is none.
T7_Var_2 tracedFinding(TracedProcedure& trace, int32_t noneStep, T7_Var_2 found) {
  // The search is an argument of this call, so it has run with its own trace steps before the
  // "none" step is told.
  if (found.isNull()) trace.step(noneStep, "none: null");
  return found;
}

}  // namespace

extern "C" {

// Any compartment of the element can serve as the starting point: the search goes up to the
// element and covers all its typed compartments, the given one included. An empty answer may mean
// no element, no such field or a field whose value is empty.
std::string T7_Func_getFieldValue(T7_Var_2 compartment, std::string field) {
  auto trace = TracedProcedure::function("getFieldValue", {{"compartment", compartment}, {"field", field}});
  T7_Var_2 element(nm(cls::Element));
  trace.step(1, "take the compartment's element");
  // Only the direct link to an element is tried; there is no climb through parent compartments
  // here.
  if (!element.setFirstByRelation(compartment, nm(role::Compartment_element))) return {};
  trace.step(2, "search its compartments, and below each its sub-compartments, for the type \"" + field + "\"");
  const T7_Var_2 found = compartmentByTypeId(element, field);
  if (found.isNull()) {
    trace.step(3, "none: the empty text");
    return {};
  }
  return found.getAttrString(nm(attr::Compartment_value));
}

// Searches in the same order as compartmentByTypeId, but tells a step for each comparison and goes
// through the exported sub-compartment lookup, which adds its own trace. For the untyped-free list
// A, B and a search for B, where A has no match below it, the steps are 1, 2 and 3 for A, the
// inner 1 and 2, then 2 for B.
T7_Var_2 T7_Func_getCompartmentByTypeId(T7_Var_2 element, std::string typeId) {
  auto trace = TracedProcedure::function("getCompartmentByTypeId", {{"element", element}, {"typeId", typeId}});
  trace.step(1, "take the element's compartments");
  return tracedFinding(
      trace, 4, firstAmongTypedCompartments(element, [&](const T7_Var_2& compartment, const std::string& id) {
        trace.step(2, "compare a compartment's type with \"" + typeId + "\"");
        if (id == typeId) return T7_Var_2(compartment);
        trace.step(3, "search its sub-compartments");
        return T7_Func_getSubCompartmentByTypeId(T7_Var_2(compartment), typeId);
      }));
}

T7_Var_2 T7_Func_getSubCompartmentByTypeId(T7_Var_2 compartment, std::string typeId) {
  auto trace =
      TracedProcedure::function("getSubCompartmentByTypeId", {{"compartment", compartment}, {"typeId", typeId}});
  trace.step(1, "find the first sub-compartment of the type \"" + typeId + "\"");
  return tracedFinding(trace, 2, subCompartmentByTypeId(compartment, typeId));
}

T7_Var_2 T7_Func_getElemTypeByNameForStBase(std::string baseName) {
  auto trace = TracedProcedure::function("getElemTypeByNameForStBase", {{"baseName", baseName}});
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "find the first element type of the base name \"" + baseName + "\"");
  // There is no owner to start from, so the walk begins at the root and runs over the element
  // types themselves. When several carry the same base name, the first one met is taken.
  if (elemType.setFirstToRoot(nm(cls::ElemType))) {
    do {
      if (elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) == baseName) return elemType;
    } while (elemType.next());
  }
  // Reached both when there is no element type at all and when none matched, so the two cases give
  // the same null answer and the same step.
  return tracedFinding(trace, 2, T7_Var_2(nm(cls::ElemType)));
}

T7_Var_2 T7_Func_getCompartTypeByNameForStBase(T7_Var_2 elemType, std::string baseName) {
  auto trace = TracedProcedure::function("getCompartTypeByNameForStBase",
                                         {{"elemType", elemType}, {"baseName", baseName}});
  trace.step(1, "find its first compartment type of the base name \"" + baseName + "\"");
  return tracedFinding(trace, 2,
                       firstPartnerAccepted(elemType, role::ElemType_compartType, cls::CompartType,
                                            [&](const T7_Var_2& compartType) {
                                              // The comparison is with the stereotype base name
                                              // attribute, not with the type's id, and it is
                                              // exact.
                                              return compartType.getAttrString(
                                                         nm(attr::CompartType_nameForStereotypeBase)) == baseName;
                                            }));
}

T7_Var_2 T7_Func_getStereotypeCompartment(T7_Var_2 type) {
  auto trace = TracedProcedure::function("getStereotypeCompartment", {{"type", type}});
  // The class test would stop the caller on nothing; callers test the answer instead.
  if (type.isNull()) return T7_Var_2(nm(cls::CompartType));
  // Whatever is not a compartment type is treated as an element type, so the choice has just two
  // outcomes.
  const bool ofCompartType = type.isTypeOf(nm(cls::CompartType));
  if (ofCompartType) {
    trace.step(1, "a compartment type: take its sub-compartment types");
  } else {
    trace.step(2, "an element type: take its compartment types");
  }
  // The role has to fit the class of the given type; the candidates are compartment types in
  // either case, which lets one search serve both.
  const toolmm::Name& candidates = ofCompartType ? role::CompartType_subCompartType : role::ElemType_compartType;
  trace.step(3, "take the first of them marked as stereotype");
  // No "none" step is told here: when nothing is marked, the trace ends with step 3 and the null
  // cursor goes straight to the caller.
  return firstPartnerAccepted(type, candidates, cls::CompartType, isMarkedStereotype);
}

T7_Var_2 T7_Func_getChoiceItemByName(T7_Var_2 compartType, std::string name) {
  auto trace = TracedProcedure::function("getChoiceItemByName", {{"compartType", compartType}, {"name", name}});
  trace.step(1, "find its first value \"" + name + "\"");
  return tracedFinding(trace, 2,
                       firstPartnerAccepted(compartType, role::CompartType_choiceItem, cls::ChoiceItem,
                                            [&](const T7_Var_2& item) {
                                              // The item is recognised by its value attribute,
                                              // which must equal the name exactly; of equal values
                                              // the first in link order is taken.
                                              return item.getAttrString(nm(attr::ChoiceItem_value)) == name;
                                            }));
}

}  // extern "C"
