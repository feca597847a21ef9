/*
 * Cuts a fixed number of characters off both ends of a text.
 */
#include "classdiagram/adornment_cut.h"

#include <string>

#include "entry/traced_procedure.h"
#include "t7/natives.h"

using t7main::TracedProcedure;

extern "C" {

std::string T7_Func_get_id(std::string str, int32_t start, int32_t from_end) {
  auto trace = TracedProcedure::function("get_id", {{"str", str}, {"start", start}, {"from_end", from_end}});
  const int32_t length = T7_Func_Length(str);
  trace.step(1, "the end position is " + std::to_string(length - from_end));
  if (start < 0 || start > length) return {};
  trace.step(2, "the characters from " + std::to_string(start) + " through the end position");
  // For "<<abc>>", start 2 and from_end 3, the end position is 7 - 3 = 4, and characters 2 through
  // 4 give "abc".
  return T7_Func_SubString(str, start, length - from_end);
}

}  // extern "C"
