/*
 * Ties a procedure's trace to the lifetime of a local object. The factories build a
 * TracedProcedure, whose constructor writes the header and the argument lines; step adds numbered
 * lines, and the destructor writes the end. Arguments are turned into text when they are
 * constructed, so their lines show the values at entry. The free functions at the end test whether
 * an object or link exists after it was to be made, and mark the trace when it does not.
 */
#include "entry/traced_procedure.h"

#include <exception>

#include "t7/message_natives.h"
#include "t7/var.h"

namespace t7main {

TracedArgument::TracedArgument(std::string name, const t7::T7_Var_2& cursor)
    : name(std::move(name)), shown(cursor.objIDString()) {}

// Sets quoted, which makes the TracedProcedure constructor write this argument through textValue.
TracedArgument::TracedArgument(std::string name, std::string text)
    : name(std::move(name)), shown(std::move(text)), quoted(true) {}

// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion and is preferred to making a std::string; "abc" would then be traced as
// true.
TracedArgument::TracedArgument(std::string name, const char* text) : TracedArgument(std::move(name), std::string(text)) {}

TracedArgument::TracedArgument(std::string name, int32_t number) : name(std::move(name)), shown(std::to_string(number)) {}

TracedArgument::TracedArgument(std::string name, bool flag) : name(std::move(name)), shown(flag ? "true" : "false") {}

// The result is constructed directly in the caller's variable. Copying is deleted, and a temporary
// destroyed here would write the end line before the procedure had run.
TracedProcedure TracedProcedure::procedure(std::string name, std::initializer_list<TracedArgument> arguments) {
  return TracedProcedure(TracedCall::Kind::Procedure, std::move(name), arguments);
}

TracedProcedure TracedProcedure::function(std::string name, std::initializer_list<TracedArgument> arguments) {
  return TracedProcedure(TracedCall::Kind::Function, std::move(name), arguments);
}

// Initializing call_ writes the header, so it precedes the argument lines written in the body.
TracedProcedure::TracedProcedure(TracedCall::Kind kind, std::string name,
                                 std::initializer_list<TracedArgument> arguments)
    : call_(kind, std::move(name), 0), exceptionsAtEntry_(std::uncaught_exceptions()) {
  for (const TracedArgument& argument : arguments) {
    if (argument.quoted) {
      call_.textValue(argument.name, argument.shown);
    } else {
      call_.shownValue(argument.name, argument.shown);
    }
  }
}

TracedProcedure::~TracedProcedure() {
  // Compares with the count at entry instead of with zero, so a procedure run during unwinding
  // still gets its end line. Entered with 1 exception in flight and left normally, 1 > 1 is false
  // and the end is written; left by a new exception, 2 > 1 skips it.
  if (std::uncaught_exceptions() > exceptionsAtEntry_) return;
  call_.exit(0, "end");
}

void TracedProcedure::step(int32_t number, const std::string& text) { call_.statement(number, text); }

void TracedProcedure::showStep(int32_t number, const std::string& message) {
  // Traced before the message is shown, so the line is written ahead of the call.
  step(number, "show \"" + message + "\"");
  T7_Func_showMsg(message);
}

void traceCreation(const t7::T7_Var_2& created) {
  if (created.isNull()) traceMark("!!! Object was not created");
}

void traceLinking(const t7::T7_Var_2& from, const t7::T7_Var_2& to, const std::string& role) {
  // Asks isLinked afresh, so the mark depends on the link being there and not on what addLink
  // reported.
  if (!from.isLinked(to, role)) traceMark("!!! Link was not created");
}

void addObjTraced(t7::T7_Var_2& cursor, const std::string& className) {
  cursor.addObj(className);
  // Relies on the cursor being null after addObj when no object was made.
  traceCreation(cursor);
}

void addLinkTraced(t7::T7_Var_2& from, const t7::T7_Var_2& to, const std::string& role) {
  from.addLink(to, role);
  traceLinking(from, to, role);
}

}  // namespace t7main
