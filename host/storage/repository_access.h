#pragma once
// Small reads and writes of the repository shared by the block builders and readers.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/linked_objects.h"
#include "platform/wide_string.h"

namespace host {

// Stores each record with the partner of the same place over the role; records beyond the
// partners are dropped, partners beyond the records keep what they hold.
template <typename Record, typename Store>
void StoreAlongLinks(int32_t object, int32_t role, const std::vector<Record>& records, Store store) {
  const std::vector<int32_t> partners = LinkedObjects(object, role);
  for (size_t i = 0; i < std::min(records.size(), partners.size()); ++i) store(partners[i], records[i]);
}

// A one-number attribute; the fallback when it is empty or no number.
int32_t NumberAttribute(int32_t object, int32_t attribute, int32_t fallback);

// Results are not checked: an object or attribute the project lacks stores nothing.
void StoreText(int32_t object, int32_t attribute, const WideString& text);
void StoreNumber(int32_t object, int32_t attribute, int32_t value);

}  // namespace host
