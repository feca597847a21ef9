/*
 * Builds the modal form with four columns: a list of views, a list of element types, a narrow
 * button box and a list of styles, with another button box after them. Helpers create each
 * component, link it into its container at once and return or drop the handle. The form is filled
 * top down, then the type list is looked up by its id and filled, and the showing is queued last.
 * The ids given here are the contract with the handlers, which find the lists by "allViews",
 * "classes" and "styles" and not through any shared variable.
 */
#include "views/define_views.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/list_box_lookup.h"
#include "views/view_dialog_parts.h"
#include "views/views_lists.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The rows of the form share one grid: the n-th component of every row stands in column n.
T7_Var_2 newRow(T7_Var_2& form, const char* id) {
  // The row is linked to the form on creation, so rows join the form in the order of the calls to
  // this helper.
  T7_Var_2 row = newTracedDialogObject(cls::D_Row);
  row.setAttrString(nm(attr::D_Component_id), id);
  addLinkTraced(row, form, nm(role::D_Component_container));
  return row;
}

// A column heading: the label in a box of its own.
void addHeading(T7_Var_2& row, const char* caption) {
  T7_Var_2 label = newLabel(caption);
  T7_Var_2 box = newTracedDialogObject(cls::D_HorizontalBox);
  addLinkTraced(box, row, nm(role::D_Component_container));
  addLinkTraced(label, box, nm(role::D_Component_container));
}

// One selection at most, because the handlers read just the first selected item of a list. The
// caller still has to link the list into a row.
T7_Var_2 newList(const char* id) {
  T7_Var_2 list = newTracedDialogObject(cls::D_ListBox);
  list.setAttrBool(nm(attr::D_ListBox_multiSelect), false);
  list.setAttrString(nm(attr::D_Component_id), id);
  list.setAttrReal(nm(attr::D_Component_preferredRelativeWidth), 1.0);
  list.setAttrReal(nm(attr::D_Component_preferredRelativeHeight), 1.0);
  return list;
}

// A box too narrow for its button, beside a list.
void addButtonBox(T7_Var_2& row, const char* id, const char* caption, const char* procedure) {
  T7_Var_2 box = newTracedDialogObject(cls::D_VerticalBox);
  box.setAttrString(nm(attr::D_Component_id), id);
  box.setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  addLinkTraced(box, row, nm(role::D_Component_container));
  newHandledButton(box, caption, procedure);
}

// Fills a grid column that has nothing to show, so that the components after it keep their column.
void addEmptyLabel(T7_Var_2& row) {
  T7_Var_2 label = newLabel("");
  addLinkTraced(label, row, nm(role::D_Component_container));
}

// A view button in the first column, a style button in the fourth, under the list "styles".
void addButtonRow(T7_Var_2& row, const char* viewCaption, const char* viewProcedure, const char* styleCaption,
                  const char* styleProcedure) {
  // The two empty labels take columns two and three, under "classes" and "vb1". Without them the
  // style button would slide into column two, under the element types.
  newHandledButton(row, viewCaption, viewProcedure);
  addEmptyLabel(row);
  addEmptyLabel(row);
  newHandledButton(row, styleCaption, styleProcedure);
}

// Must keep step with addLists: the third heading is empty because column three holds the button
// box "vb1", which puts "Styles:" in column four, above the list "styles".
void addHeadings(T7_Var_2& form) {
  T7_Var_2 row = newTracedDialogObject(cls::D_Row);
  row.setAttrString(nm(attr::D_Component_id), "r1");
  row.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  addLinkTraced(row, form, nm(role::D_Component_container));
  addHeading(row, "All views:");
  addHeading(row, "Element types:");
  addHeading(row, "");
  addHeading(row, "Styles:");
}

// The views are listed while the list has no handler yet.
void addLists(T7_Var_2& form) {
  T7_Var_2 row = newRow(form, "r2");
  T7_Var_2 views = newList("allViews");
  // Only this list gets a fixed height, 200 as both the preferred and the minimum one; the other
  // two have just the relative sizes set in newList.
  views.setAttrInt(nm(attr::D_Component_preferredHeight), 200);
  views.setAttrInt(nm(attr::D_Component_minimumHeight), 200);
  addLinkTraced(views, row, nm(role::D_Component_container));
  T7_Func_fillWithViews(T7_Var_2(views));
  newEventHandler(views, "Change", "allViewsClick");
  // Left empty here: defineViews fills it once the whole form stands.
  T7_Var_2 classes = newList("classes");
  addLinkTraced(classes, row, nm(role::D_Component_container));
  newEventHandler(classes, "Change", "classesClick");
  addButtonBox(row, "vb1", "Change attribute styles", "changeCompartStyles");
  // Gets neither items nor a handler here; what it shows depends on the element type chosen in
  // "classes".
  T7_Var_2 styles = newList("styles");
  addLinkTraced(styles, row, nm(role::D_Component_container));
  addButtonBox(row, "vb_styles", "Change element style", "changeElemStyle");
}

// The button needs two links: one to the box, which gives it its place, and one to the form, which
// makes it the cancel button.
void addCloseButton(T7_Var_2& form) {
  T7_Var_2 box = newTracedDialogObject(cls::D_HorizontalBox);
  box.setAttrString(nm(attr::D_Component_id), "hb4");
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  addLinkTraced(box, form, nm(role::D_Component_container));
  T7_Var_2 close = newClosingButton("Close", "Close");
  addLinkTraced(close, box, nm(role::D_Component_container));
  addLinkTraced(close, form, nm(role::D_Button_cancelButtonForm));
  newEventHandler(close, "Click", "closeViews");
}

}  // namespace

extern "C" {

// The order matters at two points: the lists must exist before "classes" is looked up by its id,
// and the showing is queued after everything has been linked and filled.
void T7_Func_defineViews() {
  auto trace = TracedProcedure::procedure("defineViews");
  trace.step(1, "the form with its headings");
  T7_Var_2 form = newTracedDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "defineViews");
  form.setAttrString(nm(attr::D_Form_caption), "Define Views");
  addHeadings(form);
  trace.step(2, "the lists, the views listed");
  addLists(form);
  trace.step(3, "the buttons");
  // The second row of buttons repeats the id of the lists' row: no one looks rows up.
  T7_Var_2 createRow = newRow(form, "r2");
  addButtonRow(createRow, "Make New View", "makeNewView", "Make New Style", "makeNewStyle");
  T7_Var_2 deleteRow = newRow(form, "r3");
  addButtonRow(deleteRow, "Delete View", "deleteView", "Delete Style", "deleteStyle");
  T7_Var_2 renameRow = newRow(form, "r4");
  addButtonRow(renameRow, "Rename View", "renameView", "Rename Style", "renameStyle");
  addCloseButton(form);
  trace.step(4, "list the element types");
  // Finds the list by its id, since addLists keeps its handles to itself.
  T7_Func_fillWithTypes(T7_Func_getListBoxById("classes"));
  trace.step(5, "queue the form's \"ShowModal\"");
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
}

// Works on a list that is being built as well as on one already shown, as it replaces the items
// and leaves the refresh to the caller. Two views with the same caption give two equal lines, and
// selectedView then finds the first of these views for either line.
void T7_Func_fillWithViews(T7_Var_2 lb) {
  auto trace = TracedProcedure::procedure("fillWithViews", {{"lb", lb}});
  T7_Var_2 view(nm(cls::View));
  if (lb.isNull()) return;
  trace.step(1, "empty the list");
  // Emptied before the first view is sought, so that a project without views ends with an empty
  // list and not with the old lines.
  T7_Func_clearListBox(T7_Var_2(lb));
  trace.step(2, "take the first view");
  if (!view.setFirstToRoot(nm(cls::View))) return;
  do {
    trace.step(3, "an item for the view \"" + view.getAttrString(nm(attr::View_caption)) + "\"");
    appendListItem(lb, view.getAttrString(nm(attr::View_caption)));
  } while (view.next());
}

}  // extern "C"
