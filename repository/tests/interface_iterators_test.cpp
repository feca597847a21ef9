/*
 * Checks iterators that callers hold as integer handles: one kind walks the objects of a type and
 * its subtypes, the other follows a path of up to five link types from a start object. A refused
 * creation answers 0, and GetNextObjectId answers 0 at the end, so a walk is a loop until 0. For a
 * path, the links must exist before the iterator is created, so each test links its objects first.
 */
#include "interface_fixture.h"

namespace {

class Iterators : public interface_test::ConnectedFixture {
 protected:
  // Every id the iterator yields until it answers 0.
  static std::vector<int32_t> Walk(int32_t handle) {
    std::vector<int32_t> ids;
    // An unknown handle also answers 0, so walking a refused iterator gives an empty list rather
    // than an endless loop.
    for (int32_t id = GetNextObjectId(handle); id != 0; id = GetNextObjectId(handle)) ids.push_back(id);
    return ids;
  }
};

TEST_F(Iterators, TypeWalkVisitsSubtypesDepthFirstAndThenStaysAtTheEnd) {
  const int32_t c1 = CreateObject(circle);
  const int32_t b1 = CreateObject(box);
  const int32_t small = CreateObjectType(box, u"Small", u"");
  const int32_t s1 = CreateObject(small);
  const int32_t b2 = CreateObject(box);
  const int32_t handle = CreateIteratorObjT(node);
  ASSERT_NE(handle, 0);
  // The objects of box come first in creation order, then those of its subtype, then circle,
  // although c1 was created before them all.
  EXPECT_EQ(Walk(handle), (std::vector<int32_t>{b1, b2, s1, c1}));
  EXPECT_EQ(GetNextObjectId(handle), 0);
  EXPECT_EQ(GetNextObjectId(handle), 0);
  EXPECT_EQ(CreateIteratorObjT(has), 0);
}

TEST_F(Iterators, ObjectsDeletedDuringAWalkAreNotYielded) {
  const int32_t b1 = CreateObject(box);
  const int32_t b2 = CreateObject(box);
  const int32_t c1 = CreateObject(circle);
  const int32_t handle = CreateIteratorObjT(node);
  EXPECT_EQ(GetNextObjectId(handle), b1);
  // The walk has already begun: b2 is still ahead in the same type and c1 in the next subtype, and
  // both must be skipped.
  DeleteObjectHard(b2);
  DeleteObjectHard(c1);
  EXPECT_EQ(GetNextObjectId(handle), 0);
}

TEST_F(Iterators, HandlesAreConsecutiveAndSurviveDeletingOthers) {
  const int32_t first = CreateIteratorObjT(box);
  const int32_t second = CreateIteratorObjT(box);
  EXPECT_EQ(second, first + 1);
  // Created after the iterator and still yielded below, so a walk is not a snapshot taken at
  // creation.
  const int32_t b1 = CreateObject(box);
  EXPECT_EQ(DeleteIterator(first), 1);
  EXPECT_EQ(GetNextObjectId(second), b1);
  EXPECT_EQ(DeleteIterator(first), 0);
  EXPECT_EQ(GetNextObjectId(first), 0);
  EXPECT_EQ(GetNextObjectId(0), 0);
  EXPECT_EQ(GetNextObjectId(-5), 0);
  EXPECT_EQ(DeleteIterator(second), 1);
}

// Boxes b1, b2 each reach circles over next; the circles reach boxes back over previous.
class PathIterators : public Iterators {
 protected:
  void SetUp() override {
    Iterators::SetUp();
    b1 = CreateObject(box);
    b2 = CreateObject(box);
    c1 = CreateObject(circle);
    c2 = CreateObject(circle);
    previous = GetInverseLinkTypeId(next);
  }
  int32_t b1 = 0, b2 = 0, c1 = 0, c2 = 0, previous = 0;
};

TEST_F(PathIterators, YieldsThePartnersAtTheEndOfThePathDepthFirst) {
  CreateLink(next, b1, c1);
  CreateLink(next, b1, c2);
  CreateLink(next, b2, c1);
  CreateLink(next, b2, c2);
  const int32_t handle = CreateIteratorObjLinkT(b1, next, previous, 0, 0, 0);
  // The path runs over c1 to b1 and b2, then over c2 to the same two.
  ASSERT_NE(handle, 0);
  // b1 is reached twice and yielded twice.
  EXPECT_EQ(Walk(handle), (std::vector<int32_t>{b1, b2, b1, b2}));
}

TEST_F(PathIterators, APathEndsAtTheFirstZero) {
  CreateLink(next, b1, c1);
  CreateLink(next, b1, c2);
  EXPECT_EQ(Walk(CreateIteratorObjLinkT(b1, next, 0, has, 0, 0)), (std::vector<int32_t>{c1, c2}));
  // An id after the zero is not followed, but it must still name a link type: has is accepted
  // above, 123456 refuses the iterator.
  EXPECT_EQ(CreateIteratorObjLinkT(b1, next, 0, 123456, 0, 0), 0);
  EXPECT_EQ(CreateIteratorObjLinkT(b1, 0, next, 0, 0, 0), 0);
  EXPECT_EQ(CreateIteratorObjLinkT(123456, next, 0, 0, 0, 0), 0);
}

TEST_F(PathIterators, TheFirstPartnerMustGoOn) {
  const int32_t rim = CreateLinkType(u"rim", u"", u"rimOf", circle, 2, 0, 0, part, 2, 0, 0);
  CreateLink(rim, c2, CreateObject(part));
  CreateLink(next, b1, c1);
  CreateLink(next, b1, c2);
  // c1 comes first over next and has no rim, although c2 has.
  EXPECT_EQ(CreateIteratorObjLinkT(b1, next, rim, 0, 0, 0), 0);
  CreateLink(next, b2, c2);
  EXPECT_NE(CreateIteratorObjLinkT(b2, next, rim, 0, 0, 0), 0);
}

// In the partner's sorted link list its links of the second type come after others.
TEST_F(PathIterators, LinksOfTheSecondTypeAfterOthersAreAllYielded) {
  // The case depends on this order of ids. If next had the lower one, its links would lead the
  // sorted list and nothing would stand before them.
  ASSERT_LT(has, next);
  CreateLink(has, b2, CreateObject(part));
  CreateLink(has, b2, CreateObject(part));
  CreateLink(next, b2, c2);
  CreateLink(next, b2, c1);
  EXPECT_EQ(Walk(CreateIteratorObjLinkT(c2, previous, next, 0, 0, 0)), (std::vector<int32_t>{c2, c1}));
}

TEST_F(PathIterators, AStartWithoutLinksOfTheFirstTypeIsRefused) {
  EXPECT_EQ(CreateIteratorObjLinkT(b1, next, 0, 0, 0, 0), 0);
}

}  // namespace
