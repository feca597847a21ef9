/*
 * Checks the growing hash map and the per-kind prototype table through their public calls. Both
 * answer 0 for a missing key, so the tests store nonzero values only.
 */
#include <gtest/gtest.h>

#include "consolidation/prototype_table.h"

namespace host_testing {
namespace {

using host::PrototypeKind;
using host::PrototypeTable;
using host::TMyHashMap;

// Callers look a key up before adding it, as consolidation does.
void findThenAdd(TMyHashMap& map, int32_t key, int32_t value) {
  if (map.Find(key) == 0) map.Add(key, value);
}

TEST(PrototypeTableTest, TheTwentySecondEntryGrowsTheTableAndEveryEntryIsStillFound) {
  TMyHashMap map;
  EXPECT_EQ(map.Capacity(), 33);
  EXPECT_EQ(map.Threshold(), 20);
  // Keys of one home slot probe past each other; keys above 0xFFFF wrap onto small ones.
  std::vector<int32_t> keys;
  // Every third index gives a multiple of 33, from 99 to 693; the others repeat their index in the
  // high half, so 1 becomes 65537.
  for (int32_t index = 1; index <= 22; ++index) keys.push_back(index % 3 == 0 ? index * 33 : index + 0x10000 * index);
  for (size_t index = 0; index < keys.size(); ++index) {
    findThenAdd(map, keys[index], static_cast<int32_t>(index) + 100);
    // Checked after each add: entry 21 still fits, one past the threshold of 20, and entry 22
    // doubles 33 to 66.
    EXPECT_EQ(map.Capacity(), index < 21 ? 33 : 66) << "entry " << index + 1;
  }
  EXPECT_EQ(map.Threshold(), 46);
  EXPECT_EQ(map.Count(), 22);
  for (size_t index = 0; index < keys.size(); ++index) {
    EXPECT_EQ(map.Find(keys[index]), static_cast<int32_t>(index) + 100);
  }
  EXPECT_EQ(map.Find(12345), 0);
}

TEST(PrototypeTableTest, AddingAKnownKeyChangesNothingAndClearKeepsTheCapacity) {
  TMyHashMap map;
  findThenAdd(map, 7, 70);
  // Calls Add without the lookup, so the map itself must keep 70.
  map.Add(7, 71);
  EXPECT_EQ(map.Find(7), 70);
  EXPECT_EQ(map.Count(), 1);
  // With key 7 this makes 31 entries, enough to grow to 66 but below the next threshold of 46.
  for (int32_t key = 1; key <= 30; ++key) findThenAdd(map, key * 1000, key);
  map.Clear();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.Capacity(), 66);
  EXPECT_EQ(map.Find(7), 0);
  EXPECT_EQ(map.Find(1000), 0);
}

TEST(PrototypeTableTest, EachKindKeepsOnePrototypeForSymbolsWithoutStyle) {
  PrototypeTable table;
  table.Add(PrototypeKind::Box, 0, 11);
  table.Add(PrototypeKind::Line, 0, 12);
  table.Add(PrototypeKind::Box, 500, 13);
  EXPECT_EQ(table.Find(PrototypeKind::Box, 0), 11);
  EXPECT_EQ(table.Find(PrototypeKind::Line, 0), 12);
  EXPECT_EQ(table.Find(PrototypeKind::Pin, 0), 0);
  EXPECT_EQ(table.Find(PrototypeKind::Box, 500), 13);
  // Counts both prototypes stored under 0 as well as the one under 500.
  EXPECT_EQ(table.Count(), 3);
  table.Clear();
  EXPECT_EQ(table.Find(PrototypeKind::Box, 0), 0);
  EXPECT_EQ(table.Find(PrototypeKind::Box, 500), 0);
  EXPECT_EQ(table.Count(), 0);
}

}  // namespace
}  // namespace host_testing
