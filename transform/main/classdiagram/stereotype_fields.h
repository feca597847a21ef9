#pragma once
// The fields of an element that defines a stereotype, found by their compartment types' ids:
// "Base type" (for a compartment stereotype with "Base element type" and "Base compartment
// type" below it), "Stereotype name" and "Tags". Tool data may lack any of them, and an element
// may be missing: the callers then change nothing and give the empty result.
#include <string>

#include "t7/var.h"

namespace t7main {

// The element's top field of that id; null when it has none or the element is null.
t7::T7_Var_2 stereotypeField(const t7::T7_Var_2& element, const std::string& id);
// The direct sub-field of that id below the element's "Base type"; null when either is missing.
t7::T7_Var_2 baseSubField(const t7::T7_Var_2& element, const std::string& id);
// The input of the field; false when the field is null.
bool readInput(const t7::T7_Var_2& field, std::string& input);

}  // namespace t7main
