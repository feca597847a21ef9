#include "paths/value_objects.h"

#include <cstdint>
#include <set>

#include "paths/kpath.h"

using t7::T7_Var_2;

namespace {

// Objects made in an earlier session have been handed out or deleted; their numbers may be
// given to other objects since, so they are forgotten when a new session begins.
std::set<int32_t>& madeThisSession() {
  static std::set<int32_t> made;
  static int32_t session = T7_Var_2::currentSession();
  if (session != T7_Var_2::currentSession()) {
    made.clear();
    session = T7_Var_2::currentSession();
  }
  return made;
}

}  // namespace

namespace t7main {

void makeValueObject(T7_Var_2& value, const std::string& valueClass) {
  value.addObj(valueClass);
  if (!value.isNull()) madeThisSession().insert(value.getCurrentObjID());
}

void deleteIfValueObject(const T7_Var_2& result) {
  if (result.isNull() || madeThisSession().erase(result.getCurrentObjID()) == 0) return;
  T7_Var_2 value(result);
  value.deleteObj();
}

}  // namespace t7main
