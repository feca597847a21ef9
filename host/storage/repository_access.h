#pragma once
// Small reads and writes of the repository shared by the block builders and readers.
#include <cstdint>
#include <vector>

#include "host/linked_objects.h"
#include "platform/wide_string.h"

namespace host {

// A one-number attribute; the fallback when it is empty or no number.
int32_t NumberAttribute(int32_t object, int32_t attribute, int32_t fallback);

// Results are not checked: an object or attribute the project lacks stores nothing.
void StoreText(int32_t object, int32_t attribute, const WideString& text);
void StoreNumber(int32_t object, int32_t attribute, int32_t value);

}  // namespace host
