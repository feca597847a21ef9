#include "procedures/procedure_lookup.h"
#include "t7/call_by_name.h"

// An exception of the called procedure passes through unchanged and ends the whole call, as
// one raised in the caller's own code would; the library's entry reports it.

namespace {

// The procedure of that shape, or null after what is missing was reported.
template <typename Procedure>
Procedure procedureNamed(const std::string& libraryFile, const std::string& entryName,
                         t7::SystemErrorReport systemError = t7::SystemErrorReport::Omitted) {
  return reinterpret_cast<Procedure>(
      t7::findProcedure(libraryFile, entryName, t7::shapeOf<Procedure>(), systemError));
}

}  // namespace

extern "C" {

bool T7_Func_executePointerProcedure(const std::string& libraryFile, const std::string& entryName, t7::T7_Var_2& v) {
  const auto procedure = procedureNamed<t7::T7PointerProcedure>(libraryFile, entryName);
  if (procedure == nullptr) return false;
  procedure(v);
  return true;
}

bool T7_Func_executeValidationPointerProcedure(const std::string& libraryFile, const std::string& entryName,
                                               t7::T7_Var_2& v) {
  const auto procedure = procedureNamed<t7::T7ValidationPointerProcedure>(libraryFile, entryName);
  return procedure != nullptr && procedure(v);
}

std::string T7_Func_executePointerProcedureReturningString(const std::string& libraryFile,
                                                           const std::string& entryName, t7::T7_Var_2& v) {
  const auto procedure = procedureNamed<t7::T7PointerProcedureReturningString>(libraryFile, entryName);
  if (procedure == nullptr) return {};
  return procedure(v);
}

void T7_Func_executeVoidFunction(const std::string& libraryFile, const std::string& entryName) {
  const auto procedure = procedureNamed<t7::T7VoidFunction>(libraryFile, entryName, t7::SystemErrorReport::Shown);
  if (procedure != nullptr) procedure();
}

}  // extern "C"
