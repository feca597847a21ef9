#pragma once
// The builders out of which every dialog of the library is assembled: each creates one dialog
// object with fixed values, links it into the container given (last among its components) and
// returns it. Objects of one kind share one id; a caller that must find one of several sets the
// id itself. A null container leaves the new object unlinked, after the runtime's message.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A free-standing form.
T7_EXPORT t7::T7_Var_2 T7_Func_add_Form(std::string caption);
T7_EXPORT t7::T7_Var_2 T7_Func_add_HorizontalBox(t7::T7_Var_2 container);
T7_EXPORT t7::T7_Var_2 T7_Func_add_VerticalBox(t7::T7_Var_2 container);
// The text is not used: the id is always "TabContainer".
T7_EXPORT t7::T7_Var_2 T7_Func_add_TabContainer(t7::T7_Var_2 container, std::string unused);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Tab(t7::T7_Var_2 tabContainer, std::string caption);
T7_EXPORT void T7_Func_add_Tab_Component(t7::T7_Var_2 tab, t7::T7_Var_2 component);
// Free-standing table types, the container is not used; add_Table puts the table in its place.
T7_EXPORT t7::T7_Var_2 T7_Func_add_TableType(t7::T7_Var_2 unused);
T7_EXPORT t7::T7_Var_2 T7_Func_add_TableType_without_buttons(t7::T7_Var_2 unused);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Table(t7::T7_Var_2 tableType, t7::T7_Var_2 container);
// A text column, last on the table type, with its own text box.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_TextBox(t7::T7_Var_2 tableType, std::string caption);
T7_EXPORT t7::T7_Var_2 T7_Func_add_Tree(t7::T7_Var_2 container);
T7_EXPORT t7::T7_Var_2 T7_Func_add_TreeNode(t7::T7_Var_2 tree, std::string text);
// The button records the procedure name only; its click is bound by the caller.
T7_EXPORT t7::T7_Var_2 T7_Func_add_Button(t7::T7_Var_2 container, std::string caption, std::string procedureName);

// The element-type dialog's tree and first tab, found by their ids in the active dialog's
// form; null when the form has another shape. No form at all is reported.
T7_EXPORT t7::T7_Var_2 T7_Func_get_tree();
T7_EXPORT t7::T7_Var_2 T7_Func_get_tab();

}  // extern "C"

namespace t7main {

// A modal form that closes through its buttons, its rows stacked from the top and left-aligned.
t7::T7_Var_2 newButtonClosedForm(const std::string& caption);
// A new left-aligned column, last on the table type; the caller gives it its cell component.
t7::T7_Var_2 newTableColumn(t7::T7_Var_2& tableType, const std::string& caption, bool editable);
// A new button, last in the box, whose click runs the procedure of main.
t7::T7_Var_2 newDialogButton(t7::T7_Var_2& box, const std::string& caption, const std::string& clickProcedure);
// The text box shows the text at once, as a field whose typed value was refused shows the kept one.
void showFieldText(t7::T7_Var_2& field, const std::string& text);

}  // namespace t7main
