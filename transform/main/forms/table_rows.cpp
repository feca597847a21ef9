/*
 * Flags a table's selected row as deleted, reached from the current dialog event through its
 * source table; the row object itself stays linked.
 */
#include "forms/table_rows.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_set_row_deleted() {
  auto trace = TracedProcedure::procedure("set_row_deleted");
  trace.step(1, "take the dialog event");
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 table(nm(cls::D_VTable));
  T7_Var_2 row(nm(cls::D_VTableRow));
  trace.step(2, "take the table that raised it");
  trace.step(3, "take the table's selected row");
  // The row lookup runs only once the table is found; either failure shows the same message and
  // changes no row.
  if (!table.setFirstByRelation(event, nm(role::D_Event_source)) ||
      !row.setFirstByRelation(table, nm(role::D_VTable_selectedRow))) {
    T7_Func_showMsg("Error in set_row_deleted");
    return;
  }
  trace.step(4, "mark the row deleted");
  row.setAttrBool(nm(attr::D_VTableRow_deleted), true);
}

}  // extern "C"
