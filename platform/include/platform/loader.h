#pragma once
// Libraries loaded by file name. They are never unloaded. A missing library or entry gives a
// null answer without any message. A bare file name first answers the library of that name
// that is already loaded, then is searched for in the runtime folder only. Every library is
// loaded with RTLD_LOCAL, so a transformation library keeps its own copy of the runtime.
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// "main.dll" -> "main.so", "\\Tools\\A\\const.dll" -> "/Tools/A/const.so".
VL_PLATFORM_API std::string moduleFileName(std::string_view originalName);

// A path (absolute, or relative with a "/") is loaded as it is; a bare name as said above.
// The original's names are accepted and mapped through moduleFileName.
VL_PLATFORM_API void* loadModule(std::string_view fileName);
// The library of that bare name already loaded, or null.
VL_PLATFORM_API void* loadedModule(std::string_view bareName);
VL_PLATFORM_API void* moduleEntry(void* module, const char* entryName);
// The system's text of why the last loadModule or moduleEntry gave null; empty after one that
// answered, or that refused its arguments before asking the system.
VL_PLATFORM_API std::string lastLoaderError();

// The absolute file of the loaded library (or program) that holds the address; empty if none.
VL_PLATFORM_API std::string moduleFileOf(const void* address);

template <typename Function>
Function moduleFunction(void* module, const char* entryName) {
  return reinterpret_cast<Function>(moduleEntry(module, entryName));
}

}  // namespace platform
