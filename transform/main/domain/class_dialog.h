#pragma once
// The "Class" dialog of a class box: its name field renames the metamodel class behind the box
// when it loses the focus, and its table edits the class's attributes. A rename makes a class of
// the new name that takes over everything the old one declared, then deletes the old one.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_add_class_properties(t7::T7_Var_2& element);
// "FocusLost" handler of the name field.
T7_EXPORT void T7_Func_add_new_class();
// The field's id is the class's name, its text the one typed. A name that is taken, or that the
// metamodel refuses, changes nothing.
T7_EXPORT void T7_Func_replace_class(std::string oldName, std::string newName);
// The control that raised the current dialog event; null, with a message, when there is none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_source();

}  // extern "C"
