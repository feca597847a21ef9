#include "editors/elem_type_int_attr.h"

#include "t7/natives.h"

extern "C" {

int32_t T7_Func_get_elemType_int_attr_value(t7::T7_Var_2 object, std::string name) {
  if (name.empty() || object.isNull()) return 0;
  const std::string value = object.getAttrByObjType(name);
  return value.empty() ? 0 : T7_Func_StrToInt(value);
}

}  // extern "C"
