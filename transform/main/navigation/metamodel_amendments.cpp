#include "navigation/metamodel_amendments.h"

#include "entry/tool_names.h"
#include "t7/metamodel_editing.h"
#include "t7/var.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Cardinality codes of the association statement.
constexpr int32_t kZeroOrOne = 1;
constexpr int32_t kMany = 2;
constexpr int32_t kOne = 3;
constexpr int32_t kInteger = 1;

}  // namespace

extern "C" {

void T7_Func_addAssociation() {
  t7::MM_addAssoc("ActiveView", "graphDiagram", kZeroOrOne, "GraphDiagram", "activeView", kOne, false, false);
}

void T7_Func_addOldCompartStyle() {
  t7::MM_addAssoc("CompartView", "oldCompartStyle", kMany, "CompartStyle", "compartViewForOldStyle", kZeroOrOne, false,
                  false);
}

void T7_Func_addOpenDgrCmd() {
  t7::MM_addClass("OpenDgrEvent");
  t7::MM_addRel("Event", "OpenDgrEvent");
  t7::MM_addAssoc("OpenDgrEvent", "graphDiagram", kMany, "GraphDiagram", "openDgrEvent", kOne, false, false);
}

// The attribute is global by name, so it is taken off the class and made anew to change its type.
void T7_Func_changeViewsWindowActivityType() {
  T7_Var_2 activeView(nm(cls::ActiveView));
  while (activeView.setFirstToRoot(nm(cls::ActiveView)) && activeView.deleteObj()) {
  }
  t7::MM_detachAttr("viewsWindowActive", "ActiveView");
  t7::MM_deleteGlobalAttr("viewsWindowActive");
  t7::MM_addAttr("ActiveView", "viewsWindowActive", kInteger);
}

}  // extern "C"
