/*
 * Gives a class's own attribute another type by removing it and making it again under the same
 * name. The type belongs to the global attribute, so the change is refused while another class
 * declares it or an object holds a value of it. The functions answer the type to show, which lets
 * the caller display the outcome whether or not the change took place.
 */
#include "domain/attribute_retyping.h"

#include <algorithm>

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

// Shows why the attribute keeps its type; false when nothing stands in the way.
bool keepsItsType(const std::string& className, const std::string& attrName, const std::string& oldType,
                  int32_t attrID) {
  if (keptToolClass(className)) return true;
  // Another class would lose its attribute or see its type change, since both refer to the one
  // global attribute.
  if (const std::string other = otherClassDeclaring(className, attrID); !other.empty()) {
    T7_Func_showMsg("Attribute \"" + attrName + "\" keeps the type " + oldType + ": class \"" + other +
                    "\" has it too.");
    return true;
  }
  const std::string reason = heldValueReason(className, attrID);
  if (reason.empty()) return false;
  T7_Func_showMsg("Attribute \"" + attrName + "\" keeps the type " + oldType + ": " + reason + ".");
  return true;
}

}  // namespace

// Empty for an attribute the class lacks or merely inherits, and for one whose type is not among
// kTableAttributeTypes.
std::optional<std::string> ownOfferedType(const std::string& className, const std::string& attrName) {
  const int32_t attrID = repo::getAttrTypeID(repo::getClassID(className), attrName);
  if (attrID == 0 || !declaresAttribute(className, attrID)) return std::nullopt;
  const std::string typeName = repo::getBaseTypeName(attrID);
  const auto* offered = std::find(std::begin(kTableAttributeTypes), std::end(kTableAttributeTypes), typeName);
  return offered != std::end(kTableAttributeTypes) ? std::optional<std::string>(typeName) : std::nullopt;
}

std::string retypedAttribute(const std::string& className, const std::string& attrName, const std::string& oldType,
                             const std::string& newType) {
  const int32_t attrID = repo::getAttrTypeID(repo::getClassID(className), attrName);
  if (keepsItsType(className, attrName, oldType, attrID)) return oldType;
  // Records the followers while the attribute is still in the list; after the detach its position
  // could not be found.
  const AttributePlace place(className, attrName);
  // The detach comes first because the repository refuses to delete an attribute that a class
  // uses. The delete then frees the name for the new type.
  t7::MM_detachAttr(attrName, className);
  t7::MM_deleteGlobalAttr(attrName);
  t7::MM_addAttrByTypeName(className, attrName, newType);
  place.keep();
  // The metamodel is asked again, so the new type is answered only if the class really has the
  // attribute with it.
  return t7::MM_existsAttr(className, attrName, newType) ? newType : oldType;
}

}  // namespace t7main
