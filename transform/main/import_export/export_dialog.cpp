// The "Specific Export" dialog: the export choice of an earlier opening cleared, the form built
// object by object with every class of the metamodel in its first list, and shown modally once
// the transformation call has returned.
#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/dialog_objects.h"
#include "import_export/export_choices.h"
#include "import_export/import_export.h"
#include "t7/mm_elem_iter.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

// The click's work hangs on the handler. The transformation stored in the attribute is
// ExportForward or ExportBack, which only trace their call.
void addArrowButton(T7_Var_2& box, const std::string& caption, const std::string& transformation,
                    const std::string& handler) {
  T7_Var_2 button = newObject(nm(cls::D_Button));
  button.setAttrString(nm(attr::D_Button_caption), caption);
  button.setAttrString(nm(attr::D_Button_transf_name), transformation);
  putInto(button, box);
  addHandler(button, "Click", handler);
}

T7_Var_2 addOptionBox(T7_Var_2& container, const std::string& id) {
  T7_Var_2 box = newContainer(nm(cls::D_VerticalBox), container, id);
  box.setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  return box;
}

// The box is returned without a container, so that the caller can set further attributes before
// putting it in place.
T7_Var_2 addCheckBox(const std::string& caption, bool checked) {
  T7_Var_2 check = newObject(nm(cls::D_CheckBox));
  check.setAttrString(nm(attr::D_CheckBox_caption), caption);
  check.setAttrBool(nm(attr::D_CheckBox_checked), checked);
  return check;
}

// Two boxes stand side by side in "hb3": "vb2" with "All/none", and "vb3" with the flags. The
// captions are also the keys by which the handlers find the boxes.
void addOptions(T7_Var_2& form) {
  T7_Var_2 options = newObject(nm(cls::D_HorizontalBox));
  options.setAttrInt(nm(attr::D_Component_maximumHeight), 0);
  options.setAttrString(nm(attr::D_Component_id), "hb3");
  options.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  putInto(options, form);
  T7_Var_2 allBox = addOptionBox(options, "vb2");
  T7_Var_2 all = addCheckBox("All/none", false);
  putInto(all, allBox);
  // "All/none" acts at once and so needs a handler; the other check boxes have none.
  addHandler(all, "Change", "cbAllClick");
  T7_Var_2 flags = addOptionBox(options, "vb3");
  T7_Var_2 subclasses = addCheckBox("Include subclasses", true);
  putInto(subclasses, flags);
  // This flag counts only while "Include subclasses" is ticked: a subclass without a choice of its
  // own then gets all its instances, or an empty list when the flag is off.
  T7_Var_2 instances = addCheckBox("With instances", true);
  instances.setAttrInt(nm(attr::D_Component_leftMargin), 10);
  putInto(instances, flags);
  T7_Var_2 parts = addCheckBox("Include parts", false);
  parts.setAttrInt(nm(attr::D_Component_leftMargin), 0);
  parts.setAttrBool(nm(attr::D_Component_enabled), false);
  putInto(parts, flags);
  T7_Var_2 format = addCheckBox("Export in format for importing", true);
  format.setAttrInt(nm(attr::D_Component_leftMargin), 0);
  format.setAttrBool(nm(attr::D_Component_enabled), true);
  putInto(format, flags);
}

// The row gets its four components in the order allClasses, arrows, selectedClasses and the
// wrapper of instances, which has to match the order of the captions above them.
void addLists(T7_Var_2& form) {
  T7_Var_2 lists = newContainer(nm(cls::D_Row), form, "hb2");
  T7_Var_2 allClasses = newListBox("allClasses", true);
  allClasses.setAttrInt(nm(attr::D_Component_preferredHeight), 200);
  putInto(allClasses, lists);
  T7_Func_fillWithClasses(T7_Var_2(allClasses));
  addHandler(allClasses, "Change", "allClassesClick");
  T7_Var_2 arrows = newContainer(nm(cls::D_VerticalBox), lists, "vb1");
  arrows.setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  // Single selection, because the instances list shows one class at a time and the handlers read
  // just the first selected item.
  T7_Var_2 selected = newListBox("selectedClasses", false);
  putInto(selected, lists);
  addHandler(selected, "Change", "selectedClassesClick");
  // The wrapper, not the list inside it, is the fourth column of the row, so the width limit is
  // set on the wrapper.
  T7_Var_2 wrapper = newObject(nm(cls::D_HorizontalScrollBoxWrapper));
  wrapper.setAttrReal(nm(attr::D_Component_preferredRelativeWidth), 1);
  wrapper.setAttrReal(nm(attr::D_Component_preferredRelativeHeight), 1);
  wrapper.setAttrInt(nm(attr::D_Component_maximumWidth), 300);
  putInto(wrapper, lists);
  T7_Var_2 instances = newListBox("instances", true);
  putInto(instances, wrapper);
  addHandler(instances, "Change", "instancesClick");
  // The arrows box already has its place between the two lists, so filling it last does not move
  // it; the order of these two calls puts "-->" before "<--".
  addArrowButton(arrows, "-->", "ExportForward", "forwardClick");
  addArrowButton(arrows, "<--", "ExportBack", "backClick");
}

}  // namespace

extern "C" {

void T7_Func_specific_export(T7_Var_2& element) {
  TracedCall call(TracedCall::Kind::Procedure, "specific_export", 105);
  call.parameter("element", element);
  // Choices left by an earlier dialog, even a cancelled one, would otherwise be written by the
  // next export.
  prepareExportItems();
  T7_Var_2 form = newObject(nm(cls::D_Form));
  form.setAttrString(nm(attr::D_Component_id), "export");
  form.setAttrString(nm(attr::D_Form_caption), "Specific Export");
  T7_Var_2 captions = newContainer(nm(cls::D_Row), form, "hb1");
  captions.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  // The empty caption holds the place above the arrow buttons; without it "Selected classes:" and
  // "Instances:" would each stand one column too far left.
  for (const char* caption : {"All classes:", "", "Selected classes:", "Instances:"}) addColumnLabel(captions, caption);
  addLists(form);
  addOptions(form);
  addOkAndCancel(form, "doExport");
  // The show command comes last, when the form has all its components and handlers.
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  call.exit(290, "end");
}

void T7_Func_fillWithClasses(T7_Var_2 lb) {
  TracedCall call(TracedCall::Kind::Procedure, "fillWithClasses", 292);
  call.parameter("lb", lb);
  std::string className;
  t7::MMElemIter& metamodel = t7::MMElemIter::instance();
  // The iterator is one shared object that writes each class name into className. The loop ends at
  // the first call that returns false, so a metamodel without classes leaves the list empty.
  for (bool more = metamodel.firstClass(className); more; more = metamodel.nextClass(className)) {
    T7_Var_2 item = newObject(nm(cls::D_Item));
    item.setAttrString(nm(attr::D_Item_value), className);
    link(item, nm(role::D_Item_listBox), lb);
  }
  call.exit(305, "end");
}

}  // extern "C"
