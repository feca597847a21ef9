#include "domain/attribute_renaming.h"

#include "domain/attribute_holders.h"
#include "domain/attribute_place.h"
#include "domain/domain_support.h"
#include "t7/message_natives.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"
#include "t7/repository_user.h"

namespace t7main {
namespace {

namespace repo = t7::RepositoryUser;

void showKeptName(const std::string& oldName, const std::string& reason) {
  T7_Func_showMsg("The attribute \"" + oldName + "\" keeps its name: " + reason + ".");
}

// Shows why the class may not have an attribute of the new name; false when it may.
bool refusedName(const std::string& className, const std::string& oldName, const ShownAttribute& renamed) {
  if (renamed.name.empty()) {
    showKeptName(oldName, "the name may not be empty");
    return true;
  }
  if (refusedAttribute(renamed.name, renamed.typeName)) return true;
  if (repo::hasAttr(className, renamed.name)) {
    showKeptName(oldName, "class \"" + className + "\" has an attribute \"" + renamed.name + "\" already");
    return true;
  }
  return false;
}

// Shows which object keeps a value of the old attribute; false when none does.
bool keptForAValue(const std::string& className, const std::string& oldName, int32_t oldID) {
  const std::string reason = heldValueReason(className, oldID);
  if (reason.empty()) return false;
  showKeptName(oldName, reason);
  return true;
}

// Shows why the global attribute of the new name cannot be the class's; false when it can, or
// when there is none.
bool takenForAnotherType(const std::string& oldName, const ShownAttribute& renamed) {
  releaseUnheldAttribute(renamed.name, renamed.typeName);
  const int32_t globalID = repo::getAttrTypeID(0, renamed.name);
  if (globalID == 0 || repo::baseTypesMatch(repo::getBaseTypeCode(globalID), repo::baseTypeCodeOf(renamed.typeName))) {
    return false;
  }
  showKeptName(oldName, "\"" + renamed.name + "\" is an attribute of another type (" + repo::getBaseTypeName(globalID) +
                            ") already");
  return true;
}

}  // namespace

ShownAttribute renamedAttribute(const std::string& className, const std::string& oldName,
                                const ShownAttribute& renamed) {
  const int32_t oldID = repo::getAttrTypeID(repo::getClassID(className), oldName);
  const ShownAttribute kept{oldName, repo::getBaseTypeName(oldID)};
  if (keptToolClass(className) || refusedName(className, oldName, renamed) ||
      keptForAValue(className, oldName, oldID) || takenForAnotherType(oldName, renamed)) {
    return kept;
  }
  const AttributePlace place(className, oldName);
  t7::MM_addAttrByTypeName(className, renamed.name, renamed.typeName);
  if (!t7::MM_existsAttr(className, renamed.name, renamed.typeName)) return kept;
  t7::MM_detachAttr(oldName, className);
  place.keep();
  return renamed;
}

}  // namespace t7main
