#pragma once
// Class boxes edited in the diagram itself: a free default name for a new class, the check of a
// typed name, the metamodel class of a name, and the Attributes lines "<name>:<type>" read into
// the metamodel class and the box's class-diagram model object. Each takes the compartment it
// works on, as compartment types name their procedures.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// "Class", "Class1", ... prefixed by "<namespace>#" inside a box with a "domain_namespace".
T7_EXPORT void T7_Func_unique_default_class_name(t7::T7_Var_2& compartment);
T7_EXPORT bool T7_Func_validate_class_name(t7::T7_Var_2& compartment);
T7_EXPORT void T7_Func_diagramType_update_class_name(t7::T7_Var_2& compartment);
// Lines end at CR LF, LF or CR; a line whose type is none of the four base types is reported
// and skipped. A changed type replaces the global attribute of that name in every class.
T7_EXPORT void T7_Func_diagramType_create_class_attributes(t7::T7_Var_2& compartment);
T7_EXPORT t7::T7_Var_2 T7_Func_get_metaClass_attribute_by_name(t7::T7_Var_2 metaClass, std::string name);
// The class box's domain is made by its dialog when the class is first named.
T7_EXPORT void T7_Func_diagramType_create_class(t7::T7_Var_2& element);

}  // extern "C"
