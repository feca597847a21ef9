#pragma once
// The types behind the element-type dialog's tree: the element type a box or line of a tool
// definition stands for, and the compartment type made for a node added below another.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Creates nothing: the element's element type, null when it has none. An element that lies in
// no diagram-type diagram of the tool is reported and gets null.
T7_EXPORT t7::T7_Var_2 T7_Func_add_elemType(t7::T7_Var_2 element);
// A compartment type shown by the node, below the type of the node's parent: under a box or
// line type with a compartment on the active element and a style of its own, under a
// compartment type as its sub-compartment type. Another parent type is reported; the type
// then made stays unlinked. A node without parent or a parent without type gets null.
T7_EXPORT t7::T7_Var_2 T7_Func_add_compartType(t7::T7_Var_2 treeNode);
// "NewCompartment" with the default compose and decompose procedures, linked to nothing.
T7_EXPORT t7::T7_Var_2 T7_Func_add_default_compartType();
// The type of the tree's first node without parent; the argument is not consulted.
T7_EXPORT t7::T7_Var_2 T7_Func_get_root_elemType(t7::T7_Var_2 treeNode);
T7_EXPORT bool T7_Func_is_rootNode(t7::T7_Var_2 treeNode);

}  // extern "C"
