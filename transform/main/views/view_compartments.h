#pragma once
// The compartments a view styles: for each of the view's compartment views, every compartment
// of that compartment view's type.
#include <functional>

#include "t7/var.h"

namespace t7main {

// The visit answers false to pass over the rest of that type's compartments. A compartment view
// without a type, or a type without compartments, is passed over.
void forEachViewCompartment(
    const t7::T7_Var_2& view,
    const std::function<bool(t7::T7_Var_2& compartView, const t7::T7_Var_2& type, t7::T7_Var_2& compartment)>& visit);

}  // namespace t7main
