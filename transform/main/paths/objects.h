#pragma once
// Small cursor questions that the path walks, the mappings and the edits of lines share.
#include <string>

#include "t7/var.h"

namespace t7main {

// The repository holds an object of the class or of a class below it.
bool hasObjects(const std::string& className);
// The start's object on a cursor of its own, positioned on the class; null for a null start.
t7::T7_Var_2 sameObject(const t7::T7_Var_2& start, const std::string& className);

}  // namespace t7main
