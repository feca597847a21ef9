#pragma once
// Natives that forward to the head library's exports of the same name; exported under their
// T7 names. The message, the property dialog and the project name end the runtime session
// before the call and begin a new one after it, so cursors of the caller read as null
// afterwards (the property dialog may have changed the repository); queuing a command keeps
// the session. When the head library or its entry is missing, nothing is called and the
// answer is false, 0 or the empty text.
#include <cstdint>
#include <string>

#include "t7/export.h"

extern "C" {

T7_EXPORT bool T7_Func_VL_Mavo_ShowMessage();
// 1 when the property dialog was called, 0 when it is missing.
T7_EXPORT int32_t T7_Func_VL_Mavo_ShowPropertyDialog();
// Links the newest command object into the command chain.
T7_EXPORT void T7_Func_VL_Mavo_EnqueueCmd();
// A copy of the main window's project name; empty without one.
T7_EXPORT std::string T7_Func_VL_Mavo_GetProjectNameC();

}  // extern "C"

namespace t7 {

// Finds an export of the head library by name; by default in the head library of the running
// program. Tests put stand-ins in its place; null restores the default.
using HeadEntryLookup = void* (*)(const char* entryName);
void setHeadEntryLookup(HeadEntryLookup lookup);

}  // namespace t7
