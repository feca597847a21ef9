/*
 * Guards a walk along supertypes by object id: enter puts a new type on the current path, and
 * leave moves it to the finished ones.
 */
#include "elements/supertype_guard.h"

#include <algorithm>

#include "entry/tool_names.h"
#include "t7/message_natives.h"
#include "t7/var.h"

namespace t7main {
namespace {

bool contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

bool SupertypeGuard::enter(const t7::T7_Var_2& type) {
  const int32_t id = type.getCurrentObjID();
  // A finished type met again, such as a supertype shared by two types, is no cycle, so it is
  // refused without a message.
  if (contains(done_, id)) return false;
  if (!contains(onPath_, id)) {
    onPath_.push_back(id);
    return true;
  }
  if (!reported_) {
    reported_ = true;
    T7_Func_showMsg("Error in " + procedure_ + ", the supertypes of element type \"" +
                    type.getAttrByObjType(nm(attr::ElemType_id)) + "\" form a cycle.");
  }
  return false;
}

void SupertypeGuard::leave(const t7::T7_Var_2& type) {
  const int32_t id = type.getCurrentObjID();
  onPath_.erase(std::remove(onPath_.begin(), onPath_.end(), id), onPath_.end());
  done_.push_back(id);
}

}  // namespace t7main
