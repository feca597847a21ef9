/*
 * Finds a compartment's element, the id of that element's type, and the types whose stereotype
 * base name equals a given text. The compartment walk is built on the element-type walk, so one
 * base name can lead to several types and each match is passed to the visitor.
 */
#include "stereotypes/stereotype_bases.h"

#include "entry/tool_names.h"

namespace t7main::stereotypes {

using t7::T7_Var_2;

T7_Var_2 elementOf(const T7_Var_2& compartment) {
  T7_Var_2 element(nm(cls::Element));
  element.setFirstByRelation(compartment, nm(role::Compartment_element));
  return element;
}

std::string elemTypeIdOf(const T7_Var_2& element, bool& typed) {
  T7_Var_2 elemType(nm(cls::ElemType));
  // The flag tells an element without a type from one whose type has an empty id.
  typed = elemType.setFirstByRelation(element, nm(role::Element_elemType));
  return typed ? elemType.getAttrString(nm(attr::ElemType_id)) : std::string();
}

bool isElementStereotypeKind(const std::string& elemTypeId) {
  return elemTypeId == "NodeStereotype" || elemTypeId == "EdgeStereotypeLine";
}

void forEachBaseElemType(const std::string& baseName, const TypeVisit& visit) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (baseName.empty() || !elemType.setFirstToRoot(nm(cls::ElemType))) return;
  do {
    // The visitor gets the walk's own cursor: moving it would shift the walk, so a type to be kept
    // must be assigned to another cursor.
    if (elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) == baseName) visit(elemType);
  } while (elemType.next());
}

void forEachBaseCompartType(const std::string& baseElemName, const std::string& baseCompartName,
                            const TypeVisit& visit) {
  if (baseCompartName.empty()) return;
  forEachBaseElemType(baseElemName, [&](T7_Var_2& elemType) {
    T7_Var_2 compartType(nm(cls::CompartType));
    // This return leaves the visit of one element type; the outer walk goes on to the next.
    if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
    do {
      if (compartType.getAttrString(nm(attr::CompartType_nameForStereotypeBase)) == baseCompartName) {
        visit(compartType);
      }
    } while (compartType.next());
  });
}

}  // namespace t7main::stereotypes
