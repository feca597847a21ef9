#pragma once
// The generalization and subclass-of lines are one type under two ids: both make and delete
// the domain generalization, share the palette entry "SubclassOf" and a pop-up menu named
// "subclassOf".
#include <string>

#include "t7/var.h"

namespace t7const {

t7::T7_Var_2 createSubclassLineType(const std::string& id, const t7::T7_Var_2& graphDiagramType,
                                    const t7::T7_Var_2& palette);

}  // namespace t7const
