/*
 * Narrows the shared lookup by id to combo boxes, with no message when none matches.
 */
#include "forms/combo_box_lookup.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_getComboBoxById(std::string id) {
  return firstDialogObjectById(cls::D_ComboBox, id);
}

}  // extern "C"
