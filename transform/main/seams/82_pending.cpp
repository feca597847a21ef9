// Stand-ins of the editor forms' shared procedures that the style editors use.
#include "editors/close_form.h"
#include "editors/elem_type_int_attr.h"
#include "elements/commands.h"
#include "entry/tool_names.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_close_form() {
  T7_Var_2 form(nm(cls::D_Form));
  if (form.setFirstToRoot(nm(cls::D_Form))) T7_Func_d_cmd(T7_Var_2(form), "Close");
}

int32_t T7_Func_get_elemType_int_attr_value(T7_Var_2 object, std::string name) {
  if (object.isNull() || name.empty()) return 0;
  const std::string text = object.getAttrByObjType(name);
  return text.empty() ? 0 : T7_Func_StrToInt(text);
}

}  // extern "C"
