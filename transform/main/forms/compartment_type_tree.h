#pragma once
// The element-type dialog's tree of the edited element type and its compartment types, nested
// as the types nest; each node is tied to its type by treeNode.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The root, "NewElement", tied to the tree; the caller gives it the element type's caption.
T7_EXPORT t7::T7_Var_2 T7_Func_add_rootNode(t7::T7_Var_2 tree);
// The type's node below the parent, then its sub-compartment types' nodes below it, depth
// first in link order. A type under several owners gets a node under each; tool data that nests a
// type inside itself is reported once, and the walk stops where the type comes round again.
T7_EXPORT void T7_Func_make_compart_tree(t7::T7_Var_2 compartType, t7::T7_Var_2 parentNode);

}  // extern "C"
