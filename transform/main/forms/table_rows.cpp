#include "forms/table_rows.h"

#include "entry/tool_names.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_set_row_deleted() {
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 table(nm(cls::D_VTable));
  T7_Var_2 row(nm(cls::D_VTableRow));
  if (!table.setFirstByRelation(event, nm(role::D_Event_source)) ||
      !row.setFirstByRelation(table, nm(role::D_VTable_selectedRow))) {
    T7_Func_showMsg("Error in set_row_deleted");
    return;
  }
  row.setAttrBool(nm(attr::D_VTableRow_deleted), true);
}

}  // extern "C"
