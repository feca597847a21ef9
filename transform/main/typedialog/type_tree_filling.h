#pragma once
// The element-type dialog's tree: a root node for the edited element type and, nested as the
// types are, a node per compartment and sub-compartment type, each tied to its type by
// typeWithMapping.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Fills the new, still hidden tree for the element's type; returns the tree. An element
// without type leaves the root node "NewElement" alone, tied to what add_elemType answers.
T7_EXPORT t7::T7_Var_2 T7_Func_fill_tree(t7::T7_Var_2 tree, t7::T7_Var_2 element);
// A top-level node for a tree already shown: the dialog engine adds it when its command runs.
T7_EXPORT void T7_Func_add_rootNode2(t7::T7_Var_2 tree, std::string name);

}  // extern "C"
