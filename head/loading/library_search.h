#pragma once
// Finding libraries by file name in the tool folder and the runtime folder, and calling their
// entries without letting an exception of theirs pass.
#include <string_view>

namespace head::detail {

// The library from the tool folder, else from the runtime folder; null when neither has it.
// Names from project data or callers are loaded only as a plain file name (no folder part), so
// that they can never reach outside the two folders; any other name is refused with a message.
void* loadFromToolOrRuntimeFolder(std::string_view fileName);
void* loadFromRuntimeFolder(std::string_view fileName);

// Calls the entry (no arguments, no result). False when the entry is missing. An exception
// that leaves the entry is reported; the call then counts as made.
bool callEntry(void* library, const char* entryName);

}  // namespace head::detail
