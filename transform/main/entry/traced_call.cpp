/*
 * Writes one procedure call to the trace, through the single shared logger. Constructing a
 * TracedCall goes one level deeper and writes the header; exit writes the closing lines and comes
 * back up. The class has no destructor of its own, so its owner must call exit once for the levels
 * to balance. Statement lines carry a line number, while value lines are a name and a text between
 * beginValues and endValues.
 */
#include "entry/traced_call.h"

#include "t7/logger.h"
#include "t7/var.h"

namespace t7main {
namespace {

t7::Logger& logger() { return t7::Logger::instance(); }

void valueLine(const std::string& name, const std::string& shown) {
  logger().beginValues();
  logger().traceText("    " + name + " = ");
  logger().traceText(shown);
  logger().endValues();
}

// Differs from valueLine in passing the text to traceQuoted, which keeps text values apart from
// identifiers, numbers and flags.
void quotedValueLine(const std::string& name, const std::string& text) {
  logger().beginValues();
  logger().traceText("    " + name + " = ");
  logger().traceQuoted(text);
  logger().endValues();
}

}  // namespace

TracedCall::TracedCall(Kind kind, std::string name, int32_t headerLine) : name_(std::move(name)) {
  logger().increaseDepth();
  // Uses name_, because the parameter name has already been moved from. The depth is raised first,
  // so the header belongs to the new level.
  statement(headerLine, (kind == Kind::Function ? "function " : "procedure ") + name_);
}

void TracedCall::parameter(const std::string& name, const t7::T7_Var_2& value) { valueLine(name, value.objIDString()); }

void TracedCall::textParameter(const std::string& name, const std::string& text) { quotedValueLine(name, text); }

void TracedCall::statement(int32_t line, const std::string& text) {
  // The logger is given one less than the line: step 1 sets 0, and a header or end line numbered 0
  // sets -1.
  logger().setLine(line - 1);
  logger().trace(text);
}

void TracedCall::value(const std::string& variable, const t7::T7_Var_2& cursor) {
  valueLine(variable, cursor.objIDString());
}

// The statement is written before the walk and the value after it, so the trace shows where the
// cursor ended up even when no partner was found.
bool TracedCall::first(int32_t line, const std::string& text, t7::T7_Var_2& cursor, const std::string& variable,
                       const t7::T7_Var_2& from, const std::string& role) {
  statement(line, text);
  const bool found = cursor.setFirstByRelation(from, role);
  value(variable, cursor);
  return found;
}

bool TracedCall::next(int32_t line, t7::T7_Var_2& cursor, const std::string& variable, const std::string& label) {
  statement(line, "next " + variable + " else " + label);
  // The cursor moves between the two trace lines, so the value line shows its position after the
  // step, at the end of the walk too.
  const bool more = cursor.next();
  value(variable, cursor);
  return more;
}

void TracedCall::assignText(int32_t line, const std::string& variable, std::string& target,
                            const std::string& text) {
  statement(line, "setVar " + variable + " = \"" + text + "\"");
  target = text;
  // Reads the value back from target, so the line shows what was really assigned.
  textValue(variable, target);
}

void TracedCall::textValue(const std::string& variable, const std::string& text) {
  quotedValueLine(variable, text);
}

void TracedCall::boolValue(const std::string& variable, bool flag) { valueLine(variable, flag ? "true" : "false"); }

void TracedCall::shownValue(const std::string& variable, const std::string& shown) { valueLine(variable, shown); }

void TracedCall::linkCheck(bool linked) {
  if (!linked) traceMark("!!! Link was not created");
}

void TracedCall::exit(int32_t line, const std::string& text) {
  statement(line, text);
  logger().traceReturn("Return from  " + name_ + " ");
  // Comes last, so that the closing statement and the return note are still written at the call's
  // own level.
  logger().decreaseDepth();
}

void traceMark(const std::string& text) {
  logger().endValues();
  logger().beginValues();
  logger().traceText(text);
  logger().endValues();
  logger().endValues();
}

}  // namespace t7main
