/*
 * Reacts to a new selection in the dialog's tree and rebuilds the tabs that show the selected
 * type. The selection handler sets the button first, then hands over to the tab refresh, which
 * reads the selected node from the tree itself, picks a tab, has the builder for its id rebuild it
 * and queues the redraw. State passes between these steps through the model (event, tree
 * selection, active tab) rather than through arguments, and the handler deletes its event last.
 */
#include "typedialog/tab_refresh.h"

#include <string>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/handler_tab.h"
#include "t7/message_natives.h"
#include "typedialog/mapping_tab_rebuild.h"
#include "typedialog/transformations_tab.h"
#include "typedialog/type_tab.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The button below the tree; null when the form has another shape.
T7_Var_2 deleteChildButton(const T7_Var_2& form) {
  T7_Var_2 component(nm(cls::D_Component));
  component.assign(form);
  // Goes down one container per id, each lookup searching in the component found just before. If
  // the "VerticalBox" is missing, the handle is null after the second lookup and the loop stops
  // before it searches in nothing.
  for (const char* id : {"HorizontalBox", "VerticalBox", "HorizontalBox", "DeleteChild"}) {
    if (component.isNull()) break;
    component.assign(T7_Func_get_component_from_container_by_id(T7_Var_2(component), id));
  }
  return component;
}

// The tab switched to, else the active tab of the tab container.
bool tabToRebuild(T7_Var_2& tab) {
  T7_Var_2 tabChange(nm(cls::D_TabChangeEvent));
  T7_Var_2 tabContainer(nm(cls::D_TabContainer));
  // A tab-change event wins over the active tab. An event without a linked tab falls through to
  // the active tab, as does a call made when no such event exists.
  if (tabChange.setFirstToRoot(nm(cls::D_TabChangeEvent)) &&
      tab.setFirstByRelation(tabChange, nm(role::D_TabChangeEvent_tab))) {
    return true;
  }
  return tabContainer.setFirstToRoot(nm(cls::D_TabContainer)) &&
         tab.setFirstByRelation(tabContainer, nm(role::D_TabContainer_activeTab));
}

// The tab rebuilt for the node by the builder of the tab's id; false for another id.
bool rebuildTab(const std::string& id, const T7_Var_2& node, T7_Var_2& rebuilt) {
  // False means only that the id is unknown. A builder that returns null still counts as true, so
  // the caller must test the rebuilt tab before using it.
  if (id == "tab1") {
    rebuilt.assign(T7_Func_make_type_tab(T7_Var_2(node)));
  } else if (id == "tab2") {
    rebuilt.assign(T7_Func_make_mapping_tab(T7_Var_2(node)));
  } else if (id == "tab3") {
    rebuilt.assign(T7_Func_make_UT_tab(T7_Var_2(node)));
  } else if (id == "tab4") {
    rebuilt.assign(T7_Func_make_eventHandler_tab(T7_Var_2(node)));
  } else {
    return false;
  }
  return true;
}

// The first tab's caption names the kind of type selected; shown beside another tab, it is
// rebuilt with that tab, so that it never names the type selected before.
void rebuildFirstTabBehind(const T7_Var_2& node) {
  T7_Var_2 tabContainer(nm(cls::D_TabContainer));
  T7_Var_2 activeTab(nm(cls::D_Tab));
  // With "tab1" active there is nothing left to do, since the active tab is the refresh's own
  // work. With "tab3" active, "tab1" is rebuilt here in addition to it.
  if (!tabContainer.setFirstToRoot(nm(cls::D_TabContainer)) ||
      !activeTab.setFirstByRelation(tabContainer, nm(role::D_TabContainer_activeTab)) ||
      activeTab.getAttrString(nm(attr::D_Component_id)) == "tab1") {
    return;
  }
  const T7_Var_2 firstTab = T7_Func_make_type_tab(T7_Var_2(node));
  if (!firstTab.isNull()) T7_Func_d_componentRefreshCmd(T7_Var_2(firstTab), "Refresh");
}

}  // namespace

extern "C" {

void T7_Func_selected_treeNode_change() {
  auto trace = TracedProcedure::procedure("selected_treeNode_change");
  // The handles stand before the first goto because C++ forbids a jump forward past an initialised
  // variable in the same scope. A new local belongs up here too, or in a block of its own.
  T7_Var_2 selectEvent(nm(cls::D_TreeNodeSelectEvent));
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 previous(nm(cls::D_TreeNode));
  T7_Var_2 parent(nm(cls::D_TreeNode));
  T7_Var_2 button(nm(cls::D_Component));
  trace.step(1, "take the node selection event");
  trace.step(2, "take the selected node");
  if (!selectEvent.setFirstToRoot(nm(cls::D_TreeNodeSelectEvent)) ||
      !node.setFirstByRelation(selectEvent, nm(role::D_TreeNodeSelectEvent_treeNode))) {
    goto Failure;
  }
  trace.step(3, "take the node selected before");
  trace.step(4, "nothing changes for the same node");
  if (!previous.setFirstByRelation(selectEvent, nm(role::D_TreeNodeSelectEvent_previous)) || previous.isEqual(node)) {
    goto Done;
  }
  trace.step(5, "take the form");
  trace.step(6, "find the \"DeleteChild\" button");
  button.assign(deleteChildButton(activeDialogForm()));
  if (button.isNull()) goto Failure;
  trace.step(7, "enable the button for a compartment type's node");
  // The result of the parent lookup is itself the flag: a root node has no parent and turns the
  // button off, a nested node turns it on.
  button.setAttrBool(nm(attr::D_Component_enabled), parent.setFirstByRelation(node, nm(role::D_TreeNode_parentNode)));
  trace.step(8, "queue the button's refresh");
  T7_Func_d_componentRefreshCmd(T7_Var_2(button), "Refresh");
  trace.step(9, "rebuild the active tab");
  // A failure in here shows its own message and is not returned, so the first tab is still rebuilt
  // and the event still deleted.
  T7_Func_refresh_tab();
  rebuildFirstTabBehind(node);
  goto Done;
// Runs on into Done after the message, so that the event of a failed selection is deleted as well.
Failure:
  T7_Func_showMsg("Error in selected_treeNode_change");
Done:
  trace.step(10, "delete the event");
  T7_Func_delete_event();
}

void T7_Func_refresh_tab() {
  auto trace = TracedProcedure::procedure("refresh_tab");
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 tab(nm(cls::D_Tab));
  T7_Var_2 rebuilt(nm(cls::D_Tab));
  trace.step(1, "take the tree's selected node");
  trace.step(2, "choose the tab");
  trace.step(3, "rebuild the tab by its id");
  // The checks run left to right and stop at the first failure, so no builder runs without a
  // selected node and a tab. An id such as "tab5" fails in the last check and gives the same
  // message.
  if (!node.setFirstByRelation(tree, nm(role::D_Tree_selected)) || !tabToRebuild(tab) ||
      !rebuildTab(tab.getAttrString(nm(attr::D_Component_id)), node, rebuilt)) {
    T7_Func_showMsg("Error in refresh_tab");
    return;
  }
  trace.step(4, "queue the tab's refresh");
  // A builder that failed has said so; a refresh of nothing would only be refused.
  if (!rebuilt.isNull()) T7_Func_d_componentRefreshCmd(T7_Var_2(rebuilt), "Refresh");
}

}  // extern "C"
