/*
 * Groups items by owner in two passes over the owners, one counting and one filling.
 */
#include "layered/offset_lists.h"

OffsetLists OffsetLists::Build(int32_t ownerCount, const std::vector<int32_t>& owners,
                               const std::vector<int32_t>& items) {
  OffsetLists lists;
  lists.offset.assign(ownerCount + 1, 0);
  for (int32_t owner : owners) {
    // Counting one slot up lets the running sum leave each list's start in its own slot: owners 1,
    // 0, 1 count to 0, 1, 2 and sum to offsets 0, 1, 3.
    if (owner >= 0) ++lists.offset[owner + 1];
  }
  for (int32_t o = 0; o < ownerCount; ++o) lists.offset[o + 1] += lists.offset[o];
  lists.items.resize(lists.offset[ownerCount]);
  std::vector<int32_t> next(lists.offset.begin(), lists.offset.end() - 1);
  for (size_t k = 0; k < owners.size(); ++k) {
    if (owners[k] >= 0) lists.items[next[owners[k]]++] = items[k];
  }
  return lists;
}
