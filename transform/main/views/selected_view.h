#pragma once
// The view that the Define Views dialog's list "allViews" has selected, found by its caption.
#include "t7/var.h"

namespace t7main {

// The first view, in the walk over the class, whose caption is the selected item's value; null
// without the list, a selection or such a view.
t7::T7_Var_2 selectedView();

}  // namespace t7main
