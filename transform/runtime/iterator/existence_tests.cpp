// The one-shot questions of the "exists..." statements.
#include "t7/mm_elem_iter.h"
#include "t7/repository_user.h"

namespace t7 {

bool MM_existsClass(const std::string& className) { return RepositoryUser::existsClass(className); }

bool MM_existsAttr(const std::string& className, const std::string& attrName, const std::string& typeName) {
  return RepositoryUser::hasAttrOfType(className, attrName, typeName);
}

// Class and role alone decide the answer; the partner class name is not consulted. An unknown
// class has the id 0 and gives false before the role is looked up.
bool MM_existsAssoc(const std::string& className, const std::string& role, const std::string& /*partnerClassName*/) {
  const int32_t classID = RepositoryUser::getClassID(className);
  return classID != 0 && RepositoryUser::getLinkTypeID(classID, role) != 0;
}

bool MM_existsCompos(const std::string& className, const std::string& role, const std::string& /*partnerClassName*/) {
  return RepositoryUser::isComposition(className, role);
}

// The names go to the repository in reverse order: classNameA, first here, is the second argument
// there.
bool MM_isSubClassOf(const std::string& classNameA, const std::string& classNameB) {
  return RepositoryUser::isSubClassOf(classNameB, classNameA);
}

}  // namespace t7
