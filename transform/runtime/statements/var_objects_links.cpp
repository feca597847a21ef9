// Statements that create and delete objects and links through a variable.
#include "t7/plain_message.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

void T7_Var_2::addObj(const std::string& requestedClass) {
  stamp();
  const int32_t classID = RepositoryUser::getClassID(requestedClass);
  // An unknown class leaves the variable null, so it no longer stands on its earlier object.
  if (classID == 0) {
    T7_reportNoClass(requestedClass);
    setCurrentState(UnInitializedKind);
    return;
  }
  // Checked before anything is created, so a refused class leaves no stray object in the
  // repository. The exception is thrown as a pointer, and whoever catches it must delete it.
  if (!isUntyped && !RepositoryUser::isInSubClassTree(RepositoryUser::getClassID(className), classID)) {
    throw new T7_Var_2_Exception(
        "Incompatible types in addObj(requested class is not subclass of declared class)\ndeclared class name : \"" +
        className + "\"\n requested class name : \"" + requestedClass + "\".");
  }
  const int32_t objID = RepositoryUser::createObject(classID);
  T7_assert(objID != 0, "Object creation failed.");
  // The state must be of the direct kind before it is given the new object, because setToNewObj
  // acts on whatever currentState then is.
  setCurrentState(DirectReferenceToRootKind);
  currentState->setToNewObj(objID, classID);
}

bool T7_Var_2::deleteObj() {
  const int32_t objID = getCurrentObjID();
  // A null variable answers false without reaching the repository.
  return objID != badObjID && RepositoryUser::deleteObject(objID);
}

void T7_Var_2::addLink(const T7_Var_2& other, const std::string& role) {
  changeLink(other, role, "Null in AddLink.", &RepositoryUser::createLink);
}

void T7_Var_2::deleteLink(const T7_Var_2& other, const std::string& role) {
  changeLink(other, role, "Null in Delete Link. No deletion occured.", &RepositoryUser::deleteLink);
}

// Shared body of addLink and deleteLink, which differ in the message for a null end and in the
// repository call passed as change. A null on either side shows the message and returns, without
// ending the transformation.
void T7_Var_2::changeLink(const T7_Var_2& other, const std::string& role, const char* nullMessage,
                          bool (*change)(int32_t, int32_t, int32_t)) const {
  const int32_t objID = getCurrentObjID();
  const int32_t otherID = other.getCurrentObjID();
  if (objID == badObjID || otherID == badObjID) {
    showPlainMessage(std::string(nullMessage));
    return;
  }
  // The role is looked up from the class of this variable's object, so this object is passed first
  // and the other second. An unknown role is reported by linkTypeOfRole and gives 0, which changes
  // nothing.
  if (const int32_t linkTypeID = linkTypeOfRole(objID, role)) change(linkTypeID, objID, otherID);
}

}  // namespace t7
