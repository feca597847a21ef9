#pragma once
// The traced procedures that link two objects when neither is null: their header at the given
// line, then "pointer <a> != null else End", "pointer <b> != null else End", "addLink
// <a>.<role>.<b>" with its check, "label End" and "end" on the lines that follow it.
#include <cstdint>
#include <string>

#include "t7/var.h"

namespace t7main {

struct TracedLinkEnd {
  std::string name;
  t7::T7_Var_2& cursor;
};

void tracedLinkIfBoth(const std::string& procedure, int32_t headerLine, TracedLinkEnd from, TracedLinkEnd to,
                      const std::string& role);

}  // namespace t7main
