// A tool bar button runs its tool's procedure, which takes no argument.
#include "entry/tool_names.h"
#include "events/click_events.h"
#include "t7/call_by_name.h"

using namespace t7main;
using t7::T7_Var_2;

// Goes from the event to its tool, runs the named procedure and only then deletes the event, so
// the procedure can still find it. An event with no tool or procedure name is just deleted.
extern "C" void T7_Func_ToolSelect() {
  T7_Var_2 event(nm(cls::ToolSelectEvent));
  T7_Var_2 tool(nm(cls::Tool));
  std::string procedure;
  if (!event.setFirstToRoot(nm(cls::ToolSelectEvent))) return;
  if (!tool.setFirstByRelation(event, nm(role::ToolSelectEvent_tool))) goto DeleteEvent;
  procedure = tool.getAttrString(nm(attr::Tool_procedure_name));
  if (!procedure.empty()) T7_Func_executeVoidFunction("main.dll", "T7_Func_" + procedure);
DeleteEvent:
  event.deleteObj();
}
