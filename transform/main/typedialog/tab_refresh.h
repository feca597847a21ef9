#pragma once
// The element-type dialog's tabs follow the tree: the tab shown is rebuilt for the type of the
// node selected, with the first tab, whose caption names the kind of type, when another tab is
// shown; "DeleteChild" is offered for compartment types only.
#include "t7/export.h"

extern "C" {

// The tree's selection changed: nothing to do for the first selection or the same node again.
// The handled event goes on every path.
T7_EXPORT void T7_Func_selected_treeNode_change();
// Rebuilds the tab just switched to, else the active tab, for the selected node, and queues
// its refresh; any tab but the dialog's four is reported.
T7_EXPORT void T7_Func_refresh_tab();

}  // extern "C"
