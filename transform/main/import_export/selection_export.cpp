// "OK" of the "Specific Export" dialog: the export choice, widened to the subclasses of the
// chosen classes when asked, written as a transformation script.
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/dialog_objects.h"
#include "import_export/export_file.h"
#include "import_export/import_export.h"
#include "t7/mm_elem_iter.h"

using namespace t7main;
using namespace t7main::export_dialog;
using t7::T7_Var_2;

namespace {

bool isChecked(const std::string& caption) {
  return checkBoxOfDialog(caption).getAttrBool(nm(attr::D_CheckBox_checked));
}

// Each direct subclass without an export choice gets one, with all or none of its instances.
void addSubclassChoices(const std::string& className, bool withInstances) {
  std::string subclass;
  t7::MMElemIter& metamodel = t7::MMElemIter::instance();
  for (bool more = metamodel.firstSubClass(className, subclass); more;
       more = metamodel.nextSubClass(className, subclass)) {
    if (!T7_Func_getExportItemByClassName(subclass).isNull()) continue;
    T7_Var_2 item = newObject(kExportItem);
    item.setAttrString(kExportItemClassName, subclass);
    item.setAttrString(kExportItemInstances,
                       withInstances ? T7_Func_getInstancesList(T7_Func_getInstancesCount(subclass)) : std::string());
  }
}

// The entries of every export choice, those made for subclasses on the way included.
std::string selectionOfChoices() {
  std::string selection;
  if (eventForm().isNull()) return selection;
  T7_Var_2 item(kExportItem);
  if (!item.setFirstToRoot(kExportItem)) return selection;
  do {
    const std::string className = item.getAttrString(kExportItemClassName);
    selection += className + "(" + item.getAttrString(kExportItemInstances) + ")";
    if (isChecked("Include subclasses")) addSubclassChoices(className, isChecked("With instances"));
  } while (item.next());
  return selection;
}

}  // namespace

extern "C" {

void T7_Func_doExport() {
  TracedCall call(TracedCall::Kind::Procedure, "doExport", 610);
  const std::string selection = selectionOfChoices();
  export_file::writeSelection(selection, isChecked("Export in format for importing"));
  call.exit(680, "end");
}

}  // extern "C"
