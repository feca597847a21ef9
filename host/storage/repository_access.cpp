/*
 * Wraps the repository's calls for links and attributes, handing ids back as plain vectors.
 * Numbers are stored as decimal text, so StoreNumber goes through StoreText and NumberAttribute
 * parses the text again.
 */
#include "storage/repository_access.h"

#include "host/property_text.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"

namespace host {

std::vector<int32_t> LinkedObjects(int32_t object, int32_t role) {
  std::vector<int32_t> partners;
  const int32_t count = GetLinkedObjectNum(object, role);
  for (int32_t i = 0; i < count; ++i) partners.push_back(GetLinkedObjectIdByIndex(object, role, i));
  return partners;
}

std::vector<int32_t> ObjectsLinkedTo(int32_t cls, int32_t role, int32_t partner) {
  OxuIdList* list = GetObjectIdListByLinks(cls, role, partner, 0, 0, 0, 0, 0, 0);
  if (!list) return {};
  // The ids must be taken out before Destroy ends the list.
  std::vector<int32_t> objects = list->items();
  list->Destroy();
  return objects;
}

int32_t NumberAttribute(int32_t object, int32_t attribute, int32_t fallback) {
  // Trimming first lets a text such as " 12 " count as 12.
  return platform::StrToIntDef(platform::Trim(propertyText(object, attribute)), fallback);
}

void StoreText(int32_t object, int32_t attribute, const WideString& text) {
  AddProperty(object, attribute, text.c_str());
}

void StoreNumber(int32_t object, int32_t attribute, int32_t value) {
  StoreText(object, attribute, platform::IntToStr(value));
}

}  // namespace host
