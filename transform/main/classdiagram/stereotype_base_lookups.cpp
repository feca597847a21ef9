/*
 * Looks up element types and sub-compartment types by linear search, and joins attribute values
 * into delimited lists. The two searches return the cursor they walk with, and the two list
 * functions return an empty text when there is nothing to walk.
 */
#include "classdiagram/stereotype_base_lookups.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_get_stereotype_names(T7_Var_2 compartType, std::string delimiter) {
  auto trace = TracedProcedure::function(
      "get_stereotype_names", {{"compartType", compartType}, {"delimiter", delimiter}});
  std::string names;
  T7_Var_2 item(nm(cls::ChoiceItem));
  // A type without choice items returns here, with an empty list and no lone delimiter.
  if (!item.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) return names;
  do {
    names += item.getAttrString(nm(attr::ChoiceItem_value)) + delimiter;
  } while (item.next());
  return names;
}

T7_Var_2 T7_Func_get_elemType_nameForStereotype(std::string id) {
  auto trace = TracedProcedure::function("get_elemType_nameForStereotype", {{"id", id}});
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return elemType;
  do {
    // The match returns the cursor where it stands. When next() runs out, the cursor is null, and
    // that is the not-found result returned below.
    if (elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) == id) return elemType;
  } while (elemType.next());
  return elemType;
}

T7_Var_2 T7_Func_get_subCompartType(T7_Var_2 compartType, std::string id) {
  auto trace = TracedProcedure::function("get_subCompartType", {{"compartType", compartType}, {"id", id}});
  T7_Var_2 sub(nm(cls::CompartType));
  if (!sub.setFirstByRelation(compartType, nm(role::CompartType_subCompartType))) return sub;
  do {
    if (sub.getAttrString(nm(attr::CompartType_id)) == id) return sub;
  } while (sub.next());
  return sub;
}

std::string T7_Func_get_stereotype_base(std::string type_name, std::string delimiter) {
  auto trace = TracedProcedure::function("get_stereotype_base", {{"type_name", type_name}, {"delimiter", delimiter}});
  std::string bases;
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return bases;
  do {
    // The walk covers all element types, so the class is tested on each. Stereotypable types with
    // the base names Class and Association and the delimiter ";" give "Class;Association;".
    if (elemType.isTypeOf(type_name) && elemType.getAttrBool(nm(attr::ElemType_isStereotypable))) {
      bases += elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) + delimiter;
    }
  } while (elemType.next());
  return bases;
}

}  // extern "C"
