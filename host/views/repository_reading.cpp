/*
 * Wraps the repository's calls so that views get plain vectors, strings and structures. Lists and
 * strings that the repository hands out are copied and then released here, so callers own what
 * they receive and free nothing.
 */
#include "views/repository_reading.h"

#include <string>

#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace host {

// Takes over the list: its identifiers are copied before Destroy, and the pointer must not be used
// afterwards. A null list counts as empty.
std::vector<int32_t> takeIds(OxuIdList* list) {
  if (!list) return {};
  std::vector<int32_t> ids = list->items();
  list->Destroy();
  return ids;
}

std::vector<int32_t> partnersOf(int32_t object, int32_t linkType) {
  std::vector<int32_t> partners;
  // A role the tool lacks is looked up as 0, and it gives no partners without asking the
  // repository.
  if (linkType == 0) return partners;
  for (int32_t index = 0, count = GetLinkedObjectNum(object, linkType); index < count; ++index) {
    partners.push_back(GetLinkedObjectIdByIndex(object, linkType, index));
  }
  return partners;
}

namespace {

// The reader writes into the holder, whose text is copied before the holder is destroyed.
template <typename Reader>
WideString readText(Reader reader) {
  platform::BstrHolder text;
  reader(text.out());
  return WideString(text.text());
}

}  // namespace

WideString fullTypeName(int32_t type) {
  return readText([type](BSTR* text) { GetTypeName(text, type); });
}

WideString shortTypeName(int32_t type) {
  return readText([type](BSTR* text) { GetShortTypeName(text, type); });
}

WideString packageFullName(int32_t package) {
  return readText([package](BSTR* text) {
    // The call also returns a description and a read-only flag, which are received and dropped.
    platform::BstrHolder description;
    uint8_t readOnly = 0;
    GetPackageAttributes(package, text, description.out(), &readOnly);
  });
}

WideString decimal(int32_t number) {
  const std::string text = std::to_string(number);
  // Digits and the minus sign are ASCII, so widening character by character is exact: -12 gives
  // three characters.
  return WideString(text.begin(), text.end());
}

LinkTypeEnds linkTypeEnds(int32_t linkType) {
  LinkTypeEnds ends;
  GetLinkTypeAttributes2(linkType, &ends.class1, &ends.cardinality1, &ends.role1, &ends.class2, &ends.cardinality2,
                         &ends.role2, &ends.inverse);
  return ends;
}

}  // namespace host
