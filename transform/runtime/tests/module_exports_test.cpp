// A transformation module that links the runtime exports the natives under their T7 names
// and keeps its own copy of the runtime's state.
#include <gtest/gtest.h>

#include "platform/loader.h"

namespace {

const std::string kProbes = T7_PROBE_DIR;

// A failed load is recorded and null is returned, because the ASSERT macros cannot be used in a
// function that returns a value. The tests check the pointer themselves before using it.
void* probe(const char* name) {
  void* module = platform::loadModule(kProbes + "/" + name + ".so");
  EXPECT_NE(module, nullptr) << name;
  return module;
}

// The names are looked up as plain text, so a native whose exported symbol is decorated with its
// C++ signature would not be found.
TEST(ModuleExports, EveryNativeIsExportedUnderItsT7Name) {
  const char* natives[] = {
      "T7_Func_IsInt", "T7_Func_IsReal", "T7_Func_IsBool", "T7_Func_IntToStr", "T7_Func_IntToString",
      "T7_Func_BoolToStr", "T7_Func_RealToStr", "T7_Func_StrToInt", "T7_Func_StrToBool", "T7_Func_StrToReal",
      "T7_Func_StrToEnum", "T7_Func_EnumToStr", "T7_Func_SubString", "T7_Func_Substring", "T7_Func_Char",
      "T7_Func_Length", "T7_Func_Size", "T7_Func_startTimer", "T7_Func_stopTimer", "T7_Func_elapsedTimeString",
      "T7_Func_writeToFile", "T7_Func_appendToFile", "T7_Func_reverse_string", "T7_Func_string_iterator",
      "T7_Func_get_char_at_index", "T7_Func_is_substring_of", "T7_Func_get_first_n_from_string",
      "T7_Func_drop_first_n_from_string", "T7_Func_get_last_n_from_string", "T7_Func_drop_last_n_from_string",
      "T7_Func_remove_prefix", "T7_Func_remove_suffix", "T7_Func_get_balanced_substring",
  };
  void* module = probe("t7_probe_a");
  ASSERT_NE(module, nullptr);
  for (const char* name : natives) EXPECT_NE(platform::moduleEntry(module, name), nullptr) << name;

  // The lookup does not check the signature, so the type given here must match the native exactly.
  auto intToStr = platform::moduleFunction<std::string (*)(int32_t)>(module, "T7_Func_IntToStr");
  ASSERT_NE(intToStr, nullptr);
  EXPECT_EQ(intToStr(-17), "-17");
}

// Times are fractions of a day. Module a runs from 0.5 to 0.75, a quarter of a day, hence 06:00.
// Module b is stopped at 0.5 without a start and shows 12:00, counted from zero; a watch shared
// with a would have had a start time of 0.5.
TEST(ModuleExports, EachModuleHasItsOwnStopWatchAndLogger) {
  void* a = probe("t7_probe_a");
  void* b = probe("t7_probe_b");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  using SetTime = void (*)(double);
  using Procedure = void (*)();
  using Elapsed = std::string (*)();
  for (void* module : {a, b}) platform::moduleFunction<SetTime>(module, "T7Probe_setTimeOfDay")(0.5);
  platform::moduleFunction<Procedure>(a, "T7_Func_startTimer")();
  platform::moduleFunction<SetTime>(a, "T7Probe_setTimeOfDay")(0.75);
  platform::moduleFunction<Procedure>(a, "T7_Func_stopTimer")();
  platform::moduleFunction<Procedure>(b, "T7_Func_stopTimer")();
  EXPECT_EQ(platform::moduleFunction<Elapsed>(a, "T7_Func_elapsedTimeString")(), " 06:00 0 0");
  EXPECT_EQ(platform::moduleFunction<Elapsed>(b, "T7_Func_elapsedTimeString")(), " 12:00 0 0");

  using Depth = int32_t (*)();
  const auto depthOf = [](void* module) { return platform::moduleFunction<Depth>(module, "T7Probe_traceDepth")(); };
  // The depths are read first and compared as differences, so the test does not depend on the
  // depth at which either module's logger starts.
  const int32_t depthA = depthOf(a);
  const int32_t depthB = depthOf(b);
  platform::moduleFunction<Procedure>(a, "T7Probe_increaseDepth")();
  EXPECT_EQ(depthOf(a), depthA + 1);
  EXPECT_EQ(depthOf(b), depthB);
}

}  // namespace
