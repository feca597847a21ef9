#pragma once
// How the runtime reports what goes wrong while a transformation runs: a plain box with the
// text and a "!!! " line in the statement trace, after which the transformation goes on; or
// T7_Var_2_Exception, which ends the transformation call at the library entry.
#include <stdexcept>
#include <exception>
#include <string>

#include "platform/wide_string.h"

namespace t7 {

// Thrown by value with an empty text after a fatal use of a null variable was reported, and
// allocated and thrown by pointer, carrying its text, for the incompatible-type errors; a
// catcher by type takes the pointer and frees it.
class T7_Var_2_Exception {
 public:
  explicit T7_Var_2_Exception(std::string message = {}) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A broken assumption of the runtime's own code (a state operation its dispatch never calls,
// a position that does not hold the object just positioned on).
class T7_InternalError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

void T7_reportError(const std::string& text);
void T7_reportError(std::u16string_view text);
// An exception that left a transformation, reported as T7_reportError does. A null use was
// already shown where it arose (its exception carries no text) and is passed over.
void T7_reportEscaped(std::exception_ptr escaped);
void T7_reportNoClass(const std::string& className);
void T7_reportNoAssoc(const std::string& className, const std::string& role);
[[noreturn]] void T7_raiseVarException();
// Throws T7_InternalError with the text of the broken assumption when it does not hold.
void T7_assert(bool holds, const char* assumption);

// The runtime's fixed message texts.
inline constexpr const char* kUnexistingObjectMessage = "Attempt to use unexisting object";
inline constexpr const char* kAssignmentFailedMessage = "Assignment Failed.";
inline constexpr const char* kExitLine = "\nProgramm will now exit !";

}  // namespace t7
