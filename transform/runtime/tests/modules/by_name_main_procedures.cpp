// The procedures of the main library built for the by-name call tests: one of each shape that
// tool data can name, one that throws, and procedures that call this library's own procedures
// by name through "main.dll". The runtime's session counter tells which copy of the runtime
// runs a procedure.
#include <cstdint>
#include <cstring>
#include <string>

#include "t7/call_by_name.h"
#include "t7/export.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

const std::string kMain = "main.dll";

}  // namespace

extern "C" {

T7_EXPORT int32_t T7Main_currentSession() { return T7_Var_2::currentSession(); }

T7_EXPORT void T7_Func_beginSession() { T7_Var_2::beginSession(); }

T7_EXPORT void T7_Func_moveToNext(T7_Var_2& v) { v.next(); }

T7_EXPORT bool T7_Func_standsOnObject(T7_Var_2& v) { return !v.isNull(); }

// "<session of the library that runs it>:<object of the cursor, 0 for none>".
T7_EXPORT std::string T7_Func_sessionAndObject(T7_Var_2& v) {
  return std::to_string(T7_Var_2::currentSession()) + ":" + std::to_string(v.getCurrentObjID());
}

T7_EXPORT void T7_Func_refuseCursor(T7_Var_2&) { throw new t7::T7_Var_2_Exception("Incompatible types"); }

// Starts a session of this library, positions a cursor of its own on the first object of the
// caller's class and has its own procedures, called by name, read it, move it on and test it:
// "<what T7_Func_sessionAndObject read> <the object the cursor stands on after the move>".
T7_EXPORT std::string T7_Func_stepThroughOwnProcedures(T7_Var_2& v) {
  T7_Func_executeVoidFunction(kMain, "T7_Func_beginSession");
  T7_Var_2 own(v.declaredClass());
  own.setFirstToRoot(v.declaredClass());
  const std::string read = T7_Func_executePointerProcedureReturningString(kMain, "T7_Func_sessionAndObject", own);
  T7_Func_executePointerProcedure(kMain, "T7_Func_moveToNext", own);
  const bool standing = T7_Func_executeValidationPointerProcedure(kMain, "T7_Func_standsOnObject", own);
  return read + " " + (standing ? std::to_string(own.getCurrentObjID()) : "null");
}

// The shapes this library records: those of the procedures that read a cursor; the others are
// not recorded.
T7_EXPORT int32_t T7_ProcedureShape(const char* entryName) {
  const struct {
    const char* entry;
    t7::ProcedureShape shape;
  } recorded[] = {
      {"T7_Func_moveToNext", t7::shapeOf<decltype(&T7_Func_moveToNext)>()},
      {"T7_Func_standsOnObject", t7::shapeOf<decltype(&T7_Func_standsOnObject)>()},
      {"T7_Func_sessionAndObject", t7::shapeOf<decltype(&T7_Func_sessionAndObject)>()},
  };
  for (const auto& each : recorded) {
    if (std::strcmp(each.entry, entryName) == 0) return static_cast<int32_t>(each.shape);
  }
  return t7::kUnrecordedShape;
}

// Whether the call of this library's throwing procedure came back normally (it must not).
T7_EXPORT bool T7_Func_callRefusingProcedure(T7_Var_2& v) {
  return T7_Func_executePointerProcedure(kMain, "T7_Func_refuseCursor", v);
}

}  // extern "C"
