// Key-down events and the diagnostics they reach. The three pointer procedures form a ring that
// counts down; it runs as a loop, so a thousand rounds need no stack.
#include <cstdint>
#include <string>

#include "entry/diagnostics.h"
#include "entry/tool_names.h"
#include "paths/console.h"
#include "paths/kpath.h"
#include "t7/message_natives.h"
#include "t7/natives.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

enum class RingStep { Test, Test2, Test3 };

void showCountWhenNull(const T7_Var_2& v, int32_t count) {
  if (v.isNull()) T7_Func_showMsg(T7_Func_IntToString(count));
}

// Each step does what its procedure does before it calls the next one and remembers how many
// test0 calls that procedure makes after the call returns; those run when the ring has ended.
void runPointerRing(const T7_Var_2& v, int32_t count, RingStep step) {
  int32_t test0AfterReturn = 0;
  for (bool ringGoesOn = true; ringGoesOn;) {
    switch (step) {
      case RingStep::Test:
        if (count == 0 || v.isNull()) {
          if (count != 0) showCountWhenNull(v, count);
          ringGoesOn = false;
          break;
        }
        T7_Func_pointer_nulification_test0(T7_Var_2(v));
        test0AfterReturn += 1;
        count -= 1;
        step = RingStep::Test2;
        break;
      case RingStep::Test2:
        showCountWhenNull(v, count);
        T7_Func_pointer_nulification_test0(T7_Var_2(v));
        test0AfterReturn += 2;
        step = RingStep::Test3;
        break;
      case RingStep::Test3:
        showCountWhenNull(v, count);
        T7_Func_pointer_nulification_test0(T7_Var_2(v));
        T7_Func_pointer_nulification_test0(T7_Var_2(v));
        step = RingStep::Test;
        break;
    }
  }
  for (; test0AfterReturn > 0; --test0AfterReturn) T7_Func_pointer_nulification_test0(T7_Var_2(v));
}

// The diagnostic leaves nothing behind: its compartment is deleted again.
void runPointerDiagnostic() {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.addObj(nm(cls::Compartment));
  T7_Func_pointer_nulification_test(T7_Var_2(compartment), 1000);
  T7_Func_showMsg("test end");
  compartment.deleteObj();
}

}  // namespace

extern "C" {

void T7_Func_interpet_key_down_event(T7_Var_2 event) {
  const std::string key = event.getAttrString(nm(attr::Event_info));
  if (key == "`") {
    T7_Func_display_console();
  } else if (key == "0") {
    T7_Func_showMsg(T7_Func_get_first_n_from_string(1, "123"));
    T7_Func_showMsg(T7_Func_get_last_n_from_string(1, "123"));
  } else if (key == "=") {
    runPointerDiagnostic();
  }
}

void T7_Func_void_test() {
  T7_Var_2 any;
  any.assign(T7_Func_return_object_with_type(nm(cls::GraphDiagram)));
}

T7_Var_2 T7_Func_return_object_with_type(std::string className) {
  T7_Var_2 any;
  any.setFirstToRoot(className);
  return any;
}

void T7_Func_display_instance(T7_Var_2 v) { T7_Func_showMsg(T7_Func_instance_to_string(T7_Var_2(v))); }

void T7_Func_pointer_nulification_test0(T7_Var_2 v) {
  if (v.isNull()) T7_Func_showMsg("aha");
}

void T7_Func_pointer_nulification_test(T7_Var_2 v, int32_t count) { runPointerRing(v, count, RingStep::Test); }

void T7_Func_pointer_nulification_test2(T7_Var_2 v, int32_t count) { runPointerRing(v, count, RingStep::Test2); }

void T7_Func_pointer_nulification_test3(T7_Var_2 v, int32_t count) { runPointerRing(v, count, RingStep::Test3); }

}  // extern "C"
