#pragma once
// "AddChild" and "DeleteChild" below the element-type dialog's tree. Both change the tool
// definition at once and queue the tree's commands, which the dialog engine runs after them.
#include "t7/export.h"

extern "C" {

// A new compartment type with its node below the selected node, and below every other node of
// the selected node's type; the tab is rebuilt for the selected node, then the new node is
// selected. With nothing selected the three refusals are shown and the node, which can never be
// shown, goes again.
T7_EXPORT void T7_Func_add_Node_Dinamic();
// The selected node's compartment type goes with its sub-compartment types, its styles and
// every compartment of it, and every node of a type that went leaves the tree; the root stays,
// silently.
T7_EXPORT void T7_Func_delete_treeNode();

}  // extern "C"
