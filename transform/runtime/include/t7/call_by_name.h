#pragma once
// Procedures whose names come from tool data, called by name in a transformation library
// ("main.dll" reaches the main library already loaded, and so its own state). Only entries
// named "T7_Func_..." are called, and only in libraries named by a plain file name; whatever
// is missing is reported in a box and gives false or the empty text. A library that records
// the shapes of its procedures (T7_ProcedureShape) is asked first: an entry recorded with
// another shape than the call's is not found. An exception the
// procedure lets out passes through the call unreported and ends the whole transformation call.
// Exported under their T7 names.
#include <cstdint>
#include <string>
#include <type_traits>

#include "t7/export.h"
#include "t7/var.h"

namespace t7 {

// The shapes of procedures called by name. A procedure receives the caller's cursor itself, so
// whatever it does to the cursor's position the caller sees.
using T7PointerProcedure = void (*)(T7_Var_2& v);
using T7ValidationPointerProcedure = bool (*)(T7_Var_2& v);
using T7PointerProcedureReturningString = std::string (*)(T7_Var_2& v);
using T7VoidFunction = void (*)();

// The shape a library records for an export: one of the above, or another that no call by name
// can have. A cursor taken by value counts as taken by reference: either way the procedure gets
// the address of the caller's cursor.
enum class ProcedureShape : int32_t { Other = 0, Pointer = 1, ValidationPointer = 2, PointerReturningString = 3, Void = 4 };

template <typename Procedure>
constexpr ProcedureShape shapeOf() {
  using ByValue = T7_Var_2;
  if constexpr (std::is_same_v<Procedure, T7PointerProcedure> || std::is_same_v<Procedure, void (*)(ByValue)>) {
    return ProcedureShape::Pointer;
  }
  if constexpr (std::is_same_v<Procedure, T7ValidationPointerProcedure> ||
                std::is_same_v<Procedure, bool (*)(ByValue)>) {
    return ProcedureShape::ValidationPointer;
  }
  if constexpr (std::is_same_v<Procedure, T7PointerProcedureReturningString> ||
                std::is_same_v<Procedure, std::string (*)(ByValue)>) {
    return ProcedureShape::PointerReturningString;
  }
  if constexpr (std::is_same_v<Procedure, T7VoidFunction>) return ProcedureShape::Void;
  return ProcedureShape::Other;
}

// What a library's T7_ProcedureShape answers: the recorded shape, or this for an entry it does
// not record.
inline constexpr int32_t kUnrecordedShape = -1;
using ProcedureShapeQuery = int32_t (*)(const char* entryName);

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
