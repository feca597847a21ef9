/*
 * Each answer comes from a cursor made on the spot, so no caller's cursor is moved by asking.
 */
#include "paths/objects.h"

using t7::T7_Var_2;

namespace t7main {

bool hasObjects(const std::string& className) {
  T7_Var_2 any;
  return !className.empty() && any.setFirstToRoot(className);
}

T7_Var_2 sameObject(const T7_Var_2& start, const std::string& className) {
  T7_Var_2 self;
  if (self.setFirstToRoot(className)) self.assign(start);
  return self;
}

}  // namespace t7main
