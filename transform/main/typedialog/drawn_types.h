#pragma once
// Element types defined by drawing them in a tool definition: a box or line drawn on a diagram
// type's diagram, or a line between two diagram-type boxes of the specification diagram, gets
// the type it stands for; a stereotype line makes one type a subtype of another.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The type and a style of its own, copied from the default style; a line's type also gets the
// pair of the types its ends stand for. Checked before anything is made: a failure is reported
// and creates nothing. An element that already stands for a type is left alone.
T7_EXPORT void T7_Func_add_type(t7::T7_Var_2 element);
// The type at the start of the line being drawn gets the one at its end as supertype; the ends
// come from the event, the argument is not read.
T7_EXPORT void T7_Func_create_subtype(t7::T7_Var_2 element);
// Takes back what create_subtype made: the type at the line's start no longer has the one at its
// end as supertype.
T7_EXPORT void T7_Func_delete_subtype(t7::T7_Var_2& line);
// Runs the entry of the test library "test1" of the runtime folder, if there is one. The pop-up
// item hands it the element it was picked on, which it does not read.
T7_EXPORT void T7_Func_kavu_test(t7::T7_Var_2 element);
T7_EXPORT void T7_Func_vl_mavo_enque();

}  // extern "C"

namespace t7main {

// Why a SubType line from the start box to the end box could not stand for a supertype of the
// start's type: it would close a ring of supertypes. Empty when it could.
std::string supertypeRefusal(const t7::T7_Var_2& start, const t7::T7_Var_2& end);

}  // namespace t7main
