/*
 * Tests an index from names to ascending lists of integer identifiers, using a small index built
 * afresh for each test. A lookup sets a cursor and returns how many identifiers the name has; the
 * identifiers are then read through that cursor by position. Besides results, the tests check the
 * messages shown for refused changes, the log entry for an empty lookup, and that a name leaves
 * the underlying table together with its last identifier.
 */
#include <gtest/gtest.h>

#include <vector>

#include "messages_test_support.h"
#include "repository/my_hash_table.h"
#include "repository/my_index.h"

namespace {

using platform::ButtonOk;
using repository_test::MessageLayerTest;

class IndexTest : public MessageLayerTest {
 protected:
  // Lookup must run first: it sets the cursor that IdAt reads from, and its count bounds the loop.
  // An unknown name gives 0 and so an empty list.
  std::vector<int32_t> IdsOf(std::u16string_view name) {
    MyIndexCursor cursor;
    const int32_t count = index_.Lookup(cursor, name);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) ids.push_back(index_.IdAt(cursor, i));
    return ids;
  }

  MyIndex index_{u"RUV.NameTable", 64, 1000};
};

TEST_F(IndexTest, NamesGiveTheirIdentifiersAscending) {
  EXPECT_EQ(index_.Add(u"Task", 30), 1);
  EXPECT_EQ(index_.Add(u"Task", 10), 1);
  EXPECT_EQ(index_.Add(u"Goal", 20), 1);
  EXPECT_EQ(index_.Add(u"Task", 20), 1);
  EXPECT_EQ(IdsOf(u"Task"), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(IdsOf(u"Goal"), (std::vector<int32_t>{20}));
  // Names are case-sensitive, so the lower-case spelling finds nothing.
  EXPECT_EQ(IdsOf(u"task"), std::vector<int32_t>{});
  // Count() counts pairs of name and identifier, 3 for Task plus 1 for Goal, while the table
  // counts distinct names.
  EXPECT_EQ(index_.Count(), 4);
  EXPECT_EQ(index_.Table()->Count(), 2);
}

TEST_F(IndexTest, IdAtOutsideTheListGivesZero) {
  index_.Add(u"Task", 10);
  MyIndexCursor cursor;
  ASSERT_EQ(index_.Lookup(cursor, u"Task"), 1);
  EXPECT_EQ(index_.IdAt(cursor, -1), 0);
  EXPECT_EQ(index_.IdAt(cursor, 1), 0);
  // The cursor still stands on Task here; a failed lookup must reset it, or position 0 would go on
  // giving 10.
  index_.Lookup(cursor, u"Absent");
  EXPECT_EQ(index_.IdAt(cursor, 0), 0);
}

TEST_F(IndexTest, RefusalsAreShownAndChangeNothing) {
  index_.Add(u"Task", 10);
  const struct {
    int (*call)(MyIndex&);
    std::vector<std::u16string_view> warnings;
  } cases[] = {
      {[](MyIndex& i) { return i.Add(u"", 5); }, {u"Index table2 RUV.NameTable - cannot add empty value (id=5)."}},
      {[](MyIndex& i) { return i.Add(u"Task", 10); }, {u"MyIdList::Add0 - duplicate identifier: 10 (Sorted=1)."}},
      {[](MyIndex& i) { return i.Remove(u"", 5); }, {u"Index table2 RUV.NameTable - cannot delete empty value (id=5)."}},
      {[](MyIndex& i) { return i.Remove(u"Goal", 5); }, {u"Index table RUV.NameTable - delete: value not found: Goal."}},
      {[](MyIndex& i) { return i.Remove(u"Task", 5); },
       {u"Index table RUV.NameTable - delete: value: Task.", u"Index table RUV.NameTable - delete: id not found: 5."}},
  };
  for (const auto& c : cases) {
    // Messages pile up over the cases, so each case compares only those after this mark. One
    // answer is queued per expected message before the call; the last case needs two.
    const size_t shown = ui().messages().size();
    for (size_t i = 0; i < c.warnings.size(); ++i) ui().answerMessage(ButtonOk);
    EXPECT_EQ(c.call(index_), 0);
    ASSERT_EQ(ui().messages().size(), shown + c.warnings.size());
    for (size_t i = 0; i < c.warnings.size(); ++i) EXPECT_EQ(ui().messages()[shown + i].text, c.warnings[i]);
  }
  EXPECT_EQ(IdsOf(u"Task"), (std::vector<int32_t>{10}));
  EXPECT_EQ(index_.Count(), 1);
}

TEST_F(IndexTest, ARefusedFirstIdentifierLeavesTheNameUnfiled) {
  ui().answerMessage(ButtonOk, u"cannot add zero identifier");
  EXPECT_EQ(index_.Add(u"Task", 0), 0);
  // No empty list may stay behind under Task when its first identifier is refused.
  EXPECT_EQ(index_.Table()->Count(), 0);
  EXPECT_EQ(index_.Count(), 0);
}

TEST_F(IndexTest, RemovingTheLastIdentifierOfANameUnfilesTheName) {
  index_.Add(u"Task", 10);
  index_.Add(u"Task", 20);
  EXPECT_EQ(index_.Remove(u"Task", 10), 1);
  EXPECT_EQ(IdsOf(u"Task"), (std::vector<int32_t>{20}));
  EXPECT_EQ(index_.Remove(u"Task", 20), 1);
  MyIndexCursor cursor;
  EXPECT_EQ(index_.Lookup(cursor, u"Task"), 0);
  EXPECT_EQ(index_.Table()->Count(), 0);
  EXPECT_EQ(index_.Count(), 0);
}

TEST_F(IndexTest, LookingUpAnEmptyNameIsLogged) {
  MyIndexCursor cursor;
  EXPECT_EQ(index_.Lookup(cursor, u""), 0);
  EXPECT_EQ(HostLog(), "\r\n\r\nIndex table RUV.NameTable - empty value requested.");
}

TEST_F(IndexTest, ClearForgetsEveryNameAndKeepsTheTablesShape) {
  index_.Add(u"Task", 10);
  index_.Add(u"Goal", 20);
  index_.Clear();
  EXPECT_EQ(index_.Count(), 0);
  EXPECT_EQ(IdsOf(u"Task"), std::vector<int32_t>{});
  EXPECT_EQ(index_.Table()->Name(), u"RUV.NameTable");
  EXPECT_EQ(index_.Table()->BucketCount(), 64);
  EXPECT_EQ(index_.Table()->AllowedChainLength(), 3);
  // Gives 1 and not a duplicate refusal, because Clear dropped the old pair.
  EXPECT_EQ(index_.Add(u"Task", 10), 1);
}

}  // namespace
