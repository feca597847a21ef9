/*
 * Exercises a list of 32-bit identifiers that is unsorted, sorted without repeats or sorted with
 * repeats, and that can carry one value per identifier. Add0 stores an identifier alone, Add1
 * stores it with a value, and AddInsert1 also chooses the place among entries of the same
 * identifier. The mode governs search, insertion and removal, and the values must move in step
 * with the identifiers. Refused additions return 0, raise a message box and leave the list
 * unchanged. The later tests repeat the basic operations at many lengths and through copies, moves
 * and Clear, where storage changes could lose entries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "messages_test_support.h"
#include "repository/my_id_list.h"

namespace {

using platform::ButtonOk;
using repository_test::MessageLayerTest;

// Drops the results of Add0, so callers must pass identifiers the mode accepts: no zero, and no
// repeats for a unique list.
MyIdList ListOf(char mode, std::initializer_list<int32_t> ids) {
  MyIdList list(mode);
  for (int32_t id : ids) list.Add0(id);
  return list;
}

struct IndexCase {
  char mode;
  // The array behind an initializer_list lives as long as the case it was written into, so a copy
  // of a case must not outlive the table it came from.
  std::initializer_list<int32_t> ids;
  int32_t id;
  int32_t index;
};

// An unsorted list reports the first match, so 5 in {5, 3, 5} is at 0. The sorted cases cover both
// ends, the middle, a gap, values outside the list, and lists of none and one.
TEST(IdList, IndexOfInEachMode) {
  const IndexCase cases[] = {
      {kIdListUnsorted, {5, 3, 5}, 5, 0},  {kIdListUnsorted, {5, 3, 5}, 3, 1},
      {kIdListUnsorted, {5, 3, 5}, 4, -1}, {kIdListSortedUnique, {}, 4, -1},
      {kIdListSortedUnique, {2, 4, 6, 8, 10}, 2, 0}, {kIdListSortedUnique, {2, 4, 6, 8, 10}, 10, 4},
      {kIdListSortedUnique, {2, 4, 6, 8, 10}, 6, 2}, {kIdListSortedUnique, {2, 4, 6, 8, 10}, 8, 3},
      {kIdListSortedUnique, {2, 4, 6, 8, 10}, 1, -1}, {kIdListSortedUnique, {2, 4, 6, 8, 10}, 11, -1},
      {kIdListSortedUnique, {2, 4, 6, 8, 10}, 7, -1}, {kIdListSortedUnique, {2, 4}, 3, -1},
      {kIdListSortedUnique, {9}, 9, 0},
  };
  for (const IndexCase& c : cases) {
    const MyIdList list = ListOf(c.mode, c.ids);
    // The mode is a char and would be printed as a character, so it is converted to a number for
    // the message.
    EXPECT_EQ(list.IndexOf(c.id), c.index) << "mode " << int(c.mode) << " id " << c.id;
  }
}

TEST(IdList, SortedModesKeepIdentifiersAscending) {
  const MyIdList repeated = ListOf(kIdListSortedRepeated, {5, 1, 9, 5, 3, 5, 1});
  EXPECT_EQ(repeated.Ids(), (std::vector<int32_t>{1, 1, 3, 5, 5, 5, 9}));
  const MyIdList unsorted = ListOf(kIdListUnsorted, {5, 1, 9, 5});
  EXPECT_EQ(unsorted.Ids(), (std::vector<int32_t>{5, 1, 9, 5}));
}

TEST(IdList, FindRangeGivesTheSpanOfEveryIdentifier) {
  // Lists with runs of every length up to 12, so that both ends are found by bisection too.
  for (int runs = 1; runs <= 12; ++runs) {
    // Identifier id * 10 is stored id times, so three runs give 10, 20, 20, 30, 30, 30 and the
    // range of 20 is 1 to 2. The plain vector receives the same entries as a reference.
    MyIdList list(kIdListSortedRepeated);
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= runs; ++id) {
      for (int k = 0; k < id; ++k) {
        list.Add0(id * 10);
        ids.push_back(id * 10);
      }
    }
    for (int32_t id = 1; id <= runs; ++id) {
      const auto [lower, upper] = std::equal_range(ids.begin(), ids.end(), id * 10);
      // No index can be -9, so an output that FindRange failed to set is noticed.
      int32_t first = -9, last = -9;
      ASSERT_EQ(list.FindRange(id * 10, &first, &last), 1);
      EXPECT_EQ(first, lower - ids.begin()) << runs << "/" << id;
      // equal_range gives an end one past the run, while FindRange reports the last entry itself,
      // hence the minus one.
      EXPECT_EQ(last, upper - ids.begin() - 1) << runs << "/" << id;
    }
    // 15 is not a multiple of ten and so never stored. The outputs may be null when only the
    // answer is wanted.
    EXPECT_EQ(list.FindRange(15, nullptr, nullptr), -1);
  }
  const MyIdList unique = ListOf(kIdListSortedUnique, {3, 6});
  int32_t first = 0, last = 0;
  EXPECT_EQ(unique.FindRange(6, &first, &last), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  // An unsorted list has no contiguous ranges to offer, so the answer is -1 even though 3 is in
  // it.
  EXPECT_EQ(ListOf(kIdListUnsorted, {3}).FindRange(3, &first, &last), -1);
}

struct InsertCase {
  char mode;
  int32_t id;
  int32_t position;
};

// The position is the index the new entry would take: 9 goes to 4, before 10, and 12 to 5, the
// end. In a list with repeats an equal identifier is placed before the stored one, so 6 gives 2.
// An unsorted list appends.
TEST(IdList, FindInsertPositionPlacesNewIdentifiers) {
  const InsertCase cases[] = {
      {kIdListSortedUnique, 1, 0},  {kIdListSortedUnique, 3, 1},  {kIdListSortedUnique, 9, 4},
      {kIdListSortedUnique, 12, 5}, {kIdListSortedRepeated, 2, 0}, {kIdListSortedRepeated, 10, 4},
      {kIdListSortedRepeated, 6, 2}, {kIdListSortedRepeated, 7, 3}, {kIdListUnsorted, 1, 5},
  };
  for (const InsertCase& c : cases) {
    const MyIdList list = ListOf(c.mode, {2, 4, 6, 8, 10});
    EXPECT_EQ(list.FindInsertPosition(c.id), c.position) << "mode " << int(c.mode) << " id " << c.id;
  }
  EXPECT_EQ(MyIdList(kIdListSortedUnique).FindInsertPosition(5), 0);
}

class IdListMessageTest : public MessageLayerTest {};

TEST_F(IdListMessageTest, ZeroIsNeverAdded) {
  for (const char mode : {kIdListUnsorted, kIdListSortedUnique, kIdListSortedRepeated}) {
    MyIdList list(mode);
    ui().answerMessage(ButtonOk);
    // Refusal is told by -2, which no valid position can equal. Each of the three calls raises its
    // own box and needs its own queued answer.
    EXPECT_EQ(list.FindInsertPosition(0), -2);
    ui().answerMessage(ButtonOk);
    EXPECT_EQ(list.Add0(0), 0);
    ui().answerMessage(ButtonOk);
    EXPECT_EQ(list.Add1(0, 5), 0);
    // The latest box comes from Add1, which reports zero under the name of Add0.
    EXPECT_EQ(LastBox().text, u"MyIdList::Add0 - cannot add zero identifier.");
    EXPECT_EQ(list.Count(), 0);
  }
}

TEST_F(IdListMessageTest, UniqueListsRefuseDuplicatesRepeatedListsKeepThem) {
  MyIdList unique = ListOf(kIdListSortedUnique, {2, 4, 6});
  // The three identifiers are the first, middle and last entries, so a duplicate must be noticed
  // at either end as well as inside.
  for (const int32_t id : {2, 4, 6}) {
    ui().answerMessage(ButtonOk);
    EXPECT_EQ(unique.Add0(id), 0);
    EXPECT_EQ(LastBox().text, u"MyIdList::Add0 - duplicate identifier: " + platform::IntToStr(id) + u" (Sorted=1).");
  }
  EXPECT_EQ(unique.Count(), 3);
  MyIdList repeated = ListOf(kIdListSortedRepeated, {2, 4, 6});
  EXPECT_EQ(repeated.Add0(4), 1);
  EXPECT_EQ(repeated.Ids(), (std::vector<int32_t>{2, 4, 4, 6}));
}

TEST_F(IdListMessageTest, AListHoldsValuesForAllEntriesOrForNone) {
  MyIdList list(kIdListSortedRepeated);
  EXPECT_EQ(list.Add1(5, 50), 1);
  ui().answerMessage(ButtonOk, u"MyIdList::Add0 - cannot add mixed value types.");
  EXPECT_EQ(list.Add0(6), 0);
  EXPECT_EQ(list.Count(), 1);
  // Clear also forgets that the list held values, which is why Add0 is accepted afterwards; the
  // sort mode survives.
  list.Clear();
  EXPECT_FALSE(list.HasValues());
  EXPECT_EQ(list.SortMode(), kIdListSortedRepeated);
  EXPECT_EQ(list.Add0(6), 1);
}

// Each new 7 goes in front of the earlier ones, so values added as 1, 2, 3 read 3, 2, 1. Use
// AddInsert1 with -1 where the order of arrival must be kept.
TEST(IdList, Add1PutsARepeatedIdentifierBeforeAnEqualEntry) {
  MyIdList list(kIdListSortedRepeated);
  for (int32_t value : {1, 2, 3}) list.Add1(7, value);
  EXPECT_EQ(*list.Values(), (std::vector<int32_t>{3, 2, 1}));
}

// The identifiers arrive out of order, so each insertion that shifts them must shift the values by
// the same amount.
TEST(IdList, ValuesFollowTheirIdentifiers) {
  MyIdList list(kIdListSortedRepeated);
  list.Add1(30, 300);
  list.Add1(10, 100);
  list.Add1(20, 200);
  ASSERT_TRUE(list.HasValues());
  EXPECT_EQ(list.Ids(), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(*list.Values(), (std::vector<int32_t>{100, 200, 300}));
}

// Link-like entries of identifier 7 with partners 1, 2, 3 between identifiers 5 and 9.
struct LinkEntries {
  LinkEntries() {
    list.Add1(5, 50);
    // Position -1 appends after the existing 7s and keeps the partners as 1, 2, 3; Add1 would
    // reverse them.
    for (int32_t partner : {1, 2, 3}) list.AddInsert1(7, partner, -1);
    list.Add1(9, 90);
  }

  // Needs at least one entry of 7, as the result of FindRange is not checked. The last index is
  // inclusive, so the end iterator is one further.
  std::vector<int32_t> PartnersOf7() const {
    int32_t first = 0, last = 0;
    list.FindRange(7, &first, &last);
    return std::vector<int32_t>(list.Values()->begin() + first, list.Values()->begin() + last + 1);
  }

  MyIdList list{kIdListSortedRepeated};
};

// The position counts within the entries of the identifier, not within the list: the 7s start at
// index 1, so position 1 means list index 2. Both -1 and a position past the run place the entry
// after its last one.
TEST(IdListAddInsert, PositionPlacesTheNewEntryAmongTheIdentifiersEntries) {
  const struct {
    int32_t position;
    std::vector<int32_t> partners;
  } cases[] = {
      {0, {8, 1, 2, 3}}, {1, {1, 8, 2, 3}}, {2, {1, 2, 8, 3}}, {3, {1, 2, 3, 8}}, {-1, {1, 2, 3, 8}}, {4, {1, 2, 3, 8}},
  };
  for (const auto& c : cases) {
    LinkEntries entries;
    EXPECT_EQ(entries.list.AddInsert1(7, 8, c.position), 1);
    EXPECT_EQ(entries.PartnersOf7(), c.partners) << "position " << c.position;
    EXPECT_EQ(entries.list.Ids(), (std::vector<int32_t>{5, 7, 7, 7, 7, 9}));
  }
}

// Short lists are read in order, long ones bisected: both place an entry alike.
TEST(IdListAddInsert, ALongListPlacesTheNewEntryAsAShortOneDoes) {
  const struct {
    // The position matters only when the identifier is already present. Identifier 4 with position
    // 1 still goes to the front, since sorting decides for a new one.
    int32_t id;
    int32_t position;
    std::vector<int32_t> ids;
  } cases[] = {
      {7, 0, {5, 7, 7, 7, 7, 9}}, {7, 2, {5, 7, 7, 7, 7, 9}}, {7, -1, {5, 7, 7, 7, 7, 9}},
      {4, 1, {4, 5, 7, 7, 7, 9}}, {8, 0, {5, 7, 7, 7, 8, 9}}, {10, -1, {5, 7, 7, 7, 9, 10}},
  };
  for (const auto& c : cases) {
    LinkEntries shortEntries;
    LinkEntries longEntries;
    // The six fillers bring the list to eleven entries. They are larger than every tested
    // identifier, so the first six entries after the insertion can be compared with the short
    // list.
    for (int32_t filler = 100; filler < 106; ++filler) longEntries.list.Add1(filler, filler);
    EXPECT_EQ(shortEntries.list.AddInsert1(c.id, 8, c.position), 1);
    EXPECT_EQ(longEntries.list.AddInsert1(c.id, 8, c.position), 1);
    const std::vector<int32_t>& longIds = longEntries.list.Ids();
    EXPECT_EQ(shortEntries.list.Ids(), c.ids) << "id " << c.id << " position " << c.position;
    EXPECT_EQ(std::vector<int32_t>(longIds.begin(), longIds.begin() + 6), c.ids) << "id " << c.id << " position " << c.position;
    EXPECT_EQ(shortEntries.PartnersOf7(), longEntries.PartnersOf7()) << "id " << c.id << " position " << c.position;
  }
}

TEST(IdListAddInsert, ANewIdentifierGoesToItsSortedPlace) {
  LinkEntries entries;
  // Position 0 does not pull the entry to the front of the list; 8 lands at index 4, between the
  // 7s and 9.
  EXPECT_EQ(entries.list.AddInsert1(8, 80, 0), 1);
  EXPECT_EQ(entries.list.Ids(), (std::vector<int32_t>{5, 7, 7, 7, 8, 9}));
  EXPECT_EQ(entries.list.Value(4), 80);
}

TEST_F(IdListMessageTest, AddInsert1KeepsAUniqueListUnique) {
  MyIdList unique(kIdListSortedUnique);
  unique.Add1(7, 1);
  ui().answerMessage(ButtonOk, u"MyIdList::Add0 - duplicate identifier: 7 (Sorted=1).");
  // An explicit position does not get round the duplicate check, and the warning again carries the
  // name of Add0.
  EXPECT_EQ(unique.AddInsert1(7, 2, 0), 0);
  EXPECT_EQ(unique.Count(), 1);
}

// The result is 1 for a removal however many entries went, here three 4s at once, and -1 when
// there was nothing to remove. In the unsorted list the matches are not neighbours, so the whole
// list must be searched.
TEST(IdList, RemoveIdRemovesEveryEntryUnlessUnique) {
  MyIdList repeated = ListOf(kIdListSortedRepeated, {1, 4, 4, 4, 6});
  EXPECT_EQ(repeated.RemoveId(4), 1);
  EXPECT_EQ(repeated.Ids(), (std::vector<int32_t>{1, 6}));
  EXPECT_EQ(repeated.RemoveId(4), -1);
  MyIdList unsorted = ListOf(kIdListUnsorted, {4, 1, 4});
  EXPECT_EQ(unsorted.RemoveId(4), 1);
  EXPECT_EQ(unsorted.Ids(), (std::vector<int32_t>{1}));
  MyIdList unique = ListOf(kIdListSortedUnique, {1, 4, 6});
  EXPECT_EQ(unique.RemoveId(4), 1);
  EXPECT_EQ(unique.Ids(), (std::vector<int32_t>{1, 6}));
}

TEST(IdListAddInsert, RemoveIdValueRemovesTheLastMatchAndTellsItsPosition) {
  LinkEntries entries;
  MyIdList& list = entries.list;
  list.AddInsert1(7, 2, -1);  // partners of 7: 1, 2, 3, 2
  // Partner 2 occurs at positions 1 and 3 of the 7s; the later one is removed. The result counts
  // as AddInsert1 does, so passing it back there would restore the entry.
  EXPECT_EQ(list.RemoveIdValue(7, 2), 3);
  EXPECT_EQ(entries.PartnersOf7(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(list.RemoveIdValue(7, 1), 0);
  EXPECT_EQ(entries.PartnersOf7(), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(list.RemoveIdValue(7, 9), -1);
  // An absent identifier and an absent pair give the same -1.
  EXPECT_EQ(list.RemoveIdValue(8, 1), -1);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(*list.Values(), (std::vector<int32_t>{50, 2, 3, 90}));
}

}  // namespace

namespace {

// Adds identifiers 1..count, each with ten times itself as value when `withValues`.
MyIdList CountingList(char mode, int32_t count, bool withValues) {
  MyIdList list(mode);
  for (int32_t id = 1; id <= count; ++id) withValues ? list.Add1(id, id * 10) : list.Add0(id);
  return list;
}

// Builds the expected contents without using the list: factor 1 gives the identifiers and factor
// 10 the values of CountingList, so a count of 3 gives 10, 20, 30.
std::vector<int32_t> Counting(int32_t count, int32_t factor) {
  std::vector<int32_t> numbers;
  for (int32_t id = 1; id <= count; ++id) numbers.push_back(id * factor);
  return numbers;
}

}  // namespace

// Short lists keep their entries inside the list, longer ones in a block of their own; every
// length on both sides of that change must read, search and shrink the same way.
TEST(IdListRoom, EveryLengthKeepsItsEntriesAndValues) {
  for (const bool withValues : {false, true}) {
    for (int32_t count = 0; count <= 20; ++count) {
      SCOPED_TRACE(testing::Message() << "count " << count << (withValues ? " with values" : ""));
      MyIdList list = CountingList(kIdListSortedUnique, count, withValues);
      ASSERT_EQ(list.Count(), count);
      EXPECT_EQ(list.Ids(), Counting(count, 1));
      // An empty list reports no values even when Add1 was meant to fill it. Values() is
      // dereferenced only for a filled list, because it can be null.
      EXPECT_EQ(list.HasValues(), withValues && count > 0);
      if (withValues && count > 0) {
        EXPECT_EQ(*list.Values(), Counting(count, 10));
      }
      for (int32_t id = 1; id <= count; ++id) EXPECT_EQ(list.IndexOf(id), id - 1);
      // Removing the odd identifiers takes entries from the front, middle and end. For a count of
      // 5 this leaves 2 and 4 with values 20 and 40, hence 2 * (i + 1).
      for (int32_t id = 1; id <= count; id += 2) EXPECT_EQ(list.RemoveId(id), 1);
      for (int32_t i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.Id(i), 2 * (i + 1));
        if (withValues) {
          EXPECT_EQ(list.Value(i), 20 * (i + 1));
        }
      }
    }
  }
}

// Add1 on a list without values is accepted, unlike Add0 on a list with them. The old entries get
// 0, so three identifiers and the new one give 0, 0, 0, 7.
TEST(IdListRoom, ValuesAddedToAListOfIdentifiersStartAtZeroForTheOldEntries) {
  for (const int32_t count : {3, 6, 12}) {
    MyIdList list = CountingList(kIdListSortedRepeated, count, false);
    EXPECT_EQ(list.Add1(100, 7), 1);
    std::vector<int32_t> values(static_cast<size_t>(count), 0);
    values.push_back(7);
    ASSERT_TRUE(list.HasValues());
    EXPECT_EQ(*list.Values(), values) << "count " << count;
    EXPECT_EQ(list.Id(count), 100);
  }
}

TEST(IdListRoom, CopiesAndMovesTakeTheEntriesAlong) {
  for (const int32_t count : {2, 4, 9}) {
    SCOPED_TRACE(testing::Message() << "count " << count);
    const MyIdList original = CountingList(kIdListSortedRepeated, count, true);
    MyIdList copy(original);
    // The copy must have storage of its own, or this addition would also change the original,
    // whose count is checked next.
    copy.Add1(50, 500);
    EXPECT_EQ(original.Count(), count);
    EXPECT_EQ(copy.Count(), count + 1);
    // The target starts with another mode and an entry of its own, so the assignment has to
    // replace both.
    MyIdList assigned(kIdListUnsorted);
    assigned.Add0(99);
    assigned = original;
    EXPECT_EQ(assigned.SortMode(), kIdListSortedRepeated);
    EXPECT_EQ(*assigned.Values(), Counting(count, 10));
    MyIdList moved(std::move(copy));
    EXPECT_EQ(moved.Count(), count + 1);
    // 50 is larger than the copied identifiers, so it sits last, at index count.
    EXPECT_EQ(moved.Value(count), 500);
    EXPECT_EQ(copy.Count(), 0);  // a moved-from list is left empty
    assigned = std::move(moved);
    EXPECT_EQ(assigned.Ids().back(), 50);
  }
}

TEST(IdListRoom, HandedOutVectorsFollowLaterChanges) {
  MyIdList list(kIdListSortedRepeated);
  list.Add1(4, 40);
  // The reference and the pointer are taken while the list has one entry and read again after it
  // has grown to seven, so the vectors behind them must stay in place and be kept up to date.
  const std::vector<int32_t>& ids = list.Ids();
  const std::vector<int32_t>* values = list.Values();
  for (int32_t id : {9, 1, 6, 6, 3, 8}) list.Add1(id, id * 10);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 6, 6, 8, 9}));
  // Index 0 is now identifier 1, whose value changes from 10 to 11. RemoveIdValue then takes one
  // of the two 6s and RemoveId the 9, leaving five entries.
  list.SetValue(0, 11);
  list.RemoveIdValue(6, 60);
  list.RemoveId(9);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 4, 6, 8}));
  EXPECT_EQ(*values, (std::vector<int32_t>{11, 30, 40, 60, 80}));
  list.Clear();
  EXPECT_TRUE(ids.empty());
  // After Clear the list has no values to hand out, so Values() is asked afresh here instead of
  // the earlier pointer being read.
  EXPECT_EQ(list.Values(), nullptr);
  list.Add0(5);
  EXPECT_EQ(ids, std::vector<int32_t>{5});
}

TEST(IdListRoom, ClearEmptiesALongListForReuse) {
  MyIdList list = CountingList(kIdListUnsorted, 30, true);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.HasValues());
  // Identifier 3 was stored before Clear; finding it would mean that the search still reads old
  // entries.
  EXPECT_EQ(list.IndexOf(3), -1);
  // The list held values before, so accepting Add0 shows that this state was reset, and the second
  // 7 shows that it is still unsorted.
  for (int32_t id : {7, 7, 2}) list.Add0(id);
  EXPECT_EQ(list.Ids(), (std::vector<int32_t>{7, 7, 2}));
}
