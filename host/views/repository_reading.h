#pragma once
// What the generated views read of the repository, as plain values.
#include <cstdint>
#include <vector>

#include "platform/wide_string.h"

class OxuIdList;

namespace host {

// The list's items; the list is given back to the repository.
std::vector<int32_t> takeIds(OxuIdList* list);
// The object's partners over the link type, in link order.
std::vector<int32_t> partnersOf(int32_t object, int32_t linkType);
WideString fullTypeName(int32_t type);
WideString shortTypeName(int32_t type);
WideString packageFullName(int32_t package);
WideString decimal(int32_t number);

struct LinkTypeEnds {
  int32_t class1 = 0;
  uint8_t cardinality1 = 0;
  uint8_t role1 = 0;
  int32_t class2 = 0;
  uint8_t cardinality2 = 0;
  uint8_t role2 = 0;
  int32_t inverse = 0;
};
LinkTypeEnds linkTypeEnds(int32_t linkType);

}  // namespace host
