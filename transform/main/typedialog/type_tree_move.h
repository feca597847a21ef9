#pragma once
// A node dragged in the element-type dialog's tree carried over into the tool definition: the
// moved compartment type leaves its old parent type for its new one, and the active element
// loses or gains the compartment that shows it.
#include "t7/export.h"

extern "C" {

// The "TreeNodeMove" handler. A drop at the top level is undone before anything changes: the
// node goes back to its old place and the tree is refreshed. So is a drop that would put a type
// below itself, beside a node of the same type or below a second compartment type, with a
// message saying so. The other nodes of a type shown at several places follow the drop. The
// compartment types' order is then rebuilt from the tree and the event deleted, also after a
// reported failure.
T7_EXPORT void T7_Func_tree_node_change();

}  // extern "C"
