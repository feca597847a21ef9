#include "forms/stereotype_styles.h"

#include <string>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "forms/list_box_lookup.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element's diagram saves its styles, then the deferred procedure links them.
void saveThenRun(const T7_Var_2& element, const char* deferredProcedure) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return;
  T7_Func_saveStylesCmd(T7_Var_2(diagram));
  T7_Func_execTransfCmd(deferredProcedure, T7_Var_2(diagram));
}

void linkOnce(T7_Var_2& from, const T7_Var_2& to, const toolmm::Name& role) {
  if (from.notLinked(to, nm(role))) from.addLink(to, nm(role));
}

// A stereotype style that no type lists belongs to its ChoiceItem alone; it goes when the item
// gets another style, never when it gets the same one again.
void deletePrivateStyle(const T7_Var_2& item, const T7_Var_2& newStyle, const toolmm::Name& itemRole,
                        const toolmm::Name& styleClass, const toolmm::Name& typeRole) {
  T7_Var_2 previous(nm(styleClass));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  if (!previous.setFirstByRelation(item, nm(itemRole)) || previous.isEqual(newStyle)) return;
  if (!type.setFirstByRelation(previous, nm(typeRole))) previous.deleteObj();
}

// The stereotype element of the active element: its first compartment reads its fields.
T7_Var_2 firstCompartmentOfActiveElement() {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_compartment));
  return compartment;
}

enum class Walk { Goes, Ends };

// The ChoiceItem of the element type's stereotype named in the fields takes the active
// element's style, which the element type then lists too.
Walk giveElemStyle(T7_Var_2& elemType, const T7_Var_2& fields) {
  T7_Var_2 item(nm(cls::ChoiceItem));
  T7_Var_2 style(nm(cls::ElemStyle));
  item.assign(T7_Func_getChoiceItemByName(T7_Func_getStereotypeCompartment(T7_Var_2(elemType)),
                                          T7_Func_getFieldValue(T7_Var_2(fields), "Stereotype name")));
  if (item.isNull()) return Walk::Ends;
  if (!style.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_elemStyle))) return Walk::Ends;
  deletePrivateStyle(item, style, role::ChoiceItem_elemStyleByChoiceItem, cls::ElemStyle, role::ElemStyle_elemType);
  linkOnce(item, style, role::ChoiceItem_elemStyleByChoiceItem);
  linkOnce(elemType, style, role::ElemType_elemStyle);
  return Walk::Goes;
}

// As giveElemStyle for a compartment type, with the sample compartment's style; a compartment
// type without the stereotype is passed over.
Walk giveCompartStyle(T7_Var_2& compartType, const T7_Var_2& fields, const T7_Var_2& sample) {
  T7_Var_2 item(nm(cls::ChoiceItem));
  T7_Var_2 style(nm(cls::CompartStyle));
  item.assign(T7_Func_getChoiceItemByName(T7_Func_getStereotypeCompartment(T7_Var_2(compartType)),
                                          T7_Func_getFieldValue(T7_Var_2(fields), "Stereotype name")));
  if (item.isNull()) return Walk::Goes;
  if (!style.setFirstByRelation(sample, nm(role::Compartment_compartStyle))) return Walk::Ends;
  deletePrivateStyle(item, style, role::ChoiceItem_compartStyleByChoiceItem, cls::CompartStyle,
                     role::CompartStyle_compartType);
  linkOnce(item, style, role::ChoiceItem_compartStyleByChoiceItem);
  linkOnce(compartType, style, role::CompartType_compartStyle);
  return Walk::Goes;
}

Walk giveCompartStylesOf(const T7_Var_2& elemType, const std::string& baseCompartment, const T7_Var_2& fields,
                         const T7_Var_2& sample) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return Walk::Goes;
  do {
    if (compartType.getAttrString(nm(attr::CompartType_nameForStereotypeBase)) != baseCompartment) continue;
    if (giveCompartStyle(compartType, fields, sample) == Walk::Ends) return Walk::Ends;
  } while (compartType.next());
  return Walk::Goes;
}

// The first ChoiceItem with that value among the stereotype compartment types of the type.
T7_Var_2 stereotypeValueNamed(const T7_Var_2& elemType, const std::string& name) {
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return item;
  do {
    if (!compartType.getAttrBool(nm(attr::CompartType_isStereotype))) continue;
    item.assign(T7_Func_getChoiceItemByName(T7_Var_2(compartType), name));
    if (!item.isNull()) return item;
  } while (compartType.next());
  return T7_Var_2(nm(cls::ChoiceItem));
}

// Every element that uses the previous style is moved to the new one and redrawn.
void moveElementsToStyle(const T7_Var_2& previous, const T7_Var_2& style) {
  T7_Var_2 user(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  while (user.setFirstByRelation(previous, nm(role::ElemStyle_element))) {
    // Held apart from the previous style: unlinking it would end a cursor along its link.
    T7_Var_2 element(nm(cls::Element));
    element.assign(user);
    element.deleteLink(previous, nm(role::Element_elemStyle));
    element.addLink(style, nm(role::Element_elemStyle));
    if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) T7_Func_okCmd(T7_Var_2(element));
  }
}

}  // namespace

extern "C" {

void T7_Func_setElementStereotypeStyle(T7_Var_2 element) { saveThenRun(element, "addElemStyleByChoiceItem"); }

void T7_Func_setCompartmentStereotypeStyle(T7_Var_2 element) {
  saveThenRun(element, "addCompartStyleByChoiceItem");
}

void T7_Func_addElemStyleByChoiceItem() {
  const T7_Var_2 fields = firstCompartmentOfActiveElement();
  if (fields.isNull()) return;
  const std::string base = T7_Func_getFieldValue(T7_Var_2(fields), "Base type");
  T7_Var_2 elemType(nm(cls::ElemType));
  if (base.empty() || !elemType.setFirstToRoot(nm(cls::ElemType))) return;
  do {
    if (elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) != base) continue;
    if (giveElemStyle(elemType, fields) == Walk::Ends) return;
  } while (elemType.next());
}

void T7_Func_addElemStyleByChoiceItem1() {
  const T7_Var_2 fields = firstCompartmentOfActiveElement();
  if (fields.isNull()) return;
  const std::string base = T7_Func_getFieldValue(T7_Var_2(fields), "Base type");
  if (base.empty()) return;
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.assign(T7_Func_getElemTypeByNameForStBase(base));
  giveElemStyle(elemType, fields);
}

void T7_Func_addCompartStyleByChoiceItem() {
  const T7_Var_2 fields = firstCompartmentOfActiveElement();
  if (fields.isNull()) return;
  const std::string baseElement = T7_Func_getFieldValue(T7_Var_2(fields), "Base element type");
  const std::string baseCompartment = T7_Func_getFieldValue(T7_Var_2(fields), "Base compartment type");
  if (baseElement.empty() || baseCompartment.empty()) return;
  const T7_Var_2 sample = T7_Func_getCompartmentByTypeId(T7_Func_get_active_element(), "Example text");
  T7_Var_2 elemType(nm(cls::ElemType));
  if (sample.isNull() || !elemType.setFirstToRoot(nm(cls::ElemType))) return;
  do {
    if (elemType.getAttrString(nm(attr::ElemType_nameForStereotypeBase)) != baseElement) continue;
    if (giveCompartStylesOf(elemType, baseCompartment, fields, sample) == Walk::Ends) return;
  } while (elemType.next());
}

void T7_Func_makeElemStyle(T7_Var_2 element) {
  T7_Func_saveStylesCmd(T7_Func_get_element_graphDiagram(T7_Var_2(element)));
  T7_Var_2 selected(nm(cls::D_Item));
  T7_Var_2 style(nm(cls::ElemStyle));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 previous(nm(cls::ElemStyle));
  if (!selected.setFirstByRelation(T7_Func_getListBoxById("styles"), nm(role::D_ListBox_selected)) ||
      !style.setFirstByRelation(element, nm(role::Element_elemStyle)) ||
      !elemType.setFirstByRelation(element, nm(role::Element_elemType)))
    return;
  T7_Var_2 item = stereotypeValueNamed(elemType, selected.getAttrString(nm(attr::D_Item_value)));
  if (item.isNull()) return;
  linkOnce(elemType, style, role::ElemType_elemStyle);
  // The element may already use the item's style: then there is nothing to move.
  if (previous.setFirstByRelation(item, nm(role::ChoiceItem_elemStyleByChoiceItem)) && previous.notEqual(style)) {
    moveElementsToStyle(previous, style);
    item.deleteLink(previous, nm(role::ChoiceItem_elemStyleByChoiceItem));
  }
  linkOnce(item, style, role::ChoiceItem_elemStyleByChoiceItem);
}

}  // extern "C"
