#pragma once
// The "Diagram Properties" dialog of a diagram type, opened for a box of the specification
// diagram that stands for it: the type's name, layout, colour and zooms, its palette entry and
// its event handlers. Every field writes its edit back when it loses the focus.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Queues the modal dialog for the active element, then its deletion; a message and no dialog
// when the element stands for no diagram type or its type has no seed type. Run from a pop-up
// item or a double click, it is handed an element, which it does not need.
T7_EXPORT void T7_Func_generate_graphDiagram_property_diagram(t7::T7_Var_2& ignored);
// A field's text into the diagram type's attribute that the field's id names; a text the
// attribute refuses is shown and the old value kept.
T7_EXPORT void T7_Func_update_graphDiagramType();
// "Close": the open editors and the element are refreshed, then the dialog closes.
T7_EXPORT void T7_Func_ok_specification_properties();

}  // extern "C"
