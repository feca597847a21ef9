// Statements that move a variable or test where it stands: first, next, setPointer and the
// pointer, type and link tests.
#include "t7/links.h"
#include "t7/plain_message.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

bool T7_Var_2::setFirstToRoot(const std::string& requestedClass) {
  stamp();
  setCurrentState(DirectReferenceToRootKind);
  return currentState->setFirstToRoot(requestedClass);
}

void T7_Var_2::assign(const T7_Var_2& other) {
  stamp();
  if (getVarKind() == UnInitializedKind) setFirstToRoot(className);
  currentState->assign(other);
}

// A null variable has no object (0), so two nulls are equal and a null equals no object.
bool T7_Var_2::isEqual(const T7_Var_2& other) const { return getCurrentObjID() == other.getCurrentObjID(); }

bool T7_Var_2::isTypeOf(const std::string& testedClass) const {
  const int32_t objID = getCurrentObjID();
  if (objID == badObjID) {
    showPlainMessage(std::string("Null in isTypeOf.") + kExitLine);
    T7_raiseVarException();
  }
  const int32_t classID = RepositoryUser::getClassID(testedClass);
  return classID != 0 && RepositoryUser::getObjectTypeID(objID) == classID;
}

bool T7_Var_2::isLinked(const T7_Var_2& other, const std::string& role) const {
  const int32_t objID = getCurrentObjID();
  const int32_t otherID = other.getCurrentObjID();
  if (objID == badObjID || otherID == badObjID) return false;
  const int32_t linkTypeID = linkTypeOfRole(objID, role);
  return linkTypeID != 0 && Links::areConnected(linkTypeID, objID, otherID);
}

int32_t T7_Var_2::linkTypeOfRole(int32_t objID, const std::string& role) {
  const int32_t classID = RepositoryUser::getObjectTypeID(objID);
  const int32_t linkTypeID = RepositoryUser::getLinkTypeID(classID, role);
  if (linkTypeID == 0) T7_reportNoAssoc(RepositoryUser::getTypeName(classID), role);
  return linkTypeID;
}

}  // namespace t7
