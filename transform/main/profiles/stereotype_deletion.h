#pragma once
// A stereotype deleted with what hangs on it: the compartments showing it lose their value, its
// tag types go with their compartments and styles, its styles go. The figures of a profile
// diagram name the procedures that delete the stereotype they stand for, then the figure itself
// (an edge stereotype: its line and both boxes); they may be bound as the figures' own deletion.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Nothing for none.
T7_EXPORT void T7_Func_deleteStereotypeStuff(t7::T7_Var_2 ci);
// The element stereotype that the figure's "Base type" and "Stereotype name" name.
T7_EXPORT void T7_Func_deleteElementStereotype(t7::T7_Var_2 el);
T7_EXPORT void T7_Func_deleteNodeStereotype(t7::T7_Var_2 n);
T7_EXPORT void T7_Func_deleteEdgeStereotype(t7::T7_Var_2 e);
// By "Base element type", "Base compartment type" and "Stereotype name".
T7_EXPORT void T7_Func_deleteCompStereotype(t7::T7_Var_2 n);

}  // extern "C"
