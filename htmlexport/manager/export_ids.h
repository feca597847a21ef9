#pragma once
// The roles of the tool metamodel that lead from an element to the diagram its box opens,
// bound besides the editor host's identifiers.
#include <cstdint>

namespace pexo {

// Resolves the roles `child_` and `target` of `Element`; a missing one is reported as the
// host's binder reports its names, and leads nowhere.
void BindExportIds();

// The element's partner over `child_`, else over `target`; 0 when it has neither.
int32_t DiagramOfElement(int32_t element);

}  // namespace pexo
