/*
 * The drop-down handler goes from the dialog event to its source box and that box's compartment,
 * empties the list, then runs two fillers in turn. Both append through T7_Func_add_d_item and use
 * showsValue to decide which items to link as selected. The clearing has to come first, or each
 * drop-down would add the same items again.
 */
#include "forms/combo_box_items.h"

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A null compartment matches no text, not even an empty one, so a box without a compartment gets
// no selected item.
bool showsValue(const T7_Var_2& compartment, const std::string& text) {
  return !compartment.isNull() && compartment.getAttrString(nm(attr::Compartment_value)) == text;
}

}  // namespace

extern "C" {

void T7_Func_update_comboBox_items() {
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  T7_Var_2 comboBox(nm(cls::D_Component));
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!dialogEvent.setFirstToRoot(nm(cls::D_Event))) return;
  if (!comboBox.setFirstByRelation(dialogEvent, nm(role::D_Event_source))) return;
  // The result is not checked, so the fillers must cope with a null compartment.
  compartment.setFirstByRelation(comboBox, nm(role::D_Component_compartment));
  T7_Func_delete_current_comboBox_items(T7_Var_2(comboBox));
  T7_Func_update_comboBox_items_from_choiceItems(T7_Var_2(comboBox), T7_Var_2(compartment));
  T7_Func_update_comboBox_items_from_user_function(T7_Var_2(comboBox), T7_Var_2(compartment));
}

void T7_Func_delete_current_comboBox_items(T7_Var_2 comboBox) {
  T7_Var_2 item(nm(cls::D_Item));
  if (!item.setFirstByRelation(comboBox, nm(role::D_ComboBox_item))) return;
  do {
    item.deleteObj();
  } while (item.next());
}

void T7_Func_update_comboBox_items_from_choiceItems(T7_Var_2 comboBox, T7_Var_2 compartment) {
  const T7_Var_2 compartType = T7_Func_get_compartment_compartType(T7_Var_2(compartment));
  T7_Var_2 choiceItem(nm(cls::ChoiceItem));
  if (compartType.isNull() || !choiceItem.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) return;
  do {
    const std::string text = choiceItem.getAttrString(nm(attr::ChoiceItem_value));
    T7_Var_2 item = T7_Func_add_d_item(T7_Var_2(comboBox), text);
    // Only items made from choice items carry this link; those from the item procedure have no
    // choice item behind them.
    item.addLink(choiceItem, nm(role::D_Item_choiceItem));
    if (showsValue(compartment, text)) {
      comboBox.addLink(item, nm(role::D_ComboBox_selected));
      // The blocking status is set only when a choice item matches the value; a match among the
      // procedure's items leaves it alone.
      T7_Func_set_blocking_status_from_compartment(T7_Var_2(comboBox), T7_Var_2(compartment));
    }
  } while (choiceItem.next());
}

void T7_Func_update_comboBox_items_from_user_function(T7_Var_2 comboBox, T7_Var_2 compartment) {
  std::string list = T7_Func_call_compartment_proc_thru_type_returning_string(
      compartment, nm(attr::CompartType_procGenerateItemsClickBox));
  // The loop ends only because T7_Func_string_iterator takes the piece it returns off the front of
  // the list: "a$b$c" yields "a", then "b", then "c", and the list is empty.
  while (!list.empty()) {
    const std::string text = T7_Func_string_iterator(list, "$");
    const T7_Var_2 item = T7_Func_add_d_item(T7_Var_2(comboBox), text);
    if (showsValue(compartment, text)) comboBox.addLink(item, nm(role::D_ComboBox_selected));
  }
}

T7_Var_2 T7_Func_add_d_item(T7_Var_2 comboBox, std::string text) {
  T7_Var_2 item = newDialogObject(cls::D_Item);
  comboBox.addLink(item, nm(role::D_ComboBox_item));
  item.setAttrString(nm(attr::D_Item_value), text);
  return item;
}

}  // extern "C"
