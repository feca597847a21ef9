#pragma once
// The "Association" dialog of association and composition lines: the two role names in text
// fields and the two cardinalities in lists. Its Close button applies them to the line and the
// metamodel and closes it.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_association_properties(t7::T7_Var_2& line);
T7_EXPORT void T7_Func_proc_default_cardinality(t7::T7_Var_2& list);
// "Click" handler of Close; the line is the active element.
T7_EXPORT void T7_Func_close_and_add_association();
// A form of the same caption with a name field, which changes nothing, and the attribute table.
T7_EXPORT void T7_Func_add_assoc_properties(t7::T7_Var_2& element);

}  // extern "C"
