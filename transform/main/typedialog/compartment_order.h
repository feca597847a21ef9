#pragma once
// The compartment order of an element type is the order of its compartType links, and that of
// a compartment type's sub-compartment types the order of its subCompartType links. Closing the
// element-type dialog, and moving a node of its tree, write the tree's order back into these
// links and give the active element one compartment per top-level compartment type.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The whole tree is checked before the first link is dropped: a node without type, a top-level
// type without style, a compartment of the element without type or a type below itself is
// reported and nothing changes. Without an active element only the links are written.
T7_EXPORT void T7_Func_make_compartType_order();
// The sub-compartment types of the node's type take the order of the node's children, down to
// the last level; checked first in the same way.
T7_EXPORT void T7_Func_make_subCompartment_order(t7::T7_Var_2 treeNode);

}  // extern "C"
