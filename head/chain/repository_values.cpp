/*
 * Keeps the identifier 0 away from the repository's object calls and turns the strings the
 * repository hands out into WideString values. Texts arrive through a BstrHolder that the call
 * fills; the two type name functions pass their identifier on as it is.
 */
#include "chain/repository_values.h"

#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace head::detail {

WideString propertyText(int32_t objectId, int32_t propertyTypeId) {
  if (objectId == 0 || propertyTypeId == 0) return {};
  platform::BstrHolder value;
  GetPropertyValue(value.out(), objectId, propertyTypeId);
  return value.text();
}

void setPropertyText(int32_t objectId, int32_t propertyTypeId, std::u16string_view text) {
  if (objectId == 0 || propertyTypeId == 0) return;
  AddProperty(objectId, propertyTypeId, WideString(text).c_str());
}

int32_t partnerOf(int32_t objectId, int32_t linkTypeId) {
  if (objectId == 0 || linkTypeId == 0) return 0;
  return GetLinkedObjectId(objectId, linkTypeId);
}

int32_t createObject(int32_t objectTypeId) { return objectTypeId == 0 ? 0 : CreateObject(objectTypeId); }

void deleteObject(int32_t objectId) {
  if (objectId != 0) DeleteObjectHard(objectId);
}

void deleteAllObjects(int32_t objectTypeId) {
  if (objectTypeId == 0) return;
  // Counting down means that a deletion can only move objects whose index was already visited.
  // Three objects are visited as 2, 1, 0; with none the loop starts at -1 and ends.
  for (int32_t index = GetObjectNum(objectTypeId) - 1; index >= 0; --index) {
    deleteObject(GetObjectIdByIndex(objectTypeId, index));
  }
}

WideString typeFullName(int32_t typeId) {
  platform::BstrHolder name;
  GetTypeName(name.out(), typeId);
  return name.text();
}

WideString typeShortName(int32_t typeId) {
  platform::BstrHolder name;
  GetShortTypeName(name.out(), typeId);
  return name.text();
}

}  // namespace head::detail
