/*
 * Exercises a hash table that maps integer or text keys to a 32-bit value and an untyped data
 * pointer. A key's hash chooses a bucket; the first record of a chain sits in the bucket itself
 * and later ones go to overflow slots, which Locate reports as slot numbers. Adding to a chain
 * longer than allowed makes the table grow towards a limit, so the tests choose bucket counts and
 * keys that force or rule out growth. Refused operations return 0 and raise a warning box, whose
 * answer is queued before the call. The tests rely on chain order and slot reuse, so a change to
 * either shows up here as changed slots and iteration orders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "messages_test_support.h"
#include "repository/my_hash_table.h"

namespace {

using platform::ButtonOk;
using repository_test::MessageLayerTest;

// Tests that provoke a warning need this fixture, because ui() supplies the queued answers and
// keeps the boxes that were shown.
class HashTableTest : public MessageLayerTest {
 protected:
  // Expects one warning box with exactly this text.
  void ExpectWarning(std::u16string_view text) {
    // Stops the helper before LastBox() is asked for a box that does not exist. An ASSERT leaves
    // only this helper, so the calling test goes on. The checks concern the latest box, which lets
    // one test check several warnings in turn.
    ASSERT_FALSE(ui().messages().empty());
    EXPECT_EQ(LastBox().text, text);
    EXPECT_EQ(LastBox().icon, platform::MessageIcon::Warning);
  }

  // Walks with First and then Next until one of them returns 0; the cursor carries the position
  // between the calls. Null is passed for the outputs that are not wanted. Meant for tables with
  // integer keys.
  std::vector<int32_t> IntegerKeysInIterationOrder(const MyHashTable& table) {
    std::vector<int32_t> keys;
    MyHashCursor cursor;
    int32_t key = 0;
    for (int more = table.First(cursor, nullptr, &key, nullptr, nullptr); more;
         more = table.Next(cursor, nullptr, &key, nullptr, nullptr)) {
      keys.push_back(key);
    }
    return keys;
  }

  // Only the addresses of these elements matter: they serve as distinguishable data pointers, and
  // the tests never read the numbers behind them.
  int data_[4] = {};
};

struct StringHashCase {
  std::u16string_view key;
  int32_t hash;
};

// A short key is read as decimal digits, each unit counting as its code minus 48: "ab" gives 10 *
// (97 - 48) + (98 - 48) = 540. In a longer key the last five digits give the base and other
// positions add their code minus 128: "Class12345" gives 12345 - 61 - 20 - 31 - 13 = 12220.
TEST(HashTableHash, StringHashFollowsDigitsThenLettersThenSparsePositions) {
  const StringHashCase cases[] = {
      {u"Class12345", 12345 + (67 - 128) + (108 - 128) + (97 - 128) + (115 - 128)},  // 12220
      {u"ab", 10 * 49 + 50},
      {u"12345", 12345},
      {u"7", 7},
      {u"", 0},
      // 15 letters and five digits: positions 9..13 as letters, then positions 0, 2 and 5.
      {u"AAAAAAAAAAAAAAA12345", 12345 + 5 * (65 - 128) + 3 * (65 - 128)},
  };
  for (const StringHashCase& c : cases) {
    EXPECT_EQ(MyHashTable::StringHashValue(c.key), c.hash) << platform::toUtf8(c.key);
  }
}

TEST(HashTableHash, BucketsComeFromTheMagnitudeOfTheHash) {
  // The arguments are the name used in warnings, the starting bucket count, the allowed chain
  // length and the largest bucket count.
  MyHashTable table(u"T", 1000, 5, 1000);
  // Five blanks hash to -177776.
  EXPECT_EQ(MyHashTable::StringHashValue(u"     "), -177776);
  // A blank counts 32 - 48 = -16, so five give -16 * 11111 = -177776. The bucket is 177776 % 1000
  // = 776; a signed remainder would be -776 and point before the first bucket.
  EXPECT_EQ(table.HashString(u"     "), 776);
  EXPECT_EQ(table.HashInteger(123456), 456);
}

// The bucket of an integer key is its remainder by the bucket count, for every count a table
// starts with or grows to and up to the largest identifier.
TEST(HashTableHash, IntegerBucketIsTheRemainderAtEveryBucketCount) {
  // The values sit on both sides of the bucket counts 1000 and 1000000 and end at the largest
  // 32-bit signed integer, where an inexact remainder would show.
  const int32_t identifiers[] = {0, 1, 2, 999, 1000, 1001, 123456, 999999, 1000000, 2147483646, 2147483647};
  for (const int32_t buckets : {1, 2, 3, 7, 1000, 65521, 999983, 1000000}) {
    MyHashTable table(u"T", buckets, 5, buckets);
    for (const int32_t identifier : identifiers) {
      EXPECT_EQ(table.HashInteger(identifier), identifier % buckets) << identifier << " in " << buckets;
    }
  }
  // With a chain length of 1 allowed and three buckets, forty keys must force growth. The
  // assertion on BucketCount() makes sure that the checks after it really run on a grown table.
  MyHashTable grown(u"T", 3, 1, 100);
  for (int32_t identifier = 1; identifier <= 40; ++identifier) grown.AddInteger(identifier, 0, nullptr);
  ASSERT_GT(grown.BucketCount(), 3);
  for (int32_t identifier = 1; identifier <= 40; ++identifier) {
    // The remainder is taken by the present bucket count, so records stored before a growth have
    // to be found under their new bucket.
    EXPECT_EQ(grown.HashInteger(identifier), identifier % grown.BucketCount());
    EXPECT_EQ(grown.FindInteger(identifier), 1);
  }
}

TEST_F(HashTableTest, FindsWhatWasAddedByIntegerAndByString) {
  MyHashTable table(u"T", 16, 3, 1000);
  EXPECT_EQ(table.AddInteger(42, 7, &data_[0]), 1);
  EXPECT_EQ(table.AddString(u"Name", 8, &data_[1]), 1);
  // The text "42" hashes to 4 * 10 + 2 = 42, so both keys belong to bucket 42 % 16 = 10. Only a
  // comparison of the key kind keeps them apart.
  EXPECT_EQ(table.AddString(u"42", 9, &data_[2]), 1);  // a string key never meets an integer key
  int32_t value = 0;
  void* data = nullptr;
  ASSERT_EQ(table.FindInteger(42, &value, &data), 1);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(data, &data_[0]);
  ASSERT_EQ(table.FindString(u"Name", &value, &data), 1);
  EXPECT_EQ(value, 8);
  EXPECT_EQ(data, &data_[1]);
  EXPECT_EQ(table.FindString(u"name"), 0);  // case matters
  EXPECT_EQ(table.FindInteger(43), 0);
  // The magnitude of -42 equals a stored key, so a lookup that dropped the sign would wrongly find
  // it.
  EXPECT_EQ(table.FindInteger(-42), 0);
  EXPECT_EQ(table.Count(), 3);
}

struct RefusedKeyCase {
  MyHashKey key;
  std::u16string_view warning;
};

// Integer 0 and the empty text both count as a missing key and are reported as NULL, while a
// negative integer is named in the warning. None of them may leave a record behind.
TEST_F(HashTableTest, AddRefusesMissingAndNegativeKeys) {
  const RefusedKeyCase cases[] = {
      {MyHashKey::Integer(0), u"Hash table T - cannot add NULL as identifier."},
      {MyHashKey::String(u""), u"Hash table T - cannot add NULL as identifier."},
      {MyHashKey::Integer(-5), u"Hash table T - cannot add -5 as identifier."},
  };
  MyHashTable table(u"T", 16, 3, 1000);
  for (const RefusedKeyCase& c : cases) {
    ui().answerMessage(ButtonOk);
    // Add takes the data before the value, whereas AddInteger and AddString take the value first.
    EXPECT_EQ(table.Add(c.key, &data_[0], 1), 0);
    ExpectWarning(c.warning);
  }
  EXPECT_EQ(LastBox().caption, u"Message");
  EXPECT_EQ(table.Count(), 0);
}

TEST_F(HashTableTest, DuplicateKeepsTheStoredEntry) {
  MyHashTable table(u"T", 16, 3, 1000);
  table.AddInteger(5, 1, &data_[0]);
  table.AddString(u"x", 2, &data_[1]);
  ui().answerMessage(ButtonOk);
  // Value and data both differ from the stored ones, so an overwrite before the refusal would show
  // in the lookup below.
  EXPECT_EQ(table.AddInteger(5, 99, &data_[2]), 0);
  ExpectWarning(u"Hash table T - duplicate identifier: 5");
  ui().answerMessage(ButtonOk);
  EXPECT_EQ(table.AddString(u"x", 99, &data_[2]), 0);
  ExpectWarning(u"Hash table T - duplicate identifier: x");
  int32_t value = 0;
  void* data = nullptr;
  table.FindInteger(5, &value, &data);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(data, &data_[0]);
  EXPECT_EQ(table.Count(), 2);
}

struct GrowthCase {
  int32_t buckets;
  int32_t grown;
};

TEST_F(HashTableTest, ALongChainGrowsTheTableByAThirdOrEightBuckets) {
  // The step is the larger of a third and eight: 10 / 3 = 3 gives 10 + 8 = 18, and 30 / 3 = 10
  // gives 30 + 10 = 40. One growth is enough, since keys 10, 20 and 30 fall into buckets 10, 2 and
  // 12 of 18.
  for (const GrowthCase c : {GrowthCase{10, 18}, GrowthCase{30, 40}}) {
    MyHashTable table(u"T", c.buckets, 1, 1000000);
    // Three keys of bucket 0: the third finds a chain of two, longer than allowed.
    for (int32_t k = 1; k <= 3; ++k) ASSERT_EQ(table.AddInteger(k * c.buckets, k, nullptr), 1);
    EXPECT_EQ(table.BucketCount(), c.grown);
    for (int32_t k = 1; k <= 3; ++k) {
      int32_t value = 0;
      EXPECT_EQ(table.FindInteger(k * c.buckets, &value), 1);
      EXPECT_EQ(value, k);
    }
  }
}

TEST_F(HashTableTest, GrowthStopsAtTheLimit) {
  MyHashTable table(u"T", 10, 1, 12);
  // The keys 120, 240 and 360 are multiples of both 10 and 12, so they still share bucket 0 after
  // the growth. A full step would give 18 buckets; the limit cuts it to 12.
  for (int32_t k = 1; k <= 3; ++k) table.AddInteger(k * 12 * 10, k, nullptr);
  EXPECT_EQ(table.BucketCount(), 12);
}

TEST_F(HashTableTest, AFullTableTakesSynonymsWithoutGrowingOrRaisingTheAllowedLength) {
  // The starting count equals the limit, so growth is impossible from the first key on.
  MyHashTable table(u"T", 10, 5, 10);
  for (int32_t k = 1; k <= 7; ++k) ASSERT_EQ(table.AddInteger(k * 10, k, nullptr), 1);
  EXPECT_EQ(table.BucketCount(), 10);
  EXPECT_EQ(table.AllowedChainLength(), 5);
  // The length counts the record in the bucket as well as those in overflow slots: keys 10 to 70
  // make seven, two more than allowed.
  EXPECT_EQ(table.Locate(MyHashKey::Integer(70)).chainLength, 7);
}

// Two-character keys c0 c1 with 10 * (c0 - 48) + (c1 - 48) = 10 collide for every bucket count.
std::vector<WideString> Synonyms(int count) {
  std::vector<WideString> keys;
  // The step visits 0, 1, -1, 2, -2 and so on. For a = 1 the key is "10", for a = -1 it is "/D"
  // with 10 * -1 + 20; both hash to 10.
  for (int a = 0; static_cast<int>(keys.size()) < count; a = a > 0 ? -a : -a + 1) {
    keys.push_back({static_cast<char16_t>(48 + a), static_cast<char16_t>(58 - 10 * a)});
  }
  return keys;
}

TEST_F(HashTableTest, ChainsThatStayLongAfterThreeGrowthsRaiseTheAllowedLength) {
  MyHashTable table(u"Syn", 10, 1, 100000000);
  const std::vector<WideString> keys = Synonyms(11);
  // The third key finds a chain of two. Each growth adds eight buckets, but equal hashes stay
  // together, so after three attempts the allowed length rises to the two records found.
  for (size_t i = 0; i < 3; ++i) ASSERT_EQ(table.AddString(keys[i], 0, nullptr), 1);
  EXPECT_EQ(table.BucketCount(), 34);  // 10 -> 18 -> 26 -> 34
  EXPECT_EQ(table.AllowedChainLength(), 2);
  for (size_t i = 3; i < keys.size(); ++i) ASSERT_EQ(table.AddString(keys[i], 0, nullptr), 1);
  // The eleventh key finds ten records in the chain, and the allowed length has followed up to
  // that number.
  EXPECT_EQ(table.AllowedChainLength(), 10);
  for (const WideString& key : keys) EXPECT_EQ(table.FindString(key), 1);
  // Only the raise to 10 is logged.
  const std::string log = HostLog();
  // The whole log is compared, so a line for the earlier raise to 2 would fail the test.
  EXPECT_EQ(log, "\r\n\r\nHash table Syn - allowed synonym chain length increased to 10.");
}

TEST_F(HashTableTest, ManySynonymsLeaveTheTableInStepWithItsKeys) {
  MyHashTable table(u"Syn", 10, 1, 1000000);
  const std::vector<WideString> keys = Synonyms(60);
  for (const WideString& key : keys) ASSERT_EQ(table.AddString(key, 0, nullptr), 1);
  // Growing for every synonym would have reached the limit after a dozen of them.
  EXPECT_LT(table.BucketCount(), 16 * 61 * 4 / 3 + 8);
  for (const WideString& key : keys) EXPECT_EQ(table.FindString(key), 1);
}

// Starting count and limit are both 10, so no test here can trigger growth and the slot numbers
// stay predictable.
class HashChainTest : public HashTableTest {
 protected:
  // Keys 1, 11 and 21 form the chain of bucket 1, in that order.
  HashChainTest() : table_(u"T", 10, 5, 10) {
    // The constructor runs before SetUp, so these keys must be ones the table accepts without a
    // warning. Each value is a hundred times its key, which lets a test tell whether a moved
    // record kept its own value.
    for (int32_t k : {1, 11, 21}) table_.AddInteger(k, k * 100, &data_[k % 4]);
  }

  MyHashTable table_;
};

TEST_F(HashChainTest, ChainsKeepInsertionOrderThroughTheOverflowArea) {
  // Slot -1 stands for the record held in the bucket itself; overflow slots count from 0 in the
  // order they were taken.
  EXPECT_EQ(table_.Locate(MyHashKey::Integer(1)).slot, -1);
  EXPECT_EQ(table_.Locate(MyHashKey::Integer(11)).slot, 0);
  const MyHashLocation third = table_.Locate(MyHashKey::Integer(21));
  EXPECT_EQ(third.slot, 1);
  EXPECT_EQ(third.previousSlot, 0);
  EXPECT_EQ(third.chainLength, 3);
  const MyHashLocation miss = table_.Locate(MyHashKey::Integer(31));
  EXPECT_EQ(miss.found, 0);
  EXPECT_EQ(miss.chainLength, 3);
  EXPECT_EQ(miss.slot, 1);  // the chain's last record
}

// The bucket must hold the chain's first record, so 11 is moved there with its value instead of
// the bucket being left empty, which would cut 21 off.
TEST_F(HashChainTest, RemovingTheFirstRecordMovesTheSecondIntoTheBucket) {
  EXPECT_EQ(table_.RemoveInteger(1), 1);
  const MyHashLocation second = table_.Locate(MyHashKey::Integer(11));
  EXPECT_EQ(second.found, 1);
  EXPECT_EQ(second.slot, -1);
  EXPECT_EQ(second.value, 1100);
  const MyHashLocation third = table_.Locate(MyHashKey::Integer(21));
  EXPECT_EQ(third.found, 1);
  EXPECT_EQ(third.chainLength, 2);
  EXPECT_EQ(table_.Count(), 2);
}

// Key 21 moves from slot 1 into slot 0, so the link from the bucket stays valid and slot 1 becomes
// free.
TEST_F(HashChainTest, RemovingAMiddleRecordMovesItsSuccessorIntoItsSlot) {
  EXPECT_EQ(table_.RemoveInteger(11), 1);
  const MyHashLocation third = table_.Locate(MyHashKey::Integer(21));
  EXPECT_EQ(third.slot, 0);
  EXPECT_EQ(third.chainLength, 2);
  // The slot freed by the move is reused by the next synonym.
  table_.AddInteger(31, 3100, nullptr);
  EXPECT_EQ(table_.Locate(MyHashKey::Integer(31)).slot, 1);
}

TEST_F(HashChainTest, RemovingTheLastRecordEndsTheChainAtItsPredecessor) {
  EXPECT_EQ(table_.RemoveInteger(21), 1);
  EXPECT_EQ(table_.FindInteger(21), 0);
  // Looking up an absent key of bucket 1 walks the whole chain, so a length of 2 proves that the
  // link to the removed record is gone.
  EXPECT_EQ(table_.Locate(MyHashKey::Integer(41)).chainLength, 2);
  table_.AddInteger(41, 4100, nullptr);
  EXPECT_EQ(table_.Locate(MyHashKey::Integer(41)).slot, 1);
  EXPECT_EQ(table_.Count(), 3);
}

TEST_F(HashChainTest, RemoveAndSetEntryRefuseMissingAndAbsentKeys) {
  // Lambdas without captures convert to plain function pointers, so Remove and SetEntry can share
  // one table and one loop.
  const struct {
    int (*call)(MyHashTable&, MyHashKey);
    MyHashKey key;
    std::u16string_view warning;
  } cases[] = {
      {[](MyHashTable& t, MyHashKey k) { return t.Remove(k); }, MyHashKey::Integer(0),
       u"Hash table T - cannot delete NULL"},
      {[](MyHashTable& t, MyHashKey k) { return t.Remove(k); }, MyHashKey::Integer(7),
       u"Hash table T - delete: identifier not found: 7"},
      {[](MyHashTable& t, MyHashKey k) { return t.Remove(k); }, MyHashKey::String(u"absent"),
       u"Hash table T - delete: identifier not found: absent"},
      {[](MyHashTable& t, MyHashKey k) { return t.SetEntry(k, nullptr, 0); }, MyHashKey::String(u""),
       u"Hash table T - cannot process NULL as identifier."},
      {[](MyHashTable& t, MyHashKey k) { return t.SetEntry(k, nullptr, 0); }, MyHashKey::Integer(9),
       u"Hash table T - identifier not found: 9"},
  };
  for (const auto& c : cases) {
    ui().answerMessage(ButtonOk);
    EXPECT_EQ(c.call(table_, c.key), 0);
    ExpectWarning(c.warning);
  }
  EXPECT_EQ(table_.Count(), 3);
}

TEST_F(HashChainTest, SetEntryReplacesDataAndValue) {
  // Key 21 lies in an overflow slot, so the update has to reach past the bucket's own record. As
  // with Add, the data comes before the value.
  EXPECT_EQ(table_.SetEntry(MyHashKey::Integer(21), &data_[3], 77), 1);
  int32_t value = 0;
  void* data = nullptr;
  table_.FindInteger(21, &value, &data);
  EXPECT_EQ(value, 77);
  EXPECT_EQ(data, &data_[3]);
}

TEST_F(HashTableTest, IterationAfterRemovalsDeliversEachEntryOnceBucketsFirst) {
  MyHashTable table(u"T", 10, 5, 10);
  for (int32_t k : {1, 11, 21, 2, 5, 15}) table.AddInteger(k, 0, nullptr);
  // Buckets 1, 2 and 5 come first, then overflow slots 0, 1 and 2 with 11, 21 and 15. The walk
  // follows storage, not chains.
  EXPECT_EQ(IntegerKeysInIterationOrder(table), (std::vector<int32_t>{1, 2, 5, 11, 21, 15}));
  table.RemoveInteger(11);
  table.RemoveInteger(2);
  table.RemoveInteger(5);
  // 21 took the overflow slot of 11; 15 moved into bucket 5.
  EXPECT_EQ(IntegerKeysInIterationOrder(table), (std::vector<int32_t>{1, 15, 21}));
}

// An integer entry met by the string walk is still delivered, with its kind and an empty text. The
// checks count pairs instead of comparing sequences, so they do not depend on the order.
TEST_F(HashTableTest, StringIterationGivesKeyKindsTextsValuesAndData) {
  MyHashTable table(u"T", 4, 5, 4);
  table.AddString(u"alpha", 1, &data_[0]);
  table.AddInteger(3, 2, &data_[1]);
  std::vector<std::pair<char, WideString>> seen;
  MyHashCursor cursor;
  char kind = 0;
  WideString key;
  int32_t value = 0;
  void* data = nullptr;
  for (int more = table.FirstString(cursor, &kind, &key, &value, &data); more;
       more = table.NextString(cursor, &kind, &key, &value, &data)) {
    seen.emplace_back(kind, key);
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(std::count(seen.begin(), seen.end(), std::pair<char, WideString>{kHashKeyString, u"alpha"}));
  EXPECT_TRUE(std::count(seen.begin(), seen.end(), std::pair<char, WideString>{kHashKeyInteger, u""}));
  EXPECT_EQ(cursor.delivered, 2);
}

TEST_F(HashTableTest, FreeStringDataDeletesTheOwnersStrings) {
  MyHashTable table(u"T", 4, 5, 4);
  // FreeStringData deletes what the data pointers refer to, so each must be a WideString made with
  // new; the test itself deletes neither.
  table.AddString(u"a", 0, new WideString(u"first"));
  table.AddInteger(8, 0, new WideString(u"second"));
  table.FreeStringData();
  // Starts as a non-null address, so the null seen afterwards must have been written by
  // FindString.
  void* data = &data_[0];
  table.FindString(u"a", nullptr, &data);
  EXPECT_EQ(data, nullptr);
}

TEST_F(HashTableTest, GrowthKeepsEveryEntryAndItsData) {
  MyHashTable table(u"T", 8, 2, 100000);
  // Eight buckets for 2000 keys force repeated growth, and each record must arrive in its new
  // place with value and data intact.
  for (int32_t k = 1; k <= 2000; ++k) ASSERT_EQ(table.AddInteger(k * 3, k, &data_[k % 4]), 1);
  EXPECT_GT(table.BucketCount(), 8);
  EXPECT_EQ(table.Count(), 2000);
  for (int32_t k = 1; k <= 2000; ++k) {
    int32_t value = 0;
    void* data = nullptr;
    ASSERT_EQ(table.FindInteger(k * 3, &value, &data), 1);
    EXPECT_EQ(value, k);
    EXPECT_EQ(data, &data_[k % 4]);
  }
}

}  // namespace

namespace {

// String keys are copies the table owns; they travel with their records when a removal moves
// a successor into the freed slot.
TEST(HashTableStringChain, KeysStayFindableThroughRemovalsAndSlotReuse) {
  // Five keys stay below the allowed length of 10, and the count is already at its limit, so only
  // removals and additions move records.
  MyHashTable table(u"T", 10, 10, 10);
  const std::vector<WideString> keys = Synonyms(5);
  for (size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(table.AddString(keys[i], static_cast<int32_t>(i), nullptr), 1);
  ASSERT_EQ(table.RemoveString(keys[0]), 1);  // the bucket's record: the second moves into the bucket
  // Removing keys[0] freed slot 0. Now keys[3] moves from slot 2 into slot 1, which leaves slots 0
  // and 2 free and keys[4] in slot 3.
  ASSERT_EQ(table.RemoveString(keys[2]), 1);  // a middle record: its successor moves up
  for (const size_t i : {size_t{1}, size_t{3}, size_t{4}}) {
    int32_t value = -1;
    EXPECT_EQ(table.FindString(keys[i], &value), 1) << i;
    EXPECT_EQ(value, static_cast<int32_t>(i));
  }
  EXPECT_EQ(table.FindString(keys[0]), 0);
  EXPECT_EQ(table.FindString(keys[2]), 0);
  // Slot 0 is taken again, so the walk below meets this key before keys[3], although it is now the
  // last of its chain.
  ASSERT_EQ(table.AddString(keys[2], 22, nullptr), 1);
  std::vector<WideString> seen;
  MyHashCursor cursor;
  WideString key;
  for (int more = table.FirstString(cursor, nullptr, &key, nullptr, nullptr); more;
       more = table.NextString(cursor, nullptr, &key, nullptr, nullptr)) {
    seen.push_back(key);
  }
  // The bucket holds the second key; the re-added key took the lowest free overflow slot.
  EXPECT_EQ(seen, (std::vector<WideString>{keys[1], keys[2], keys[3], keys[4]}));
}

}  // namespace
