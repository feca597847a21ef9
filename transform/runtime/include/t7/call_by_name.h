#pragma once
// Procedures whose names come from tool data, called by name in a transformation library
// ("main.dll" reaches the main library already loaded, and so its own state). Only entries
// named "T7_Func_..." are called, and only in libraries named by a plain file name; whatever
// is missing is reported in a box and gives false or the empty text. An exception the
// procedure lets out stops at the call: it is reported and gives false or the empty text.
// Exported under their T7 names.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

namespace t7 {

// The shapes of procedures called by name. A procedure receives the caller's cursor itself, so
// whatever it does to the cursor's position the caller sees.
using T7PointerProcedure = void (*)(T7_Var_2& v);
using T7ValidationPointerProcedure = bool (*)(T7_Var_2& v);
using T7PointerProcedureReturningString = std::string (*)(T7_Var_2& v);
using T7VoidFunction = void (*)();

}  // namespace t7

extern "C" {

// True when the procedure was found and returned normally.
T7_EXPORT bool T7_Func_executePointerProcedure(const std::string& libraryFile, const std::string& entryName,
                                               t7::T7_Var_2& v);
// What the procedure answered; false when it is missing.
T7_EXPORT bool T7_Func_executeValidationPointerProcedure(const std::string& libraryFile, const std::string& entryName,
                                                         t7::T7_Var_2& v);
// What the procedure answered; empty when it is missing.
T7_EXPORT std::string T7_Func_executePointerProcedureReturningString(const std::string& libraryFile,
                                                                     const std::string& entryName, t7::T7_Var_2& v);
// A missing library or entry is also reported with the system's own text in a box captioned
// "Error".
T7_EXPORT void T7_Func_executeVoidFunction(const std::string& libraryFile, const std::string& entryName);

}  // extern "C"
