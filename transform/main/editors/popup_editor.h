#pragma once
// The pop-up menus of the target diagram type, edited in a form with the tabs "Diagram" (the
// menu of a right click on the empty diagram) and "Collection" (the menu of a right click on a
// selection), one table each with a row per item: name, procedure, number. Leaving a table or
// deleting a row replaces the items of its menu by one per row not marked deleted, in row order;
// the editor host reads the menus at each right click.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The pop-up item "Add PopUp"; the element is not used. A menu the target type lacks is made.
T7_EXPORT void T7_Func_add_popUp(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_add_diagramPopUpTable(t7::T7_Var_2 tab);
T7_EXPORT void T7_Func_add_collectionPopUpTable(t7::T7_Var_2 tab);
// The table type, its columns "Name", "Transformation" and "Nr", and the table, in the tab.
T7_EXPORT t7::T7_Var_2 T7_Func_add_popUpTableElements(t7::T7_Var_2 tab);
T7_EXPORT void T7_Func_fill_diagramPopUpTable(t7::T7_Var_2 table);
T7_EXPORT void T7_Func_fill_collectionPopUpTable(t7::T7_Var_2 table);
// One row per item, in the menu's link order.
T7_EXPORT void T7_Func_fill_popUp(t7::T7_Var_2 popUpDiagram, t7::T7_Var_2 table);
// "FocusLost" handlers of the tables.
T7_EXPORT void T7_Func_update_diagramPopUpTable();
T7_EXPORT void T7_Func_update_collectionPopUpTable();
// "DeleteButtonClick" handlers: the row is marked deleted, then the menu written.
T7_EXPORT void T7_Func_delete_diagramPopUpTable();
T7_EXPORT void T7_Func_delete_collectionPopUpTable();
// Writes the current event's table into the menu. Every row is read first: a short row or a
// number that is no decimal integer is reported and the menu keeps its items.
T7_EXPORT void T7_Func_popUpTable(t7::T7_Var_2 popUpDiagram);

}  // extern "C"
