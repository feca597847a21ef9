#pragma once
// Small reads and writes of the repository shared by the block builders and readers.
#include <cstdint>
#include <vector>

#include "platform/wide_string.h"

namespace host {

// The partners of the object over the role, in link order.
std::vector<int32_t> LinkedObjects(int32_t object, int32_t role);
// The objects of the class linked to the partner over the role (a path away from them).
std::vector<int32_t> ObjectsLinkedTo(int32_t cls, int32_t role, int32_t partner);
// A one-number attribute; the fallback when it is empty or no number.
int32_t NumberAttribute(int32_t object, int32_t attribute, int32_t fallback);

// Results are not checked: an object or attribute the project lacks stores nothing.
void StoreText(int32_t object, int32_t attribute, const WideString& text);
void StoreNumber(int32_t object, int32_t attribute, int32_t value);

}  // namespace host
