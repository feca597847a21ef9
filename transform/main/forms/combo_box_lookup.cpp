#include "forms/combo_box_lookup.h"

#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_getComboBoxById(std::string id) {
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  if (!comboBox.setFirstToRoot(nm(cls::D_ComboBox))) return comboBox;
  do {
    if (comboBox.getAttrString(nm(attr::D_Component_id)) == id) return comboBox;
  } while (comboBox.next());
  return T7_Var_2(nm(cls::D_ComboBox));
}

}  // extern "C"
