#include "elements/commands.h"
#include "elements/element_creation.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/element_events.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The target is the node itself or lies inside it: the containers would form a cycle, which
// deletion and copying would follow without end.
bool liesInside(const T7_Var_2& target, const T7_Var_2& node) {
  T7_Var_2 container(nm(cls::Node));
  if (target.isNull()) return false;
  if (target.isEqual(node)) return true;
  container.assign(T7_Func_get_node_container(T7_Var_2(target)));
  return liesInside(container, node);
}

}  // namespace

// The OkCmd is queued before the links change; the editor sees them only after the call.
extern "C" void T7_Func_ChangeParent() {
  T7_Var_2 event(nm(cls::ChangeParentEvent));
  T7_Var_2 node(nm(cls::Node));
  T7_Var_2 target(nm(cls::Node));
  T7_Var_2 present(nm(cls::Node));
  if (!event.setFirstToRoot(nm(cls::ChangeParentEvent))) goto DeleteEvent;
  if (!node.setFirstByRelation(event, nm(role::ChangeParentEvent_node))) goto DeleteEvent;
  target.setFirstByRelation(event, nm(role::ChangeParentEvent_target));
  if (liesInside(target, node)) goto DeleteEvent;
  if (!T7_Func_is_element_container_constraint_satisfied(T7_Var_2(target), T7_Func_get_elemType(T7_Var_2(node)))) {
    goto DeleteEvent;
  }
  T7_Func_okCmd(T7_Var_2(node));
  if (present.setFirstByRelation(node, nm(role::Node_container))) node.deleteLink(present, nm(role::Node_container));
  if (!target.isNull()) node.addLink(target, nm(role::Node_container));
DeleteEvent:
  T7_Func_delete_event();
}
