#include "elements/stereotype_lookups.h"

#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

std::string typeIdOf(const T7_Var_2& compartment, bool& typed) {
  T7_Var_2 type(nm(cls::CompartType));
  typed = type.setFirstByRelation(compartment, nm(role::Compartment_compartType));
  return typed ? type.getAttrString(nm(attr::CompartType_id)) : std::string();
}

// The first direct sub-compartment of that type id; untyped ones are passed over.
T7_Var_2 subCompartmentByTypeId(const T7_Var_2& compartment, const std::string& typeId) {
  T7_Var_2 sub(nm(cls::Compartment));
  bool typed = false;
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return sub;
  do {
    if (typeIdOf(sub, typed) == typeId && typed) return sub;
  } while (sub.next());
  return T7_Var_2(nm(cls::Compartment));
}

// A top-level compartment of that type id, else the first of its direct sub-compartments; a
// compartment without type hides its sub-compartments.
T7_Var_2 compartmentByTypeId(const T7_Var_2& element, const std::string& typeId) {
  T7_Var_2 compartment(nm(cls::Compartment));
  bool typed = false;
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return compartment;
  do {
    const std::string id = typeIdOf(compartment, typed);
    if (!typed) continue;
    if (id == typeId) return compartment;
    T7_Var_2 sub = subCompartmentByTypeId(compartment, typeId);
    if (!sub.isNull()) return sub;
  } while (compartment.next());
  return T7_Var_2(nm(cls::Compartment));
}

bool isMarkedStereotype(const T7_Var_2& compartType) {
  const std::string flag = compartType.getAttrString(nm(attr::CompartType_isStereotype));
  return flag == "true" || flag == "1";
}

}  // namespace

extern "C" {

std::string T7_Func_getFieldValue(T7_Var_2 compartment, std::string field) {
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(compartment, nm(role::Compartment_element))) return {};
  const T7_Var_2 found = compartmentByTypeId(element, field);
  return found.isNull() ? std::string() : found.getAttrString(nm(attr::Compartment_value));
}

T7_Var_2 T7_Func_getCompartmentByTypeId(T7_Var_2 element, std::string typeId) {
  return compartmentByTypeId(element, typeId);
}

T7_Var_2 T7_Func_getSubCompartmentByTypeId(T7_Var_2 compartment, std::string typeId) {
  return subCompartmentByTypeId(compartment, typeId);
}

T7_Var_2 T7_Func_getElemTypeByNameForStBase(std::string baseName) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return elemType;
  do {
    if (elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) == baseName) return elemType;
  } while (elemType.next());
  return T7_Var_2(nm(cls::ElemType));
}

T7_Var_2 T7_Func_getCompartTypeByNameForStBase(T7_Var_2 elemType, std::string baseName) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return compartType;
  do {
    if (compartType.getAttrString(nm(attr::CompartType_nameForStereotypeBase)) == baseName) return compartType;
  } while (compartType.next());
  return T7_Var_2(nm(cls::CompartType));
}

T7_Var_2 T7_Func_getStereotypeCompartment(T7_Var_2 type) {
  T7_Var_2 candidate(nm(cls::CompartType));
  // The class test would stop the caller on nothing; callers test the answer instead.
  if (type.isNull()) return candidate;
  const bool ofCompartType = type.isTypeOf(nm(cls::CompartType));
  const std::string partnerRole = ofCompartType ? nm(role::CompartType_subCompartType) : nm(role::ElemType_compartType);
  if (!candidate.setFirstByRelation(type, partnerRole)) return candidate;
  do {
    if (isMarkedStereotype(candidate)) return candidate;
  } while (candidate.next());
  return T7_Var_2(nm(cls::CompartType));
}

T7_Var_2 T7_Func_getChoiceItemByName(T7_Var_2 compartType, std::string name) {
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (!item.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) return item;
  do {
    if (item.getAttrString(nm(attr::ChoiceItem_value)) == name) return item;
  } while (item.next());
  return T7_Var_2(nm(cls::ChoiceItem));
}

}  // extern "C"
