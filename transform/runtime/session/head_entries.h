#pragma once
// The head library's exports as the host functions call them.
namespace t7 {

// The export of that name in the head library, null when it is missing.
void* findHeadEntry(const char* entryName);

template <typename Function>
Function headEntry(const char* entryName) {
  return reinterpret_cast<Function>(findHeadEntry(entryName));
}

}  // namespace t7
