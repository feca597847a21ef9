#pragma once
// The nodes of the element-type dialog's type tree. Making a node also binds the tree's select
// and move handlers, one of each however many nodes are made; no command is queued.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A node below the parent given.
T7_EXPORT t7::T7_Var_2 T7_Func_add_Tree_Node(t7::T7_Var_2 parent);
// A node below the tree's selected node, without parent when none is selected.
T7_EXPORT t7::T7_Var_2 T7_Func_add_Node();

}  // extern "C"
