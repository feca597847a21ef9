#pragma once
// The style links of stereotype elements and their compartments: a link changes only once the
// new style is known, so that nothing is left without a style on the way.
#include <string>

#include "t7/var.h"
#include "tool_metamodel/names.h"

namespace t7main {

// The first partner of the object along the role, as a cursor of the class; null when none.
t7::T7_Var_2 firstPartnerOf(const t7::T7_Var_2& object, const toolmm::Name& role, const toolmm::Name& partnerClass);

// Links the holder to the style in place of its current one. The current link stays when the
// new one cannot be made, which the trace notes.
void relinkStyle(t7::T7_Var_2& holder, const t7::T7_Var_2& style, const toolmm::Name& role,
                 const toolmm::Name& styleClass);

}  // namespace t7main
