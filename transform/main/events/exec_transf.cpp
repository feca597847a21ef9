/*
 * Runs the main.dll procedure whose name, after the prefix T7_Func_, stands in the info of the
 * first ExecTransfEvent; without an event or a name it shows a message instead.
 */
#include "events/exec_transf.h"

#include "entry/tool_names.h"
#include "t7/call_by_name.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" void T7_Func_ExecTransf() {
  T7_Var_2 event(nm(cls::ExecTransfEvent));
  std::string procedure;
  if (!event.setFirstToRoot(nm(cls::ExecTransfEvent))) goto NoEvent;
  procedure = event.getAttrString(nm(attr::Event_info));
  if (procedure.empty()) goto NoProcedure;
  // The procedure runs while its event still exists.
  T7_Func_executeVoidFunction("main.dll", "T7_Func_" + procedure);
  goto DeleteEvent;
NoEvent:
  T7_Func_showMsg("ExecTransf Error, NoEventError.");
  goto DeleteEvent;
NoProcedure:
  T7_Func_showMsg("ExecTransf Error, UnknownTransformationError.");
DeleteEvent:
  // Looked up afresh, since the path that found no event ends here too.
  if (event.setFirstToRoot(nm(cls::ExecTransfEvent))) event.deleteObj();
}
