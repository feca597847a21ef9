#pragma once
// The diagnostic boxes of commands and events: a caption, the object's class and its info.
#include <string>

#include "t7/var.h"

namespace t7main {

// "<caption><class>", followed by "\ninfo = <info>" when the info is not empty.
void showClassAndInfo(const std::string& caption, const t7::T7_Var_2& object, const std::string& infoAttr);

}  // namespace t7main
