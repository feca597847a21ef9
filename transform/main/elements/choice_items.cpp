// The selected choice item of a compartment, notations, and tagged values of stereotypes.
#include "elements/choice_items.h"

#include "elements/compartment_styles.h"
#include "elements/compartment_tree.h"
#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// An item need not have a notation, so callers test the result with isNull before reading it.
T7_Var_2 notationOf(const T7_Var_2& item) {
  T7_Var_2 notation(nm(cls::Notation));
  notation.setFirstByRelation(item, nm(role::ChoiceItem_notation));
  return notation;
}

}  // namespace

extern "C" {

// Moves the selection to the item whose value equals the compartment's. The old item is dropped
// first, so a value that matches no item leaves the compartment with no selection. Among items
// with equal values the first one wins.
void T7_Func_connect_compartment_to_choiceItem_by_compartment_value(T7_Var_2 compartment) {
  T7_Func_disconnect_compartment_from_previous_value_item(compartment);
  const T7_Var_2 type = T7_Func_get_compartment_compartType(compartment);
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (type.isNull() || !item.setFirstByRelation(type, nm(role::CompartType_choiceItem))) return;
  const std::string value = compartment.getAttrString(nm(attr::Compartment_value));
  do {
    if (item.getAttrString(nm(attr::ChoiceItem_value)) == value) {
      compartment.addLink(item, nm(role::Compartment_selectedItem));
      // Has to follow addLink, because the style update finds the item through the selectedItem
      // link.
      T7_Func_update_styles_from_compartment(compartment, false);
      return;
    }
  } while (item.next());
}

void T7_Func_disconnect_compartment_from_previous_value_item(T7_Var_2 compartment) {
  const T7_Var_2 item = T7_Func_get_selectedItem(compartment);
  if (item.isNull()) return;
  // Styles are reset while the link still exists: the update reads the selected item from it, and
  // after deleteLink it would find no item whose styles to take back.
  T7_Func_update_styles_from_compartment(compartment, true);
  compartment.deleteLink(item, nm(role::Compartment_selectedItem));
}

// Translates what is shown back into a value. With an item of value "public" and notation "+", the
// input "+" gives "public". Items without a notation are passed over, even when the input is
// empty.
std::string T7_Func_get_value_thru_choiceItem_notation(T7_Var_2 compartment) {
  const T7_Var_2 type = T7_Func_get_compartment_compartType(compartment);
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (type.isNull() || !item.setFirstByRelation(type, nm(role::CompartType_choiceItem))) return {};
  const std::string input = compartment.getAttrString(nm(attr::Compartment_input));
  do {
    const T7_Var_2 notation = notationOf(item);
    if (!notation.isNull() && notation.getAttrString(nm(attr::Notation_value)) == input) {
      return item.getAttrString(nm(attr::ChoiceItem_value));
    }
  } while (item.next());
  return {};
}

// The opposite direction: the selected item's notation replaces the input. Without a selection or
// a notation the input keeps its text.
void T7_Func_set_input_from_choiceItem_notation_if_exists(T7_Var_2 compartment) {
  const T7_Var_2 item = T7_Func_get_selectedItem(compartment);
  if (item.isNull()) return;
  const T7_Var_2 notation = notationOf(item);
  if (notation.isNull()) return;
  compartment.setAttrString(nm(attr::Compartment_input), notation.getAttrString(nm(attr::Notation_value)));
}

bool T7_Func_has_compartment_row_with_type(T7_Var_2 compartment, std::string rowType) {
  T7_Var_2 row(nm(cls::PropertyRow));
  if (!row.setFirstByRelation(T7_Func_get_compartment_compartType(compartment), nm(role::CompartType_propertyRow))) {
    return false;
  }
  return row.getAttrString(nm(attr::PropertyRow_rowType)) == rowType;
}

bool T7_Func_is_stereotype_compartment(T7_Var_2 compartment) {
  return T7_Func_has_compartment_row_with_type(compartment, "StereotypeRow");
}

bool T7_Func_is_tagged_values_compartment(T7_Var_2 compartment) {
  return T7_Func_has_compartment_row_with_type(compartment, "TagRow");
}

// The stereotype is a choice item, and its tag links lead to compartment types; one
// sub-compartment is created for each. This loop does not look for tagged values already present,
// so to replace them, call T7_Func_delete_tagged_values first.
void T7_Func_add_tagged_values(T7_Var_2 taggedValuesCompartment, T7_Var_2 stereotype) {
  T7_Var_2 tagType(nm(cls::CompartType));
  if (!tagType.setFirstByRelation(stereotype, nm(role::ChoiceItem_tag))) return;
  do {
    T7_Func_create_compartment(taggedValuesCompartment, tagType);
  } while (tagType.next());
}

void T7_Func_delete_tagged_values(T7_Var_2 taggedValuesCompartment) {
  T7_Var_2 tag(nm(cls::Compartment));
  if (tag.setFirstByRelation(taggedValuesCompartment, nm(role::Compartment_subCompartment))) {
    do {
      T7_Func_delete_compartment(tag);
    } while (tag.next());
  }
  // Runs even when there were no sub-compartments, so the value is emptied in either case.
  T7_Func_set_compartment_value(taggedValuesCompartment, "");
}

}  // extern "C"
