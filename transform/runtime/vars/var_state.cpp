// What a state answers for an operation it does not support. The variable switches to the
// right state before calling, so reaching one of these is a fault of the runtime itself.
#include "t7/var.h"

namespace t7 {
namespace {

constexpr const char* kUnsupported = "UnsupportedOperation";

}  // namespace

int32_t T7_Var_2::T7_Var_2_State::getCurrObjID() const {
  T7_assert(false, kUnsupported);
  return badObjID;
}

bool T7_Var_2::T7_Var_2_State::setFirstToRoot(const std::string&) {
  T7_assert(false, kUnsupported);
  return false;
}

bool T7_Var_2::T7_Var_2_State::setFirstByRelation(const T7_Var_2&, const std::string&) {
  T7_assert(false, kUnsupported);
  return false;
}

bool T7_Var_2::T7_Var_2_State::setFirstByRelationToObj(int32_t, const std::string&) {
  T7_assert(false, kUnsupported);
  return false;
}

void T7_Var_2::T7_Var_2_State::setToNewObj(int32_t, int32_t) { T7_assert(false, kUnsupported); }

}  // namespace t7
