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

}  // namespace

TracedCall::TracedCall(Kind kind, std::string name, int32_t headerLine) : name_(std::move(name)) {
  logger().increaseDepth();
  statement(headerLine, (kind == Kind::Function ? "function " : "procedure ") + name_);
}

void TracedCall::parameter(const std::string& name, const t7::T7_Var_2& value) { valueLine(name, value.objIDString()); }

void TracedCall::statement(int32_t line, const std::string& text) {
  logger().setLine(line - 1);
  logger().trace(text);
}

void TracedCall::value(const std::string& variable, const t7::T7_Var_2& cursor) {
  valueLine(variable, cursor.objIDString());
}

void TracedCall::exit(int32_t line, const std::string& text) {
  statement(line, text);
  logger().traceReturn("Return from  " + name_ + " ");
  logger().decreaseDepth();
}

}  // namespace t7main
