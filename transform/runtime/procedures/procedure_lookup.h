#pragma once
// Finding a procedure called by name.
#include <string>

#include "t7/call_by_name.h"

namespace t7 {

enum class SystemErrorReport { Omitted, Shown };

// The entry of the transformation library, or null after "Probably, ..." was shown (preceded,
// when asked, by the system's text of why the library did not load; a missing entry is named by
// the message alone). An entry that the library records with another shape is not found.
void* findProcedure(const std::string& libraryFile, const std::string& entryName, ProcedureShape shape,
                    SystemErrorReport systemError);

}  // namespace t7
