#pragma once
// The compartment types from a walk's start down to the one being looked at. A type may stand
// under several owners and is met once below each; one met again below itself closes a cycle in
// the tool data, and the walk does not follow it round again.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "t7/var.h"

namespace t7main {

class CompartTypePath {
 public:
  // False, with the path left as it was, when the type is on it already.
  bool enter(const t7::T7_Var_2& compartType) {
    const int32_t id = compartType.getCurrentObjID();
    if (std::find(path_.begin(), path_.end(), id) != path_.end()) return false;
    path_.push_back(id);
    return true;
  }
  void leave() { path_.pop_back(); }

 private:
  std::vector<int32_t> path_;
};

}  // namespace t7main
