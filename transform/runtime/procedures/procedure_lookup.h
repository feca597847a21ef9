#pragma once
// Finding a procedure called by name.
#include <string>

namespace t7 {

enum class SystemErrorReport { Omitted, Shown };

// The entry of the transformation library, or null after "Probably, ..." was shown (preceded,
// when asked, by the system's text of the failure).
void* findProcedure(const std::string& libraryFile, const std::string& entryName, SystemErrorReport systemError);

}  // namespace t7
