#include "classdiagram/adornment_cut.h"

#include "t7/natives.h"

extern "C" {

std::string T7_Func_get_id(std::string str, int32_t start, int32_t from_end) {
  const int32_t length = T7_Func_Length(str);
  if (start < 0 || start > length) return {};
  return T7_Func_SubString(str, start, length - from_end);
}

}  // extern "C"
