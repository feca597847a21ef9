/*
 * Checks linked_list<int> through its temporary_iterator, mostly by holding an iterator across a
 * change and testing what it designates afterwards. listOf builds a list by appending and contents
 * walks it from begin to end into a vector, so whole sequences can be compared. Several tests
 * append once more after removing or moving an element, because that shows whether the list still
 * knows its last element. Comparing element addresses shows whether nodes stay in place or were
 * copied.
 */
#include "containers/linked_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using funcmin::linked_list;
using List = linked_list<int>;

std::vector<int> contents(List& list) {
  std::vector<int> values;
  for (List::temporary_iterator it = list.begin(); !(it == list.end()); ++it) values.push_back(*it);
  return values;
}

List listOf(std::initializer_list<int> values) {
  List list;
  for (int v : values) list.push_back(v);
  return list;
}

TEST(LinkedList, PushBackDesignatesTheNewElementAndKeepsAddresses) {
  List list;
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.begin() == list.end());
  List::temporary_iterator first = list.push_back(1);
  int* firstValue = &*first;
  for (int v = 2; v <= 100; ++v) EXPECT_EQ(*list.push_back(v), v);
  EXPECT_EQ(firstValue, &*list.begin());
  EXPECT_EQ(*firstValue, 1);
  EXPECT_EQ(contents(list).size(), 100u);
}

TEST(LinkedList, EndTakenEarlierDesignatesTheFirstLaterAppend) {
  List list = listOf({1, 2});
  // The end position is not a fixed sentinel: once 3 is appended, mark designates 3, so
  // truncate(mark) drops both 3 and 4.
  const List::temporary_iterator mark = list.end();
  list.push_back(3);
  list.push_back(4);
  EXPECT_EQ(*mark, 3);
  list.truncate(mark);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 2}));
  list.push_back(5);  // the cut-back list appends after its new last element
  EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 5}));
}

TEST(LinkedList, EraseUnlinksAndMovesTheBackWhenNeeded) {
  List list = listOf({1, 2, 3});
  List::temporary_iterator it = list.begin();
  ++it;  // designates 2
  list.erase(it);
  // The iterator already designates the follower after the erase. Advancing it here would skip 3.
  EXPECT_EQ(*it, 3);
  list.erase(it);  // the last element: the held node becomes the back
  EXPECT_TRUE(it == list.end());
  list.push_back(7);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 7}));
  list.erase(list.begin());
  list.erase(list.begin());
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.begin() == list.end());
}

TEST(LinkedList, TruncateFromTheBeginEmptiesTheList) {
  List list = listOf({1, 2, 3});
  list.truncate(list.begin());
  EXPECT_TRUE(list.empty());
  list.push_back(9);
  EXPECT_EQ(contents(list), (std::vector<int>{9}));
}

TEST(LinkedList, MoveToFrontOfTheFirstElementAdvancesPastIt) {
  List list = listOf({1, 2, 3});
  List::temporary_iterator result = list.move_to_front(list.begin());
  EXPECT_EQ(*result, 2);
  EXPECT_EQ(contents(list), (std::vector<int>{1, 2, 3}));
}

TEST(LinkedList, MoveToFrontLeavesTheIteratorOnTheFollower) {
  List list = listOf({1, 2, 3, 4});
  List::temporary_iterator it = list.begin();
  ++it;
  ++it;  // designates 3
  int* moved = &*it;
  List::temporary_iterator result = list.move_to_front(it);
  // The iterator passed in has left 3 and designates 4 too, so a loop over the list must not
  // advance it again.
  EXPECT_TRUE(result == it);
  EXPECT_EQ(*result, 4);
  EXPECT_EQ(contents(list), (std::vector<int>{3, 1, 2, 4}));
  EXPECT_EQ(moved, &*list.begin());
}

TEST(LinkedList, MoveToFrontOfTheLastElementMovesTheBack) {
  List list = listOf({1, 2, 3});
  List::temporary_iterator it = list.begin();
  ++it;
  ++it;  // designates 3, the last
  List::temporary_iterator result = list.move_to_front(it);
  EXPECT_TRUE(result == list.end());
  // The 4 has to land behind 2, the new last element, and not behind the moved 3.
  list.push_back(4);
  EXPECT_EQ(contents(list), (std::vector<int>{3, 1, 2, 4}));
}

TEST(LinkedList, CopiesKeepTheOrderAndOwnTheirElements) {
  List source = listOf({1, 2, 3});
  List copy(source);
  List assigned = listOf({9});
  assigned = source;
  // Emptying the source before the comparison would expose nodes shared with either copy.
  source.truncate(source.begin());
  EXPECT_EQ(contents(copy), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(contents(assigned), (std::vector<int>{1, 2, 3}));
  EXPECT_NE(&*copy.begin(), &*assigned.begin());
}

}  // namespace
