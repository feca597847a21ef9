/*
 * Leads from the texts shown in the dialog's lists back to the model objects, by walking the
 * candidates and comparing captions or values exactly. The searches chain: a null result handed to
 * the next one is meant to come out as null again, so callers can test once at the end.
 */
#include "views/stereotype_choice.h"

#include "entry/tool_names.h"
#include "forms/list_box_lookup.h"

using t7::T7_Var_2;

namespace t7main {

T7_Var_2 elemTypeByCaption(const std::string& caption) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstToRoot(nm(cls::ElemType))) return elemType;
  do {
    if (elemType.getAttrString(nm(attr::ElemType_caption)) == caption) return elemType;
  } while (elemType.next());
  return T7_Var_2(nm(cls::ElemType));
}

// Decided by the flag on the compartment type, not by its caption.
T7_Var_2 stereotypeCompartType(const T7_Var_2& elemType) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return compartType;
  do {
    if (compartType.getAttrBool(nm(attr::CompartType_isStereotype))) return compartType;
  } while (compartType.next());
  return T7_Var_2(nm(cls::CompartType));
}

T7_Var_2 choiceItemByValue(const T7_Var_2& compartType, const std::string& value) {
  T7_Var_2 choiceItem(nm(cls::ChoiceItem));
  if (!choiceItem.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) return choiceItem;
  do {
    if (choiceItem.getAttrString(nm(attr::ChoiceItem_value)) == value) return choiceItem;
  } while (choiceItem.next());
  return T7_Var_2(nm(cls::ChoiceItem));
}

// On false, value keeps what it held before. An item with an empty text still counts as a
// selection and gives true.
bool selectedValue(const std::string& listId, std::string& value) {
  T7_Var_2 selected(nm(cls::D_Item));
  if (!selected.setFirstByRelation(T7_Func_getListBoxById(listId), nm(role::D_ListBox_selected))) return false;
  value = selected.getAttrString(nm(attr::D_Item_value));
  return true;
}

}  // namespace t7main
