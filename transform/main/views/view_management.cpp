/*
 * Handles the buttons for views and the OK of the name-input form. Renaming takes two events: the
 * button opens the form, and its OK handler reads the text, checks it and only then changes the
 * model. Nothing is carried from one event to the next, so each handler finds the field and the
 * selected view afresh. A handler that changed a view ends by refilling the list, while one that
 * gave up leaves the list alone.
 */
#include "views/view_management.h"

#include <optional>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/list_box_lookup.h"
#include "t7/message_natives.h"
#include "views/define_views.h"
#include "views/name_input_form.h"
#include "views/selected_view.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

void refreshViewsList() {
  T7_Var_2 views(nm(cls::D_ListBox));
  views.assign(T7_Func_getListBoxById("allViews"));
  // The rows are filled in first and the redraw is sent last, so that it shows the new rows.
  T7_Func_fillWithViews(T7_Var_2(views));
  T7_Func_d_cmd(T7_Var_2(views), "Refresh");
}

// True when a view other than the one given bears the caption.
bool otherViewNamed(const std::string& caption, const T7_Var_2& except) {
  T7_Var_2 view(nm(cls::View));
  if (!view.setFirstToRoot(nm(cls::View))) return false;
  do {
    // The texts are compared exactly, so "Main" and "main" are two names. A rename passes the view
    // itself as the exception, so keeping its present caption is no clash.
    if (view.getAttrString(nm(attr::View_caption)) == caption && view.notEqual(except)) return true;
  } while (view.next());
  return false;
}

// A name the view may take, else the user is told why not.
bool acceptableName(const std::string& name, const T7_Var_2& named) {
  if (name.empty()) {
    T7_Func_showMsg("The name of a view cannot be empty.");
    return false;
  }
  if (otherViewNamed(name, named)) {
    T7_Func_showMsg("A view named \"" + name + "\" already exists.");
    return false;
  }
  return true;
}

// The captions of the diagrams on which the view is in force, quoted and joined by ", ".
std::string diagramsInForce(const T7_Var_2& view) {
  T7_Var_2 activeView(nm(cls::ActiveView));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  std::string captions;
  if (!activeView.setFirstByRelation(view, nm(role::View_activeView))) return captions;
  do {
    if (!diagram.setFirstByRelation(activeView, nm(role::ActiveView_graphDiagram))) continue;
    if (!captions.empty()) captions += ", ";
    // Captions A and B give "A", "B" with the quotes. Even an empty caption adds its quotes, so
    // the result is empty only when no diagram was found, and deleteView relies on that.
    captions += "\"" + diagram.getAttrString(nm(attr::GraphDiagram_caption)) + "\"";
  } while (activeView.next());
  return captions;
}

// What the user typed into the name-input form; nothing without its field.
std::optional<std::string> typedName() {
  const T7_Var_2 field = T7_Func_getInputFieldById("if1");
  // A missing field is kept apart from an empty text: the OK handlers leave silently on the first,
  // while the second is left for acceptableName to refuse with a message.
  if (field.isNull()) return std::nullopt;
  return field.getAttrString(nm(attr::D_TextBox_text));
}

}  // namespace

extern "C" {

void T7_Func_deleteView() {
  auto trace = TracedProcedure::procedure("deleteView");
  trace.step(1, "find the selected view");
  T7_Var_2 view = selectedView();
  if (view.isNull()) return;
  // Only the view leads back to the styles the diagrams had before it.
  const std::string diagrams = diagramsInForce(view);
  if (!diagrams.empty()) {
    T7_Func_showMsg("The view \"" + view.getAttrString(nm(attr::View_caption)) +
                    "\" cannot be deleted while it is in force on: " + diagrams + ".");
    return;
  }
  trace.step(2, "delete the view's compartment views");
  // The compartment views go first, while the view's links still lead to them.
  T7_Func_deleteCompartViews(T7_Var_2(view));
  trace.step(3, "delete the view");
  view.deleteObj();
  trace.step(4, "refresh the list of views");
  refreshViewsList();
}

void T7_Func_renameView() {
  auto trace = TracedProcedure::procedure("renameView");
  // The first text is the name of the handler below without its prefix; the renaming itself is
  // done there.
  T7_Func_openNewViewWindow("ExistingFormToRename", "View");
}

void T7_Func_ExistingFormToRename() {
  auto trace = TracedProcedure::procedure("ExistingFormToRename");
  trace.step(1, "find the name field");
  const std::optional<std::string> name = typedName();
  if (!name) return;
  trace.step(2, "take the new name \"" + *name + "\"");
  trace.step(3, "find the selected view");
  T7_Var_2 view = selectedView();
  // A refused name leaves the form open for another try. Without a selected view the name is not
  // checked: the form closes and nothing is renamed.
  if (!view.isNull() && !acceptableName(*name, view)) return;
  closeNameInputForm();
  if (view.isNull()) return;
  trace.step(4, "rename the view");
  view.setAttrString(nm(attr::View_caption), *name);
  trace.step(5, "refresh the list of views");
  refreshViewsList();
}

void T7_Func_NewFormToCreate() {
  auto trace = TracedProcedure::procedure("NewFormToCreate");
  trace.step(1, "find the name field");
  const std::optional<std::string> name = typedName();
  T7_Var_2 view(nm(cls::View));
  // The view is still unset here, so the name is held against every existing view. The check comes
  // before the object is made, so a refused name leaves no view without a caption behind.
  if (!name || !acceptableName(*name, view)) return;
  closeNameInputForm();
  trace.step(2, "create the view \"" + *name + "\"");
  addObjTraced(view, nm(cls::View));
  view.setAttrString(nm(attr::View_caption), *name);
  trace.step(3, "refresh the list of views");
  refreshViewsList();
}

void T7_Func_deleteCompartViews(T7_Var_2 v) {
  auto trace = TracedProcedure::procedure("deleteCompartViews", {{"v", v}});
  T7_Var_2 compartView(nm(cls::CompartView));
  trace.step(1, "take the view's first compartment view");
  // Each round asks for the first one again instead of calling next(), because the object under
  // the cursor has just been deleted. With three compartment views the fourth lookup finds none
  // and ends the loop.
  while (compartView.setFirstByRelation(v, nm(role::View_compartView))) {
    trace.step(2, "delete it");
    compartView.deleteObj();
  }
}

T7_Var_2 T7_Func_getInputFieldById(std::string id) {
  auto trace = TracedProcedure::function("getInputFieldById", {{"id", id}});
  trace.step(1, "the first name field of the id");
  return firstDialogObjectById(cls::D_InputField, id);
}

}  // extern "C"
