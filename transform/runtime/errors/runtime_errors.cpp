/*
 * Brings errors to the user and the log: the reporting functions build their text and end in
 * T7_reportError, which shows it and then logs it marked with "!!!". T7_reportEscaped does this
 * for an exception caught elsewhere, choosing the text by its type.
 */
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

// The pointer must hold an exception, since rethrowing a null one is undefined.
void T7_reportEscaped(std::exception_ptr escaped) {
  try {
    std::rethrow_exception(escaped);
  } catch (const T7_Var_2_Exception& thrown) {
    // An exception without a message ends quietly, with neither a box nor a log entry.
    if (!thrown.message().empty()) T7_reportError(thrown.message());
  } catch (const T7_Var_2_Exception* thrown) {
    // An exception thrown as a pointer is owned here, so its text is copied before the delete.
    const std::string text = thrown->message();
    delete thrown;
    T7_reportError(text);
  } catch (const std::exception& thrown) {
    T7_reportError(std::string(thrown.what()));
  } catch (...) {
    T7_reportError(std::string("Unknown exception in the transformation."));
  }
}

}  // namespace t7
