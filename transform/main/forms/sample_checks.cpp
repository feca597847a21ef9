/*
 * Answers from a compartment's stored input alone, or shows a fixed message; the comparisons are
 * exact, so "OK" isn't "ok".
 */
#include "forms/sample_checks.h"

#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_test_valid(T7_Var_2 compartment) {
  const std::string input = compartment.getAttrString(nm(attr::Compartment_input));
  if (input == "ok") return "";
  // An empty input gets a message too, quoting nothing between the marks.
  return "veertiiba \"" + input + "\"";
}

bool T7_Func_test_block(T7_Var_2 compartment) {
  return compartment.getAttrString(nm(attr::Compartment_input)) == "false";
}

void T7_Func_test_call() { T7_Func_showMsg("call test"); }

}  // extern "C"
