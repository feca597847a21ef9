#pragma once
// Questions about the object of a cursor variable; exported under their T7 names. A null
// cursor reads as object 0, for which the repository answers type 0 and an empty name.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The type of the current object is the class or one of its descendants.
T7_EXPORT bool T7_Func_is_instance_of_descendant(const t7::T7_Var_2& v, const std::string& className);
// The full name of the type of the current object; empty when there is none.
T7_EXPORT std::string T7_Func_getCurrObjClassName(const t7::T7_Var_2& v);
// The current object's identifier as decimal text, "0" for a null cursor.
T7_EXPORT std::string T7_Func_getObjectID(const t7::T7_Var_2& v);

}  // extern "C"
