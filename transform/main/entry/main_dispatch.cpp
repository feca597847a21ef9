// The dispatcher: the first event object's exact class (or, for two rows, its info) picks one
// handler; an event that no row takes leads to the first dialog event instead.
#include <functional>
#include <string>

#include "elements/type_hooks.h"
#include "entry/diagnostics.h"
#include "entry/dispatch.h"
#include "entry/flags.h"
#include "entry/project.h"
#include "entry/tool_names.h"
#include "events/click_events.h"
#include "events/element_events.h"
#include "events/exec_transf.h"
#include "forms/style_dialog_ok.h"
#include "navigation/box_properties_close.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// One rule of the dispatch table. For a Class row, what is a class name given to isTypeOf; for an
// Info row it is the whole info text, compared case-sensitively. A row with an empty action still
// claims its event.
struct DispatchRow {
  enum class Test { Class, Info };
  Test test;
  std::string what;
  std::function<void(const T7_Var_2& event)> action;
};

// Leaving the action out makes a row that accepts the event class and does nothing with it.
DispatchRow onClass(const toolmm::Name& eventClass, std::function<void(const T7_Var_2&)> action = {}) {
  return {DispatchRow::Test::Class, nm(eventClass), std::move(action)};
}

// An info row ignores the event's class, so its place in the table decides which class rows get to
// go first.
DispatchRow onInfo(std::string info, std::function<void(const T7_Var_2&)> action = {}) {
  return {DispatchRow::Test::Info, std::move(info), std::move(action)};
}

// A handler that finds its event itself.
std::function<void(const T7_Var_2&)> run(void (*handler)()) {
  // The lambda holds its own copy of the function pointer, so the row stays usable after this call
  // returns.
  return [handler](const T7_Var_2&) { handler(); };
}

// A handler given a copy of the event cursor.
std::function<void(const T7_Var_2&)> runWithEvent(void (*handler)(T7_Var_2)) {
  return [handler](const T7_Var_2& event) { handler(T7_Var_2(event)); };
}

// The rows are tried from top to bottom and the first match wins, so moving a row can change
// behaviour. For example, an OKStyleDialogEvent whose info is "CancelButtonClick" matches that
// info row first and runs T7_Func_close_BoxProperties, not T7_Func_OKStyleDialogEvent.
const std::vector<DispatchRow>& dispatchRows() {
  // Built at the first call and kept from then on, so the reference returned below stays valid.
  static const std::vector<DispatchRow> rows = {
      onClass(cls::CloseActiveDiagramEvent),
      onClass(cls::PasteGraphClipboardEvent),
      onClass(cls::DeleteCollectionEvent, run(T7_Func_DeleteCollection)),
      onClass(cls::CopyCutCollectionEvent),
      onClass(cls::CopyCollectionEvent),
      onClass(cls::MoveLineStartPointEvent, run(T7_Func_MoveLineStartPoint)),
      onClass(cls::MoveLineEndPointEvent, run(T7_Func_MoveLineEndPoint)),
      onClass(cls::L2ClickEvent, run(T7_Func_L2Click)),
      onClass(cls::LClickEvent),
      onClass(cls::RClickEvent, run(T7_Func_RClick)),
      onClass(cls::NewLineEvent, run(T7_Func_NewLine)),
      onClass(cls::NewBoxEvent, run(T7_Func_NewBox)),
      onClass(cls::NewPinEvent),
      onClass(cls::MicroButtonSelectEvent),
      onClass(cls::PopUpElemSelectEvent, run(T7_Func_PopUpElemSelect)),
      onClass(cls::ToolSelectEvent, run(T7_Func_ToolSelect)),
      onClass(cls::ToolElemSelectEvent),
      onInfo("CancelButtonClick", run(T7_Func_close_BoxProperties)),
      onInfo("OKButtonClick"),
      onClass(cls::ExecTransfEvent, run(T7_Func_ExecTransf)),
      onClass(cls::ChangeParentEvent, run(T7_Func_ChangeParent)),
      onClass(cls::CloseDgrEvent),
      onClass(cls::OKStyleDialogEvent, run(T7_Func_OKStyleDialogEvent)),
      onClass(cls::OkPropertyEvent),
      onClass(cls::CancelPropertyEvent),
      onClass(cls::CreateProjectEvent, runWithEvent(T7_Func_project_created)),
      onClass(cls::OpenProjectEvent, run(T7_Func_project_opened)),
      onClass(cls::KeyDownEvent, runWithEvent(T7_Func_interpet_key_down_event)),
      onClass(cls::OpenDgrEvent, runWithEvent(T7_Func_OpenDgrEvent)),
  };
  return rows;
}

bool holds(const DispatchRow& row, const T7_Var_2& event) {
  if (row.test == DispatchRow::Test::Class) return event.isTypeOf(row.what);
  return event.getAttrString(nm(attr::Event_info)) == row.what;
}

// True when a row took the event.
bool dispatchByRow(const T7_Var_2& event) {
  for (const DispatchRow& row : dispatchRows()) {
    if (!holds(row, event)) continue;
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (row.action) row.action(event);
    // Also reached when the row has no action: such an event counts as taken, which keeps
    // T7_Func_Main from going on to the dialog event. The event is not read again here, because
    // handlers such as T7_Func_OpenDgrEvent delete it.
    return true;
  }
  return false;
}

// A "Click" with a source runs the button's procedure and keeps the dialog event; any other
// dialog event is deleted.
void dispatchDialogEvent(T7_Var_2& dialogEvent, T7_Var_2& button) {
  // Without a dialog event there is nothing to delete, so this skips the Delete label.
  if (!dialogEvent.setFirstToRoot(nm(cls::D_Event))) goto End;
  if (dialogEvent.getAttrString(nm(attr::Event_info)) != "Click") goto Delete;
  // A "Click" that is linked to no source has no button to run and is deleted like the other
  // dialog events.
  if (!button.setFirstByRelation(dialogEvent, nm(role::D_Event_source))) goto Delete;
  T7_Func_form_button_press(T7_Var_2(button));
  goto End;
Delete:
  dialogEvent.deleteObj();
End:;
}

}  // namespace

extern "C" {

// Handles at most one event per run: the first Event found, or else the first D_Event. Both
// switches are set before the search, so they are on even when the run finds nothing.
void T7_Func_Main() {
  T7_Var_2 event(nm(cls::Event));
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  T7_Var_2 button(nm(cls::D_Button));
  elemVar__needToCallIt_ = true;
  elemVar__is_logging_on_ = true;
  // A run that finds no Event ends here, before dialog events are looked at.
  if (!event.setFirstToRoot(nm(cls::Event))) return;
  if (dispatchByRow(event)) return;
  dispatchDialogEvent(dialogEvent, button);
}

void T7_Func_OpenDgrEvent(T7_Var_2 event) {
  T7_Var_2 graphDiagram(nm(cls::GraphDiagram));
  T7_Var_2 defaultStyleCmd(nm(cls::DefaultStyleCmd));
  // Deletes the very object the dispatcher matched, through the cursor passed in, without
  // searching for an event again.
  event.deleteObj();
}

}  // extern "C"
