/*
 * Restores an attribute's position in its class by moving the attributes that stood behind it to
 * the end of the list. Construct the object before the class is changed, since it records the
 * order then, and call keep() once the new attribute is attached.
 */
#include "domain/attribute_place.h"

#include <algorithm>

#include "domain/attribute_holders.h"
#include "t7/metamodel_editing.h"
#include "t7/repository_user.h"

namespace t7main {
namespace {

namespace repo = t7::RepositoryUser;

bool heldByAValue(const std::string& className, const std::string& attrName) {
  return !heldValueReason(className, repo::getAttrTypeID(repo::getClassID(className), attrName)).empty();
}

}  // namespace

// With the list a, b, c, d and the attribute b, the followers are c and d. A last or undeclared
// attribute has none, and keep() then does nothing.
AttributePlace::AttributePlace(const std::string& className, const std::string& attrName) : className_(className) {
  const std::vector<std::string> own = ownAttributeNames(className);
  const auto found = std::find(own.begin(), own.end(), attrName);
  if (found != own.end()) followers_.assign(found + 1, own.end());
}

void AttributePlace::keep() const {
  const auto held = [this](const std::string& name) { return heldByAValue(className_, name); };
  // Checked for the whole group before the first detach, so the list is not left half reordered.
  if (std::any_of(followers_.begin(), followers_.end(), held)) return;
  // Going forward keeps the followers' order: a, c, d, b becomes a, d, b, c and then a, b, c, d.
  for (const std::string& name : followers_) {
    t7::MM_detachAttr(name, className_);
    t7::MM_attachAttr(name, className_);
  }
}

}  // namespace t7main
