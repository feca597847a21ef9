#include "views/view_management.h"

#include <optional>

#include "elements/commands.h"
#include "entry/tool_names.h"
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
  T7_Func_fillWithViews(T7_Var_2(views));
  T7_Func_d_cmd(T7_Var_2(views), "Refresh");
}

// True when a view other than the one given bears the caption.
bool otherViewNamed(const std::string& caption, const T7_Var_2& except) {
  T7_Var_2 view(nm(cls::View));
  if (!view.setFirstToRoot(nm(cls::View))) return false;
  do {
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
    captions += "\"" + diagram.getAttrString(nm(attr::GraphDiagram_caption)) + "\"";
  } while (activeView.next());
  return captions;
}

// What the user typed into the name-input form; nothing without its field.
std::optional<std::string> typedName() {
  const T7_Var_2 field = T7_Func_getInputFieldById("if1");
  if (field.isNull()) return std::nullopt;
  return field.getAttrString(nm(attr::D_TextBox_text));
}

}  // namespace

extern "C" {

void T7_Func_deleteView() {
  T7_Var_2 view = selectedView();
  if (view.isNull()) return;
  // Only the view leads back to the styles the diagrams had before it.
  const std::string diagrams = diagramsInForce(view);
  if (!diagrams.empty()) {
    T7_Func_showMsg("The view \"" + view.getAttrString(nm(attr::View_caption)) +
                    "\" cannot be deleted while it is in force on: " + diagrams + ".");
    return;
  }
  T7_Func_deleteCompartViews(T7_Var_2(view));
  view.deleteObj();
  refreshViewsList();
}

void T7_Func_renameView() { T7_Func_openNewViewWindow("ExistingFormToRename", "View"); }

void T7_Func_ExistingFormToRename() {
  const std::optional<std::string> name = typedName();
  if (!name) return;
  T7_Var_2 view = selectedView();
  if (view.isNull() || !acceptableName(*name, view)) return;
  view.setAttrString(nm(attr::View_caption), *name);
  refreshViewsList();
}

void T7_Func_NewFormToCreate() {
  const std::optional<std::string> name = typedName();
  T7_Var_2 view(nm(cls::View));
  if (!name || !acceptableName(*name, view)) return;
  view.addObj(nm(cls::View));
  view.setAttrString(nm(attr::View_caption), *name);
  refreshViewsList();
}

void T7_Func_deleteCompartViews(T7_Var_2 v) {
  T7_Var_2 compartView(nm(cls::CompartView));
  while (compartView.setFirstByRelation(v, nm(role::View_compartView))) compartView.deleteObj();
}

T7_Var_2 T7_Func_getInputFieldById(std::string id) {
  T7_Var_2 field(nm(cls::D_InputField));
  if (!field.setFirstToRoot(nm(cls::D_InputField))) return field;
  do {
    if (field.getAttrString(nm(attr::D_Component_id)) == id) return field;
  } while (field.next());
  return T7_Var_2(nm(cls::D_InputField));
}

}  // extern "C"
