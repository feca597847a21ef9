#pragma once
// The role names and cardinalities of a domain association or composition line: four
// numbered compartment types, each with a compartment style of its own that places its label
// near one end of the line and belongs to no element style.
#include "t7/var.h"

namespace t7const {

void addRoleCompartments(const t7::T7_Var_2& edgeType);

}  // namespace t7const
