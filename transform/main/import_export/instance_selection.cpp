// The instances chosen in the "Specific Export" dialog: the instances list of the class chosen
// on the right, the ticked instances stored in its export choice, and "All/none" over the list
// of all classes.
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/dialog_objects.h"
#include "import_export/export_choices.h"
#include "import_export/import_export.h"
#include "t7/message_natives.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

// The numbers of the ticked items among all items of the list, in list order.
std::string tickedNumbers(const T7_Var_2& list) {
  std::string numbers;
  T7_Var_2 item(nm(cls::D_Item));
  // An empty list gives an empty string, the same result as a list with nothing ticked.
  if (!item.setFirstByRelation(list, nm(role::D_ListBox_item))) return numbers;
  // Ticked or not, an item advances k, so the number is the item's position in the list: with the
  // first and third of three items ticked the result is "0,2". This fits the export only while the
  // list shows the instances of the class in repository order.
  int32_t k = 0;
  do {
    if (list.isLinked(item, nm(role::D_ListBox_selected))) {
      if (!numbers.empty()) numbers += ',';
      numbers += std::to_string(k);
    }
    ++k;
  } while (item.next());
  return numbers;
}

// Changes existing choices only; a class without one is left without one.
void storeInstances(const std::string& className, const std::string& instances) {
  T7_Var_2 exportItem(kExportItem);
  if (!exportItem.setFirstToRoot(kExportItem)) return;
  do {
    if (exportItem.getAttrString(kExportItemClassName) == className) {
      exportItem.setAttrString(kExportItemInstances, instances);
    }
  } while (exportItem.next());
}

}  // namespace

extern "C" {

void T7_Func_selectedClassesClick() {
  TracedCall call(TracedCall::Kind::Procedure, "selectedClassesClick", 480);
  T7_Var_2 event(nm(cls::D_ListBoxChangeEvent));
  // The chosen class is read from the event itself, so without a list box event the instances list
  // is left as it was.
  if (!event.setFirstToRoot(nm(cls::D_ListBoxChangeEvent))) {
    call.exit(484, "end");
    return;
  }
  const T7_Var_2 instances = listBoxOfDialog("instances");
  // The list is emptied before the selection is looked at, so that deselecting a class leaves no
  // instances of it on show.
  emptyList(instances);
  T7_Var_2 chosen(nm(cls::D_Item));
  if (chosen.setFirstByRelation(event, nm(role::D_ListBoxChangeEvent_selected))) {
    T7_Func_addInstances(T7_Var_2(instances), chosen.getAttrString(nm(attr::D_Item_value)));
  }
  // The refresh is queued even when nothing is chosen, because the list has been emptied by then.
  queueRefresh(instances);
  call.exit(510, "end");
}

// Both the ticks and the class are read from the list boxes, not from the event. Unticking
// everything stores an empty list but keeps the choice, so the export still writes the class, as
// "<class>()".
void T7_Func_instancesClick() {
  TracedCall call(TracedCall::Kind::Procedure, "instancesClick", 512);
  const std::string numbers = tickedNumbers(listBoxOfDialog("instances"));
  const T7_Var_2 selectedClasses = listBoxOfDialog("selectedClasses");
  T7_Var_2 chosen(nm(cls::D_Item));
  if (chosen.setFirstByRelation(selectedClasses, nm(role::D_ListBox_selected))) {
    storeInstances(chosen.getAttrString(nm(attr::D_Item_value)), numbers);
  }
  call.exit(540, "end");
}

void T7_Func_cbAllClick() {
  TracedCall call(TracedCall::Kind::Procedure, "cbAllClick", 542);
  const T7_Var_2 allNone = checkBoxOfDialog("All/none");
  // The state is read once, before the loop, and decides the direction for all classes.
  const bool set = allNone.getAttrBool(nm(attr::D_CheckBox_checked));
  T7_Var_2 allClasses = listBoxOfDialog("allClasses");
  T7_Var_2 item(nm(cls::D_Item));
  if (item.setFirstByRelation(allClasses, nm(role::D_ListBox_item))) {
    do {
      const std::string className = item.getAttrString(nm(attr::D_Item_value));
      if (set) {
        // The link is added only where it is missing, but the choice is set in either case: a
        // class already selected with the instances "0,2" is widened to its full list.
        if (!allClasses.isLinked(item, nm(role::D_ListBox_selected))) allClasses.addLink(item, nm(role::D_ListBox_selected));
        chooseWithAllInstances(className);
      } else {
        // Here too the choice is dropped whether or not the item was selected, so a choice without
        // a matching selection goes as well.
        if (allClasses.isLinked(item, nm(role::D_ListBox_selected))) allClasses.deleteLink(item, nm(role::D_ListBox_selected));
        dropChoice(className);
      }
    } while (item.next());
  }
  // One refresh after the loop shows all the changed selections together.
  queueRefresh(allClasses);
  call.exit(590, "end");
}

// The "-->" button carries this name in its attribute, while its click runs the separate
// forwardClick.
void T7_Func_ExportForward() {
  TracedCall call(TracedCall::Kind::Procedure, "ExportForward", 592);
  call.exit(593, "end");
}

void T7_Func_ExportBack() {
  TracedCall call(TracedCall::Kind::Procedure, "ExportBack", 595);
  call.exit(596, "end");
}

void T7_Func_formClose() {
  TracedCall call(TracedCall::Kind::Procedure, "formClose", 598);
  call.statement(599, "call showMsg(\"buu\")");
  T7_Func_showMsg("buu");
  call.exit(600, "end");
}

}  // extern "C"
