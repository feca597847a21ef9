#pragma once
// Lookups through which the stereotype procedures find their way: fields of a stereotype
// element by compartment type id, base types by their stereotype base name, a base's
// stereotype compartment type and a stereotype by its name. Nothing found is no error.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The value of the compartment's element's compartment, or direct sub-compartment, of that
// type id; empty when none.
T7_EXPORT std::string T7_Func_getFieldValue(t7::T7_Var_2 compartment, std::string field);
// The element's compartment, or a direct sub-compartment of one, of that type id.
T7_EXPORT t7::T7_Var_2 T7_Func_getCompartmentByTypeId(t7::T7_Var_2 element, std::string typeId);
// The compartment's first direct sub-compartment of that type id.
T7_EXPORT t7::T7_Var_2 T7_Func_getSubCompartmentByTypeId(t7::T7_Var_2 compartment, std::string typeId);
T7_EXPORT t7::T7_Var_2 T7_Func_getElemTypeByNameForStBase(std::string baseName);
// The element type's first direct compartment type of that stereotype base name.
T7_EXPORT t7::T7_Var_2 T7_Func_getCompartTypeByNameForStBase(t7::T7_Var_2 elemType, std::string baseName);
// A compartment type's first stereotype sub-compartment type, an element type's first
// stereotype compartment type; none for nothing.
T7_EXPORT t7::T7_Var_2 T7_Func_getStereotypeCompartment(t7::T7_Var_2 type);
T7_EXPORT t7::T7_Var_2 T7_Func_getChoiceItemByName(t7::T7_Var_2 compartType, std::string name);

}  // extern "C"
