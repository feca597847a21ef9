#pragma once
// The "Style" form of a diagram type: its name, layout mode and algorithm, background colour
// and zooms, each written into the target type and the current diagram as soon as its field
// loses the focus. There is only "Close": what was written stays.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The pop-up item "Diagram Style"; the element is not used.
T7_EXPORT void T7_Func_diagram_style(t7::T7_Var_2& element);
// "FocusLost" of every field: the field's id names the attribute. An integer attribute takes
// only a decimal integer; any other text is reported and nothing is written.
T7_EXPORT void T7_Func_update_target_graphDiagramType();

}  // extern "C"

namespace t7main {

// A modal form with the editors' common look, shown once the call has returned and deleted
// after it closes; the caller adds its rows before the button box.
t7::T7_Var_2 newEditorForm(const std::string& id, int32_t minimumWidth, int32_t minimumHeight);
// The box with the "Close" button, last on the form, the form's default button.
void addCloseButton(t7::T7_Var_2& form);
void showAndDelete(t7::T7_Var_2& form);

}  // namespace t7main
