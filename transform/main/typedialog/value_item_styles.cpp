/*
 * Finds the element type behind the active element and picks a style by the text of a table cell.
 */
#include "typedialog/value_item_styles.h"

#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using t7::T7_Var_2;

namespace t7main {

T7_Var_2 activeDefinedType() {
  const T7_Var_2 element = T7_Func_get_active_element();
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!element.isNull()) elemType.setFirstByRelation(element, nm(role::Element_target_type));
  return elemType;
}

T7_Var_2 styleNamed(const std::vector<T7_Var_2>& styles, const std::string& text) {
  if (text.empty()) return T7_Var_2(nm(cls::ElemStyle));
  // Every caption is tried before any id, so a later style with a matching caption beats an
  // earlier one with a matching id.
  for (const char* attrName : {"caption", "id"}) {
    for (const T7_Var_2& style : styles) {
      if (style.getAttrString(attrName) == text) return style;
    }
  }
  return T7_Var_2(nm(cls::ElemStyle));
}

}  // namespace t7main
