#pragma once
// Lists of vertex numbers per owner, kept as one flat array behind an offset array and built by
// a counting sort that keeps the input order inside each list.
#include <cstddef>
#include <cstdint>
#include <vector>

struct OffsetLists {
  // owners[k] receives items[k]; owners of -1 are left out.
  static OffsetLists Build(int32_t ownerCount, const std::vector<int32_t>& owners, const std::vector<int32_t>& items);

  int32_t Count(int32_t owner) const { return offset[owner + 1] - offset[owner]; }
  int32_t* Begin(int32_t owner) { return items.data() + offset[owner]; }
  const int32_t* Begin(int32_t owner) const { return items.data() + offset[owner]; }
  const int32_t* End(int32_t owner) const { return items.data() + offset[owner + 1]; }

  std::vector<int32_t> offset{0};
  std::vector<int32_t> items;
};
