/*
 * Rebuilds the tab that follows the dialog's first one: it finds the tab by its place in the order
 * of creation, empties it and adds the three mapping tables again.
 */
#include "typedialog/mapping_tab_rebuild.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/mapping_tab.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The tab created next after the first one: the dialog makes its four tabs one after another.
bool tabAfter(const T7_Var_2& firstTab, T7_Var_2& tab) {
  if (firstTab.isNull() || !tab.setFirstToRoot(nm(cls::D_Tab))) return false;
  // Walks to the first tab, then one step further: for tabs A, B, C, D with A first, the answer is
  // B. If the first tab is not met or is the last, the answer is false.
  while (!tab.isEqual(firstTab)) {
    if (!tab.next()) return false;
  }
  return tab.next();
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_make_mapping_tab(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::function("make_mapping_tab", {{"treeNode", treeNode}});
  T7_Var_2 tab(nm(cls::D_Tab));
  trace.step(1, "find the first tab");
  trace.step(2, "take the tab after it");
  if (!tabAfter(T7_Func_get_tab(), tab)) {
    trace.step(6, "show the error");
    T7_Func_showMsg("Error in make_mapping_tab");
    tab.setNull();
    return tab;
  }
  trace.step(3, "delete the tab's components");
  // The old components must go first, or the new tables would stand beside them.
  T7_Func_delete_container_components(T7_Var_2(tab));
  trace.step(4, "add the tables of mappings to objects, links and attributes");
  T7_Func_add_mappingToObject(T7_Var_2(tab));
  T7_Func_add_mappingToLink(T7_Var_2(tab));
  T7_Func_add_mappingToAttribute(T7_Var_2(tab));
  trace.step(5, "return the tab");
  return tab;
}

void T7_Func_clear_tab(T7_Var_2 tab) {
  auto trace = TracedProcedure::procedure("clear_tab", {{"tab", tab}});
}

}  // extern "C"
