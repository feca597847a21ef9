#pragma once
// The package lists of a class-diagram tool. Every package has a package diagram (of the
// diagram type "packageDgr"), drawn as a "PackageDgr" node in the diagram of the package around
// it; class diagrams hang in a package as "ClassDgr" nodes. A package is named by the names of
// the packages around it and its own, joined by "::". Lists are items each followed by "$".
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The qualified name of every named package, once per package diagram; the compartment being
// filled is not read, and nothing is changed.
T7_EXPORT std::string T7_Func_package_names(t7::T7_Var_2 compartment);
// The classes of the package that the active element's "Package" field names: the package of
// that qualified name, else the first of that simple name; nested packages are not listed.
T7_EXPORT std::string T7_Func_package_class_name(t7::T7_Var_2 compartment);
// The classes of the package whose node is given and of every package nested in it.
T7_EXPORT std::string T7_Func_get_package_names(t7::T7_Var_2 element);
// The qualified name of the package in whose diagram the element is drawn; empty when none.
T7_EXPORT std::string T7_Func_get_parent_package_names(t7::T7_Var_2 element);
// The segment of a qualified name before the first empty one: C for A::B::C, A for A::::C.
T7_EXPORT std::string T7_Func_get_last_package(std::string str);
// Empties the class field beside a package field when the package changes: named as the
// package field's field-entered procedure, with the package compartment.
T7_EXPORT void T7_Func_clear_class_field(t7::T7_Var_2 compartment);

}  // extern "C"
