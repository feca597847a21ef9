#pragma once
// Finding a procedure called by name, and the barrier around its call.
#include <exception>
#include <string>

#include "t7/call_by_name.h"

namespace t7 {

enum class SystemErrorReport { Omitted, Shown };

// The entry of the transformation library, or null after "Probably, ..." was shown (preceded,
// when asked, by the system's text of the failure). An entry that the library records with
// another shape is not found.
void* findProcedure(const std::string& libraryFile, const std::string& entryName, ProcedureShape shape,
                    SystemErrorReport systemError);

// Reports in a box and the trace that the procedure was ended by the exception.
void reportStoppedProcedure(const std::string& entryName, std::exception_ptr error);

// The call's result, or the failure value after an exception it let out was reported.
template <typename Result, typename Call>
Result callBehindBarrier(const std::string& entryName, Result failure, Call call) {
  try {
    return call();
  } catch (...) {
    reportStoppedProcedure(entryName, std::current_exception());
    return failure;
  }
}

template <typename Call>
void callBehindBarrier(const std::string& entryName, Call call) {
  try {
    call();
  } catch (...) {
    reportStoppedProcedure(entryName, std::current_exception());
  }
}

}  // namespace t7
