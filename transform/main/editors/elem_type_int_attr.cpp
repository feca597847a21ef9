#include "editors/elem_type_int_attr.h"

#include "editors/decimal_number.h"
#include "elements/model_accessors.h"
#include "t7/natives.h"

using t7::T7_Var_2;

extern "C" {

// The callers show the result as the attribute's value, so what has none shows 0.
int32_t T7_Func_get_elemType_int_attr_value(T7_Var_2 object, std::string name) {
  if (name.empty() || object.isNull()) return 0;
  const std::string value = object.getAttrByObjType(name);
  if (value.empty()) return 0;
  return T7_Func_StrToInt(value);
}

}  // extern "C"

namespace t7main {

std::string shownIntAttrValue(const T7_Var_2& object, const std::string& name) {
  const std::string stored = T7_Func_get_elemType_attr_value(T7_Var_2(object), name);
  if (!stored.empty() && !decimalNumber(stored)) return stored;
  return T7_Func_IntToStr(T7_Func_get_elemType_int_attr_value(T7_Var_2(object), name));
}

}  // namespace t7main
