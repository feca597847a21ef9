// The per-object entry table of the runtime's caches: every id finds the entry made for it, at
// the same place, however the ids fall into the index and however often the index grew.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "t7/entries_by_object.h"

namespace {

TEST(EntriesByObject, EveryIdKeepsItsEntryThroughGrowth) {
  std::vector<int32_t> ids;
  for (int32_t id = 2000000001; id <= 2000003000; ++id) ids.push_back(id);  // runs of consecutive ids
  for (int32_t k = 1; k <= 300; ++k) ids.push_back(8 * k);                    // the same offset in every run
  for (int32_t k = 1; k <= 300; ++k) ids.push_back(1000000000 + (k << 16));  // equal low bits
  for (int32_t k = 1; k <= 9000; ++k) ids.push_back(3000000 + 32 * k);        // a page each, past the large slabs
  t7::EntriesByObject<int32_t> table;
  std::vector<std::pair<int32_t, int32_t*>> made;
  for (const int32_t id : ids) {
    auto [entry, added] = table.findOrAdd(id);
    ASSERT_TRUE(added) << id;
    *entry = id;
    made.emplace_back(id, entry);
  }
  for (const auto& [id, entry] : made) {
    EXPECT_EQ(table.find(id), entry) << id;
    EXPECT_EQ(*entry, id);
    EXPECT_EQ(table.findOrAdd(id), std::make_pair(entry, false)) << id;
  }
  for (const int32_t missing : {0, -5, 7, 2000003001, 1000000000 + (301 << 16)}) {
    EXPECT_EQ(table.find(missing), nullptr) << missing;
  }
}

}  // namespace
