#pragma once
// An association line holds its two role fields as compartments of the same type id, told
// apart by the property tab ("Start" or "End") on which the type's row is shown.
#include <functional>
#include <string>

#include "t7/var.h"

namespace t7main {

// The caption of the tab of the compartment type's first row; false without row or tab.
bool readTabCaption(const t7::T7_Var_2& compartType, std::string& caption);
// Visits the element type's "Stereotype" compartment types shown on the "Start" or "End" tab,
// in link order: the stereotypes of the association's two ends. One shown on no tab ends the
// walk with the message "Error in <procedure>".
void forEachRoleStereotypeType(const t7::T7_Var_2& elemType, const std::string& procedure,
                               const std::function<void(const t7::T7_Var_2& compartType)>& visit);

}  // namespace t7main
