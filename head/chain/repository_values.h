#pragma once
// The few repository reads and changes the head library makes. An identifier of 0 (a class or
// member the metamodel lacks, already reported when it was looked up) changes nothing and
// reads as nothing, so the repository is never asked to change an unknown element.
#include <cstdint>
#include <string_view>

#include "platform/wide_string.h"

namespace head::detail {

WideString propertyText(int32_t objectId, int32_t propertyTypeId);
void setPropertyText(int32_t objectId, int32_t propertyTypeId, std::u16string_view text);
// The first partner over the link type, or 0.
int32_t partnerOf(int32_t objectId, int32_t linkTypeId);
int32_t createObject(int32_t objectTypeId);
void deleteObject(int32_t objectId);
// Deletes every object of the class and its sub classes, from the last index to the first.
void deleteAllObjects(int32_t objectTypeId);
WideString typeFullName(int32_t typeId);
WideString typeShortName(int32_t typeId);

}  // namespace head::detail
