#pragma once
// The property form generated from a type's property description: a form with a tab per
// property tab, a labelled control per property row on the form or its tab, and Close. The
// controls write edits back through handlers bound by name; the caller fills the form from an
// element or compartment and shows it.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The form of an element type or compartment type; null, and nothing made, without a description.
T7_EXPORT t7::T7_Var_2 T7_Func_type__generate_property_diagram(t7::T7_Var_2 presentationType);
// The description of the element's or compartment's type holds a row, directly or in a tab.
T7_EXPORT bool T7_Func_has_not_empty_property_diagram(t7::T7_Var_2 presentationInstance);
T7_EXPORT void T7_Func_add_property_tabs(t7::T7_Var_2 propertyDiagram, t7::T7_Var_2 dForm);
// The rows of a property diagram or tab into its form or tab, with the container's height group.
T7_EXPORT void T7_Func_add_property_rows(t7::T7_Var_2 propertyOwner, t7::T7_Var_2 dContainer);
// Close, the form's default button; the description is not read.
T7_EXPORT void T7_Func_add_ok_and_cancel_buttons(t7::T7_Var_2 presentationType, t7::T7_Var_2 propertyDiagram,
                                                 t7::T7_Var_2 dForm);
// The form that holds the component focuses it first; every marked row adds its component.
T7_EXPORT void T7_Func_set_as_first_respondent(t7::T7_Var_2 valueComponent);
T7_EXPORT void T7_Func_set_as_first_respondent_helper(t7::T7_Var_2 valueComponent, t7::T7_Var_2 dContainer);
T7_EXPORT void T7_Func_add_event_handlers(t7::T7_Var_2 propertyOwner, t7::T7_Var_2 dContainer);
// A description's own handler binds nothing: a generated form carries only the handlers that
// its builders bind.
T7_EXPORT void T7_Func_add_event_handler(t7::T7_Var_2 propertyEventHandler, t7::T7_Var_2 dContainer);

}  // extern "C"
