#pragma once
// Consistency of a tool-metamodel table: what must hold before a builder can create it in a
// repository without refusals, and before the engines can rely on what they find there.

#include "tool_metamodel/table.h"

#include <string>
#include <vector>

namespace toolmm {

// Every problem found, one readable line each, in table order; empty when the table is sound.
// Checked: unique packages and classes; declared packages; known super classes listed before
// their subclasses; no generalisation cycle; attributes and roles on known classes, none twice
// on a class counting inherited ones (a role marked "hides" replaces an inherited one, and must
// have one to replace); one base type and cardinality per attribute name; a composition's part
// has at most one whole.
std::vector<std::string> findProblems(const Table& table);

}  // namespace toolmm
