#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "messages_test_support.h"
#include "platform/vcl.h"
#include "repository/my_heap.h"
#include "repository/my_id_list.h"

namespace {

using repository_test::MessageLayerTest;

TEST(Heap, StoresTextsEndToEndAndReadsThemBack) {
  MyHeap heap(1000);
  EXPECT_EQ(heap.Store(u"abc"), 0);
  EXPECT_EQ(heap.Store(u""), 9);  // 2 * 3 + 3
  EXPECT_EQ(heap.Store(u"\u0105\u4E2D"), 12);
  EXPECT_EQ(heap.Used(), 19);
  EXPECT_EQ(heap.Text(0), WideString(u"abc"));
  EXPECT_EQ(heap.Text(9), WideString());
  EXPECT_EQ(heap.Text(12), WideString(u"\u0105\u4E2D"));
}

TEST(Heap, OffsetsOutsideTheRecordsGiveNoText) {
  MyHeap heap(100);
  heap.Store(u"abc");
  heap.Store(u"\u0202");  // code unit 0x0202: its bytes look like a kind byte
  for (const int32_t offset : {-1, 1, 2, 14, 100}) EXPECT_FALSE(heap.Text(offset).has_value()) << offset;
  // Inside the second record the byte 2 happens to start a text.
  EXPECT_TRUE(heap.Text(10).has_value());
}

// A reused string must take each text whole, never keep a longer text's tail.
TEST(Heap, TextIntoReplacesWhatTheStringHeld) {
  MyHeap heap(100);
  const int32_t longer = heap.Store(u"a longer text");
  const int32_t shorter = heap.Store(u"ab");
  WideString text = u"left over";
  EXPECT_TRUE(heap.TextInto(longer, text));
  EXPECT_EQ(text, u"a longer text");
  EXPECT_TRUE(heap.TextInto(shorter, text));
  EXPECT_EQ(text, u"ab");
  EXPECT_FALSE(heap.TextInto(shorter + 1, text));
  EXPECT_EQ(text, u"");
}

// Texts are measured eight units at a time: every length around those steps reads back whole.
TEST(Heap, TextsOfEveryLengthAroundTheScanStepsReadBack) {
  MyHeap heap(2000);
  std::vector<std::pair<int32_t, WideString>> stored;
  for (size_t length = 0; length <= 25; ++length) {
    const WideString text(length, static_cast<char16_t>(u'a' + length));
    stored.emplace_back(heap.Store(text), text);
  }
  for (const auto& [offset, text] : stored) EXPECT_EQ(heap.Text(offset), text) << text.size();
}

// A room that only grows must still give each text alone, not a longer text's tail.
TEST(Heap, TextInGivesEachTextWithoutWhatTheRoomHeld) {
  MyHeap heap(100);
  const int32_t longer = heap.Store(u"a longer text");
  const int32_t shorter = heap.Store(u"ab");
  WideString room = u"left over";
  EXPECT_EQ(heap.TextIn(longer, room), u"a longer text");
  EXPECT_EQ(heap.TextIn(shorter, room), u"ab");
  EXPECT_EQ(heap.TextIn(shorter + 1, room), u"");
  EXPECT_EQ(heap.TextIn(-1, room), u"");
}

struct HeadCase {
  const char16_t* stored;
  size_t units;
  const char16_t* head;
};

// A head is the text's start, never more than the text and never past its zero unit.
TEST(Heap, TextHeadGivesAtMostTheUnitsAsked) {
  const HeadCase cases[] = {
      {u"abcdefghijklmnopqrst", 5, u"abcde"},                 // within the first scan step
      {u"abcdefghijklmnopqrst", 17, u"abcdefghijklmnopq"},    // past it
      {u"abcdefghijklmnopqrst", 20, u"abcdefghijklmnopqrst"}, // the whole text
      {u"abc", 250, u"abc"},                                  // a shorter text whole
      {u"abc", 0, u""},
      {u"", 5, u""},
  };
  MyHeap heap(1000);
  for (const HeadCase& c : cases) {
    const int32_t offset = heap.Store(c.stored);
    EXPECT_EQ(heap.TextHead(offset, c.units), c.head) << WideString(c.stored).size() << " " << c.units;
  }
  const int32_t withZero = heap.Store(std::u16string_view(u"ab\0cd", 5));
  EXPECT_EQ(heap.TextHead(withZero, 4), u"ab");
  for (const int32_t outside : {-1, withZero + 1, heap.Used()}) EXPECT_EQ(heap.TextHead(outside, 5), u"") << outside;
}

struct ExtendCase {
  int32_t initial;
  int32_t used;  // bytes stored before
  int32_t need;
  int32_t grown;
};

TEST(Heap, ExtendGrowsToFourThirdsOfCapacityAndNeedOrTwiceTheInitialSize) {
  const ExtendCase cases[] = {
      {100, 90, 20, 200},    // max(120 * 4 / 3, 200)
      {400, 400, 500, 1200}, // (500 + 400) * 4 / 3
  };
  for (const ExtendCase& c : cases) {
    MyHeap heap(c.initial);
    // Records of odd sizes: fill with one record and, for an even count, an empty one.
    const int32_t firstSize = c.used % 2 ? c.used : c.used - 3;
    heap.Store(WideString((firstSize - 3) / 2, u'x'));
    if (c.used % 2 == 0) heap.Store(u"");
    ASSERT_EQ(heap.Used(), c.used);
    EXPECT_EQ(heap.Extend(c.need), 1);
    EXPECT_EQ(heap.Capacity(), c.grown);
    EXPECT_EQ(heap.Used(), c.used);
  }
}

TEST(Heap, StoreExtendsWhenTheRecordDoesNotFitAndKeepsEarlierTexts) {
  MyHeap heap(100);
  heap.Store(WideString(21, u'a'));  // 45 bytes
  heap.Store(WideString(21, u'b'));  // 90 bytes used
  const int32_t offset = heap.Store(WideString(9, u'c'));  // 21 bytes
  EXPECT_EQ(offset, 90);
  EXPECT_EQ(heap.Capacity(), 200);  // max(121 * 4 / 3, 200)
  EXPECT_EQ(heap.Text(0), WideString(21, u'a'));
  EXPECT_EQ(heap.Text(45), WideString(21, u'b'));
  EXPECT_EQ(heap.Text(90), WideString(9, u'c'));
}

// A heap of a large page or more lives on large pages: growing onto them from a small block and
// growing on them (whose pages are moved, not copied) keeps every text where it was.
TEST(Heap, GrowingOntoAndAlongLargePagesKeepsEveryText) {
  constexpr int32_t kLargePage = 2 << 20;
  for (const int32_t initial : {kLargePage / 2 + 1, kLargePage, 3 * kLargePage + 5}) {
    MyHeap heap(initial);
    std::vector<std::pair<int32_t, WideString>> stored;
    for (int32_t i = 0; heap.Used() < 4 * initial; ++i) {
      WideString text = platform::IntToStr(i) + WideString(700 + i % 300, static_cast<char16_t>(u'a' + i % 26));
      stored.emplace_back(heap.Store(text), std::move(text));
      ASSERT_GE(stored.back().first, 0) << i;
    }
    ASSERT_GE(heap.Capacity(), 4 * initial);
    for (const auto& [offset, text] : stored) ASSERT_EQ(heap.Text(offset), text) << initial << " " << offset;
  }
}

class HeapFailureTest : public MessageLayerTest {};

TEST_F(HeapFailureTest, ABlockBeyondThirtyTwoBitOffsetsIsRefusedAndTheHeapStaysAsItWas) {
  MyHeap heap(100);
  heap.Store(u"kept");
  ui().answerMessage(platform::ButtonOk, u"MyHeap::Extend: Out of Memory.");
  EXPECT_EQ(heap.Extend(2000000000), 0);
  EXPECT_EQ(heap.Capacity(), 100);
  EXPECT_EQ(heap.Text(0), WideString(u"kept"));
}

class ModelHeapTest : public MessageLayerTest {
 protected:
  void SetUp() override {
    MessageLayerTest::SetUp();
    SetModelHeap(&heap_);
  }
  void TearDown() override {
    SetModelHeap(nullptr);
    MessageLayerTest::TearDown();
  }

  MyHeap heap_{16};
};

TEST_F(ModelHeapTest, ValuesOfAListAreTextsInTheModelHeap) {
  MyIdList values(kIdListSortedRepeated);
  EXPECT_EQ(StoreValueInList(&values, 7, u"seven"), 1);
  EXPECT_EQ(StoreValueInList(&values, 3, u"three"), 1);
  EXPECT_EQ(StoreValueInList(&values, 7, u"again"), 1);
  EXPECT_EQ(values.Ids(), (std::vector<int32_t>{3, 7, 7}));
  EXPECT_EQ(values.ValueText(0), u"three");
  EXPECT_EQ(ValueOfIdInList(3, &values), u"three");
  EXPECT_EQ(ValueOfIdInList(5, &values), u"");
  EXPECT_EQ(ValueOfIdInList(0, &values), u"");
  EXPECT_EQ(values.ValueText(3), u"");
  EXPECT_GT(heap_.Capacity(), 16);  // records of 13 bytes outgrew the block
}

TEST_F(ModelHeapTest, WithoutAModelHeapNothingIsStored) {
  SetModelHeap(nullptr);
  MyIdList values(kIdListSortedRepeated);
  EXPECT_EQ(StoreValueInList(&values, 7, u"seven"), 0);
  EXPECT_EQ(values.Count(), 0);
}

}  // namespace
