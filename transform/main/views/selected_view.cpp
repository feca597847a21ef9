/*
 * Turns the selected line of "allViews" back into a view by comparing captions, since the line
 * holds only text.
 */
#include "views/selected_view.h"

#include <string>

#include "entry/tool_names.h"
#include "forms/list_box_lookup.h"

using t7::T7_Var_2;

namespace t7main {

T7_Var_2 selectedView() {
  T7_Var_2 selected(nm(cls::D_Item));
  T7_Var_2 view(nm(cls::View));
  if (!selected.setFirstByRelation(T7_Func_getListBoxById("allViews"), nm(role::D_ListBox_selected)) ||
      !view.setFirstToRoot(nm(cls::View)))
    return T7_Var_2(nm(cls::View));
  const std::string caption = selected.getAttrString(nm(attr::D_Item_value));
  do {
    if (view.getAttrString(nm(attr::View_caption)) == caption) return view;
  } while (view.next());
  // A fresh null handle, so that a failed search cannot be mistaken for the last view visited.
  return T7_Var_2(nm(cls::View));
}

}  // namespace t7main
