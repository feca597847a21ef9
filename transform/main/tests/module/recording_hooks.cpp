// Procedures that tests name in tool data; each records its call and the object its cursor
// stands on ("record_hook 2000000012"). The session probe lets a test share cursors with this
// library's copy of the runtime.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "elements/element_deletion.h"
#include "support/call_log.h"
#include "t7/cursor_natives.h"
#include "t7/export.h"
#include "t7/var.h"

using head::testing::recordCall;
using t7::T7_Var_2;

namespace {

void recordWithObject(const char* procedure, const T7_Var_2& v) {
  recordCall(std::string(procedure) + " " + std::to_string(v.getCurrentObjID()));
}

}  // namespace

extern "C" {

T7_EXPORT int32_t T7Test_currentSession() { return T7_Var_2::currentSession(); }

T7_EXPORT void T7_Func_record_hook(T7_Var_2& v) { recordWithObject("record_hook", v); }

T7_EXPORT void T7_Func_other_hook(T7_Var_2& v) { recordWithObject("other_hook", v); }

T7_EXPORT std::string T7_Func_record_text_hook(T7_Var_2& v) {
  recordWithObject("record_text_hook", v);
  return "text of the hook";
}

// Answers with the input of the compartment it is given, so that a test sets the answer.
T7_EXPORT std::string T7_Func_input_text_hook(T7_Var_2& v) {
  recordWithObject("input_text_hook", v);
  return v.getAttrString("input");
}

T7_EXPORT bool T7_Func_record_bool_hook(T7_Var_2& v) {
  recordWithObject("record_bool_hook", v);
  return true;
}

T7_EXPORT void T7_Func_third_hook(T7_Var_2& v) { recordWithObject("third_hook", v); }

T7_EXPORT bool T7_Func_release_hook(T7_Var_2& v) {
  recordWithObject("release_hook", v);
  return false;
}

// A type's own delete procedure that removes the element it is given.
T7_EXPORT void T7_Func_delete_given_hook(T7_Var_2& v) {
  recordWithObject("delete_given_hook", v);
  v.deleteObj();
}

// A type's own delete procedure that deletes the lines on the element through the cascade
// procedure the tools call, then the element.
T7_EXPORT void T7_Func_cascade_hook(T7_Var_2& v) {
  recordWithObject("cascade_hook", v);
  T7_Func_delete_connected_edges(T7_Var_2(v));
  v.deleteObj();
}

T7_EXPORT void T7_Func_record_procedure() { recordCall("record_procedure"); }

// Makes a Project object, then fails.
T7_EXPORT void T7_Func_throwing_procedure() {
  recordCall("throwing_procedure");
  T7_Var_2 project("Project");
  project.addObj("Project");
  throw std::runtime_error("throwing_procedure failed");
}

// Records the class of the first event object while it runs ("record_event none" without one),
// whether it is run with a cursor or without.
T7_EXPORT void T7_Func_record_event() {
  T7_Var_2 event("Event");
  recordCall(std::string("record_event ") +
             (event.setFirstToRoot("Event") ? T7_Func_getCurrObjClassName(event) : std::string("none")));
}

}  // extern "C"
