#include "forms/list_box_lookup.h"

#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_getListBoxById(std::string id) {
  T7_Var_2 listBox(nm(cls::D_ListBox));
  if (!listBox.setFirstToRoot(nm(cls::D_ListBox))) return listBox;
  do {
    if (listBox.getAttrString(nm(attr::D_Component_id)) == id) return listBox;
  } while (listBox.next());
  return T7_Var_2(nm(cls::D_ListBox));
}

}  // extern "C"
