/*
 * Keeps the dialog's choices as repository objects, where the export reads them when it is
 * written. The dialog calls prepareExportItems before it is built, so that the class exists and
 * old choices are gone; afterwards choices are added, updated or deleted by comparing class names.
 */
#include "import_export/export_choices.h"

#include "import_export/dialog_objects.h"
#include "import_export/import_export.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"

namespace t7main::export_dialog {

using t7::T7_Var_2;

namespace {

constexpr int32_t kStringType = 0;

}  // namespace

void prepareExportItems() {
  if (!t7::MM_existsClass(kExportItem)) {
    t7::MM_addClass(kExportItem);
    t7::MM_addAttr(kExportItem, kExportItemClassName, kStringType);
    t7::MM_addAttr(kExportItem, kExportItemInstances, kStringType);
  }
  T7_Var_2 item(kExportItem);
  while (item.setFirstToRoot(kExportItem)) item.deleteObj();
}

void chooseWithAllInstances(const std::string& className) {
  const std::string instances = T7_Func_getInstancesList(T7_Func_getInstancesCount(className));
  bool found = false;
  T7_Var_2 item(kExportItem);
  if (item.setFirstToRoot(kExportItem)) {
    // The loop does not stop at the first match, so duplicates of a class all get the same list
    // and cannot disagree.
    do {
      if (item.getAttrString(kExportItemClassName) != className) continue;
      item.setAttrString(kExportItemInstances, instances);
      found = true;
    } while (item.next());
  }
  // A new choice is made only when no existing one was updated, which keeps a repeated call from
  // adding duplicates.
  if (found) return;
  T7_Var_2 created = newObject(kExportItem);
  created.setAttrString(kExportItemClassName, className);
  created.setAttrString(kExportItemInstances, instances);
}

void dropChoice(const std::string& className) {
  T7_Var_2 item(kExportItem);
  if (!item.setFirstToRoot(kExportItem)) return;
  do {
    if (item.getAttrString(kExportItemClassName) == className) item.deleteObj();
  } while (item.next());
}

}  // namespace t7main::export_dialog
