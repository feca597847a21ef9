#pragma once
// An association line holds its two role fields as compartments of the same type id, told
// apart by the property tab ("Start" or "End") on which the type's row is shown.
#include <string>

#include "t7/var.h"

namespace t7main {

// The caption of the tab of the compartment type's first row; false without row or tab.
bool readTabCaption(const t7::T7_Var_2& compartType, std::string& caption);

}  // namespace t7main
