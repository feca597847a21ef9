/*
 * Looks up an exported procedure's shape by binary search in the generated table. The search
 * compares with strcmp, so the table must be sorted in that same byte order, and entryName must
 * not be null.
 */
#include "entry/procedure_shapes.h"

#include <algorithm>
#include <cstring>

using t7main::kProcedureShapeCount;
using t7main::kProcedureShapes;
using t7main::ProcedureShapeEntry;

extern "C" int32_t T7_ProcedureShape(const char* entryName) {
  const ProcedureShapeEntry* end = kProcedureShapes + kProcedureShapeCount;
  const ProcedureShapeEntry* found = std::lower_bound(
      kProcedureShapes, end, entryName,
      [](const ProcedureShapeEntry& entry, const char* name) { return std::strcmp(entry.entry, name) < 0; });
  // lower_bound gives the first name not less than the one sought, which may be a different name,
  // or end, which must not be dereferenced.
  if (found == end || std::strcmp(found->entry, entryName) != 0) return t7::kUnrecordedShape;
  return static_cast<int32_t>(found->shape);
}
