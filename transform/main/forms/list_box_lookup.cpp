/*
 * Finds a list box by its id, looking only among objects of that class.
 */
#include "forms/list_box_lookup.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_getListBoxById(std::string id) {
  return firstDialogObjectById(cls::D_ListBox, id);
}

}  // extern "C"
