#include "t7/runtime_errors.h"

#include "platform/codepage.h"
#include "t7/logger.h"
#include "t7/plain_message.h"

namespace t7 {

void T7_reportError(const std::string& text) {
  showPlainMessage(text);
  Logger& logger = Logger::instance();
  logger.endValues();
  logger.beginValues();
  logger.traceText("!!! " + text);
  logger.endValues();
}

void T7_reportError(std::u16string_view text) { T7_reportError(platform::wideToAnsi(text)); }

void T7_reportNoClass(const std::string& className) {
  T7_reportError("Class \"" + className + "\" does not exist.");
}

void T7_reportNoAssoc(const std::string& className, const std::string& role) {
  T7_reportError("Association \"" + role + "\" starting from class \"" + className + "\" does not exist.");
}

void T7_raiseVarException() { throw T7_Var_2_Exception(); }

void T7_assert(bool holds, const char* assumption) {
  if (!holds) throw T7_InternalError(assumption);
}

}  // namespace t7
