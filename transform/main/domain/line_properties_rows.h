#pragma once
// The shape of the Line Properties dialog that its builder and its reader share.
#include <cstdint>

#include "t7/var.h"

namespace t7main {

// A field row: its caption and the line type's attribute it shows.
struct LineField {
  const char* caption;
  const char* attribute;
  int32_t rowAlignment;
};

inline constexpr int kLineFieldCount = 9;
// "Initial" and "Update Procedure Name" both show procCreateElementDomain.
inline constexpr int kInitialProcedureRow = 1;
inline constexpr int kUpdateProcedureRow = 3;
extern const LineField kLineFields[kLineFieldCount];

// The diagram type whose diagram holds the line; null when the line's diagram, the element that
// stands for it or that element's diagram type is missing.
t7::T7_Var_2 diagramTypeOfLine(const t7::T7_Var_2& line);

}  // namespace t7main
