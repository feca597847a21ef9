#include "interface_fixture.h"

namespace {

using interface_test::Decimal;
using interface_test::Items;

// Boxes b1..b3 and circles c1, c2: b3 -> c1, b1 -> c1, b1 -> c2, b2 -> c2 over next; parts
// p1 (of b3) and p2 (of b1) over has.
class LinksQuery : public interface_test::ConnectedFixture {
 protected:
  void SetUp() override {
    ConnectedFixture::SetUp();
    b1 = CreateObject(box);
    b2 = CreateObject(box);
    b3 = CreateObject(box);
    c1 = CreateObject(circle);
    c2 = CreateObject(circle);
    p1 = CreateObject(part);
    p2 = CreateObject(part);
    CreateLink(next, b3, c1);
    CreateLink(next, b1, c1);
    CreateLink(next, b1, c2);
    CreateLink(next, b2, c2);
    CreateLink(has, b3, p1);
    CreateLink(has, b1, p2);
    previous = GetInverseLinkTypeId(next);
  }

  std::vector<int32_t> ByLinksA(int32_t type, std::vector<int32_t> conditions) {
    OxuIdList* list = new OxuIdList(std::move(conditions));
    std::vector<int32_t> found = Items(GetObjectIdListByLinksA(type, list));
    list->Destroy();
    return found;
  }

  int32_t b1 = 0, b2 = 0, b3 = 0, c1 = 0, c2 = 0, p1 = 0, p2 = 0, previous = 0;
};

TEST_F(LinksQuery, AGivenPartnerGivesAscendingIdOrder) {
  // b3 was linked to c1 first, but the answer is ordered by id.
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, next, c1, 0, 0, 0, 0, 0, 0)), (std::vector<int32_t>{b1, b3}));
  EXPECT_EQ(Items(GetObjectIdListByLinks(node, next, c2, 0, 0, 0, 0, 0, 0)), (std::vector<int32_t>{b1, b2}));
}

// The group with a given partner is expected to yield fewer candidates than one with any
// partner, so it leads, and the answer comes in id order rather than instance order.
TEST_F(LinksQuery, TheMostSelectiveGroupLeadsTheSearch) {
  const int32_t near = CreateLinkType(u"near", u"", u"nearBy", node, 2, 0, 0, part, 2, 0, 0);
  const int32_t b4 = CreateObject(box);
  CreateLink(near, b4, p1);
  CreateLink(near, c1, p1);
  CreateLink(near, b2, p2);
  EXPECT_EQ(Items(GetObjectIdListByLinks(node, near, 0, near, p1, 0, 0, 0, 0)), (std::vector<int32_t>{c1, b4}));
  EXPECT_EQ(Items(GetObjectIdListByLinks(node, near, 0, 0, 0, 0, 0, 0, 0)), (std::vector<int32_t>{b2, b4, c1}));
}

TEST_F(LinksQuery, AnyPartnerGivesInstanceOrder) {
  DeleteLink(next, b1, c1);
  DeleteLink(next, b1, c2);
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, next, 0, 0, 0, 0, 0, 0, 0)), (std::vector<int32_t>{b2, b3}));
}

TEST_F(LinksQuery, EveryGroupMustBeMet) {
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, next, c1, has, 0, 0, 0, 0, 0)), (std::vector<int32_t>{b1, b3}));
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, next, c2, has, p2, 0, 0, 0, 0)), std::vector<int32_t>{b1});
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, next, c2, has, p1, 0, 0, 0, 0)), std::vector<int32_t>{});
  // A partner nobody is linked to ends the search at once.
  EXPECT_EQ(Items(GetObjectIdListByLinks(box, has, c1, 0, 0, 0, 0, 0, 0)), std::vector<int32_t>{});
}

TEST_F(LinksQuery, NoConditionsGiveEveryObjectOfTheType) {
  EXPECT_EQ(Items(GetObjectIdListByLinks(node, 0, 0, 0, 0, 0, 0, 0, 0)), (std::vector<int32_t>{b1, b2, b3, c1, c2}));
  EXPECT_EQ(Items(GetObjectIdListByLinksA(box, nullptr)), (std::vector<int32_t>{b1, b2, b3}));
  EXPECT_EQ(Items(GetObjectIdListByLinksA(0, nullptr)), std::vector<int32_t>{});
}

TEST_F(LinksQuery, LongerPathsAreFollowedBothWays) {
  // Boxes that share a circle with b2: next, then previous, ending at b2.
  EXPECT_EQ(ByLinksA(box, {next, previous, b2}), (std::vector<int32_t>{b1, b2}));
  // Parts whose box reaches c1.
  const int32_t partOf = GetInverseLinkTypeId(has);
  EXPECT_EQ(ByLinksA(part, {partOf, next, c1}), (std::vector<int32_t>{p1, p2}));
  EXPECT_EQ(ByLinksA(part, {partOf, next, 0}), (std::vector<int32_t>{p1, p2}));
  // Link types after the last partner are ignored.
  EXPECT_EQ(ByLinksA(box, {next, c1, has}), (std::vector<int32_t>{b1, b3}));
}

TEST_F(LinksQuery, AListOfOneElementIsRefusedWithTwoBoxes) {
  ExpectBox(u"Designer - Internal Error: GetObjectIdListByLinksA - invalid list of 1 parameters for object type " +
            Decimal(box) + u". Empty object list returned.");
  ExpectBox(u"Designer - Internal Error: GetObjectIdListByLinksA - parameter #0 = " + Decimal(next));
  EXPECT_EQ(ByLinksA(box, {next}), std::vector<int32_t>{});
  EXPECT_EQ(BoxCount(), 2u);
}

TEST_F(LinksQuery, ObjectTypeZeroWithAListIsRefused) {
  ExpectBox(u"invalid list of 2 parameters for object type 0.");
  ExpectBox(u"parameter #0 = " + Decimal(next));
  ExpectBox(u"parameter #1 = " + Decimal(c1));
  EXPECT_EQ(ByLinksA(0, {next, c1}), std::vector<int32_t>{});
}

TEST_F(LinksQuery, AGroupWithoutLinkTypeIsRefused) {
  ExpectBox(u"Designer - Internal Error: ConvertParamList - error linkList->Count=0");
  ExpectBox(u"invalid list of 3 parameters");
  ExpectBox(u"parameter #0 = " + Decimal(next));
  ExpectBox(u"parameter #1 = " + Decimal(c1));
  ExpectBox(u"parameter #2 = " + Decimal(c2));
  EXPECT_EQ(ByLinksA(box, {next, c1, c2}), std::vector<int32_t>{});
}

TEST_F(LinksQuery, ATypeWithoutObjectsGivesNothing) {
  const int32_t empty = CreateObjectType(0, u"Empty", u"");
  EXPECT_EQ(Items(GetObjectIdListByLinks(empty, next, c1, 0, 0, 0, 0, 0, 0)), std::vector<int32_t>{});
}

}  // namespace
