#pragma once
// The shape of every procedure the library exports, which the runtime asks before it calls one
// by name: tool data that names a procedure of another shape finds none.
#include <cstddef>
#include <cstdint>

#include "t7/call_by_name.h"
#include "t7/export.h"

namespace t7main {

struct ProcedureShapeEntry {
  const char* entry;
  t7::ProcedureShape shape;
};

// Generated from the headers at build time, sorted by entry name.
extern const ProcedureShapeEntry kProcedureShapes[];
extern const size_t kProcedureShapeCount;

}  // namespace t7main

extern "C" {

// The recorded shape of the entry, t7::kUnrecordedShape for one the headers do not declare.
T7_EXPORT int32_t T7_ProcedureShape(const char* entryName);

}  // extern "C"
