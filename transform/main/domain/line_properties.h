#pragma once
// The "Line Properties" dialog of a line on a diagram type's diagram: the line type that the line
// defines, with its name and procedure names in nine labelled fields, its compartments and its
// pop-up menu in two tables. OK writes the dialog into the tool definition, making the line type
// when the line has none yet; Cancel closes it.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_l2Click_LineProperties(t7::T7_Var_2& line);
T7_EXPORT void T7_Func_newLine_Box_diagramType(t7::T7_Var_2& line);
// "Click" handler of OK. The whole dialog is read and checked before the tool definition
// changes: a dialog that does not read is reported and stays open.
T7_EXPORT void T7_Func_newLine_ok_BoxProperies();

}  // extern "C"
