// The variable as a whole: construction, its current state, null and the session counter.
#include <string>

#include "repository/repository_calls.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

int32_t T7_Var_2::sessionCounter = 0;

T7_Var_2::T7_Var_2(const std::string& declaredClass)
    : direct(declaredClass, false),
      currentState(&uninitialized),
      className(declaredClass),
      wideClassName(repository_calls::wide(declaredClass)),
      isUntyped(false) {
  if (RepositoryUser::getClassIDOfWideName(wideClassName) == 0) T7_reportNoClass(declaredClass);
}

// With no class name there is nothing to look up, so this constructor skips the class check.
T7_Var_2::T7_Var_2()
    : direct(std::string(), true),
      currentState(&uninitialized),
      isUntyped(true) {}

// currentState points into the object itself, so a copied pointer would stay aimed at the other
// variable's member. It starts null and is set from the other's kind once the members are copied.
T7_Var_2::T7_Var_2(const T7_Var_2& other)
    : direct(other.direct),
      relation(other.relation),
      uninitialized(other.uninitialized),
      currentState(nullptr),
      className(other.className),
      wideClassName(other.wideClassName),
      sessionStamp(other.sessionStamp),
      isUntyped(other.isUntyped) {
  currentState = stateOfKind(other.getVarKind());
}

T7_Var_2::T7_Var_2_State* T7_Var_2::stateOfKind(int32_t kind) {
  switch (kind) {
    case UnInitializedKind: return &uninitialized;
    case DirectReferenceToRootKind: return &direct;
    case ReferenceByRelationKind: return &relation;
    default: throw T7_InternalError("Illegal newKind value");
  }
}

void T7_Var_2::setCurrentState(int32_t newKind) { currentState = stateOfKind(newKind); }

// The kind is not stored but read from which member currentState points to, the inverse of
// stateOfKind.
int32_t T7_Var_2::getVarKind() const {
  if (currentState == &direct) return DirectReferenceToRootKind;
  if (currentState == &relation) return ReferenceByRelationKind;
  return UnInitializedKind;
}

// A stale variable is null whatever its state holds, so the state is not even asked.
bool T7_Var_2::isNull() const { return isStale() || currentState->isNull(); }

// A stale variable drops to the uninitialized state. Otherwise the current state is kept and only
// emptied, so getVarKind answers as before.
void T7_Var_2::setNull() {
  if (isStale()) {
    setCurrentState(UnInitializedKind);
  } else {
    currentState->reset();
  }
  stamp();
}

std::string T7_Var_2::objIDString() const {
  const int32_t objID = getCurrentObjID();
  return objID == badObjID ? " null " : std::to_string(objID);
}

}  // namespace t7
