/*
 * Copies the repository's link queries into vectors the caller owns, so later link changes leave a
 * result untouched.
 */
#include "consolidation/repository_links.h"

#include "repository/oxu_rep.h"

namespace host {

std::vector<int32_t> linkedObjects(int32_t object, int32_t linkType) {
  std::vector<int32_t> partners;
  // The count is read once, before the first partner is fetched.
  for (int32_t index = 0, count = GetLinkedObjectNum(object, linkType); index < count; ++index) {
    partners.push_back(GetLinkedObjectIdByIndex(object, linkType, index));
  }
  return partners;
}

std::vector<int32_t> objectsLinkedTo(int32_t objectClass, int32_t linkType, int32_t partner) {
  OxuIdList* list = GetObjectIdListByLinks(objectClass, linkType, partner, 0, 0, 0, 0, 0, 0);
  if (!list) return {};
  // Copied before Destroy, which ends the list's use.
  std::vector<int32_t> objects = list->items();
  list->Destroy();
  return objects;
}

}  // namespace host
