/*
 * Answers whether an object is on a walk's current path by a linear search over object ids.
 */
#include "classdiagram/current_path.h"

#include <algorithm>

namespace t7main {

bool CurrentPath::holds(const t7::T7_Var_2& object) const {
  return std::find(objects_.begin(), objects_.end(), object.getCurrentObjID()) != objects_.end();
}

}  // namespace t7main
