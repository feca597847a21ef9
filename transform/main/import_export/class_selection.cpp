// The classes chosen in the "Specific Export" dialog: a class ticked in the list of all classes
// is chosen with all its instances, the arrows move chosen classes between the lists, and the
// instances list shows the instances of one chosen class with the chosen ones selected.
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/dialog_objects.h"
#include "import_export/export_choices.h"
#include "import_export/import_export.h"
#include "platform/codepage.h"
#include "platform/vcl.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

// The item that the handled list box change chose or gave up, along the role; null when none.
T7_Var_2 changedItem(const std::string& role) {
  T7_Var_2 event(nm(cls::D_ListBoxChangeEvent));
  T7_Var_2 item(nm(cls::D_Item));
  if (event.setFirstToRoot(nm(cls::D_ListBoxChangeEvent))) item.setFirstByRelation(event, role);
  return item;
}

int32_t toNumber(const std::string& text) {
  return platform::StrToInt(platform::ansiToWide(text));
}

}  // namespace

extern "C" {

void T7_Func_allClassesClick() {
  TracedCall call(TracedCall::Kind::Procedure, "allClassesClick", 310);
  const T7_Var_2 chosen = changedItem(nm(role::D_ListBoxChangeEvent_selected));
  if (!chosen.isNull()) {
    chooseWithAllInstances(chosen.getAttrString(nm(attr::D_Item_value)));
  } else {
    const T7_Var_2 givenUp = changedItem(nm(role::D_ListBoxChangeEvent_deselected));
    if (!givenUp.isNull()) dropChoice(givenUp.getAttrString(nm(attr::D_Item_value)));
  }
  call.exit(360, "end");
}

void T7_Func_moveSelectedItemsBetweenListBoxes(T7_Var_2 lb, T7_Var_2 lb1) {
  TracedCall call(TracedCall::Kind::Procedure, "moveSelectedItemsBetweenListBoxes", 362);
  call.parameter("lb", lb);
  call.parameter("lb1", lb1);
  T7_Var_2 item(nm(cls::D_Item));
  if (item.setFirstByRelation(lb, nm(role::D_ListBox_selected))) {
    do {
      // The walk reads the item through its selected link: that link goes last.
      lb.deleteLink(item, nm(role::D_ListBox_item));
      link(lb1, nm(role::D_ListBox_item), item);
      lb.deleteLink(item, nm(role::D_ListBox_selected));
    } while (item.next());
  }
  queueRefresh(lb);
  queueRefresh(lb1);
  call.exit(380, "end");
}

void T7_Func_forwardClick() {
  TracedCall call(TracedCall::Kind::Procedure, "forwardClick", 382);
  T7_Func_moveSelectedItemsBetweenListBoxes(listBoxOfDialog("allClasses"), listBoxOfDialog("selectedClasses"));
  call.exit(388, "end");
}

void T7_Func_backClick() {
  TracedCall call(TracedCall::Kind::Procedure, "backClick", 390);
  const T7_Var_2 selectedClasses = listBoxOfDialog("selectedClasses");
  T7_Var_2 chosen(nm(cls::D_Item));
  std::string className;
  if (chosen.setFirstByRelation(selectedClasses, nm(role::D_ListBox_selected))) {
    className = chosen.getAttrString(nm(attr::D_Item_value));
  }
  T7_Func_moveSelectedItemsBetweenListBoxes(T7_Var_2(selectedClasses), listBoxOfDialog("allClasses"));
  const T7_Var_2 instances = listBoxOfDialog("instances");
  emptyList(instances);
  queueRefresh(instances);
  T7_Var_2 anyItem(kExportItem);
  if (anyItem.setFirstToRoot(kExportItem)) {
    T7_Var_2 exportItem = T7_Func_getExportItemByClassName(className);
    if (!exportItem.isNull()) exportItem.deleteObj();
  }
  call.exit(420, "end");
}

void T7_Func_addInstances(T7_Var_2 lb, std::string className) {
  TracedCall call(TracedCall::Kind::Procedure, "addInstances", 422);
  call.parameter("lb", lb);
  call.textParameter("className", className);
  std::string chosen;
  const T7_Var_2 exportItem = T7_Func_getExportItemByClassName(className);
  if (!exportItem.isNull()) chosen = exportItem.getAttrString(kExportItemInstances);
  int32_t next = toNumber(T7_Func_getNextIndex(chosen));
  int32_t k = 0;
  T7_Var_2 object;
  if (object.setFirstToRoot(className)) {
    do {
      if (!object.isTypeOf(className)) continue;
      T7_Var_2 item = newObject(nm(cls::D_Item));
      item.setAttrString(nm(attr::D_Item_value), T7_Func_getAttributesList(className, T7_Var_2(object)));
      link(item, nm(role::D_Item_listBox), lb);
      if (k == next) {
        link(item, nm(role::D_Item_parentListBox), lb);
        const std::string following = T7_Func_getNextIndex(chosen);
        if (following != "-1") next = toNumber(following);
      }
      ++k;
    } while (object.next());
  }
  call.exit(470, "end");
}

}  // extern "C"
