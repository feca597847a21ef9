// A box dragged with the mouse takes the fork trees hanging from it along: each box and fork of
// the trees moves by the drag once, however the trees meet, and the move ends.
#include <utility>
#include <vector>

#include "tests/interaction_fixture.h"

using namespace plano_test;

namespace {

struct SubtreeDragTest : InteractionFixture {
  // A fork at the place whose root starts on the box and whose branches end on the leaves.
  GEFork* Tree(GEBox* root, const std::vector<GEBox*>& leaves, QPoint at) {
    GEFork* fork = diagram->CreateForkFrom(nullptr);
    fork->X = at.x();
    fork->Y = at.y();
    fork->SetFlag(kChangedPosition);
    diagram->CreateRoot(nullptr, root, fork, 0);
    for (GEBox* leaf : leaves) diagram->CreateBranch(nullptr, fork, leaf, 0);
    return fork;
  }

  // Every box's and fork's place, the boxes in the order made, each moved by the offset.
  std::vector<std::pair<int32_t, int32_t>> Places(const std::vector<GEBox*>& boxes, QPoint by = {}) const {
    std::vector<std::pair<int32_t, int32_t>> places;
    for (const GEBox* box : boxes) places.emplace_back(box->X + by.x(), box->Y + by.y());
    for (const auto& fork : diagram->Forks()) places.emplace_back(fork->X + by.x(), fork->Y + by.y());
    return places;
  }
};

// The dragged box a stands at the top; b and c below it carry the trees that meet. A box reached
// a second time stays where its first move put it: moved again, it would move its trees again,
// and round a ring for ever.
TEST_F(SubtreeDragTest, EveryBoxAndForkOfTheTreesMovesOnce) {
  struct Case {
    const char* name;
    void (*make)(SubtreeDragTest& test, GEBox* a, GEBox* b, GEBox* c);
  };
  const Case cases[] = {
      {"two forks of the box whose branches end on one box",
       [](SubtreeDragTest& test, GEBox* a, GEBox* b, GEBox* c) {
         test.Tree(a, {b, c}, {100, 200});
         test.Tree(a, {c}, {160, 200});
       }},
      {"two forks on one box with a further tree on it",
       [](SubtreeDragTest& test, GEBox* a, GEBox* b, GEBox* c) {
         test.Tree(a, {b, c}, {100, 200});
         test.Tree(a, {b}, {160, 200});
         test.Tree(b, {c}, {200, 330});
       }},
      {"a ring of two trees below the box",
       [](SubtreeDragTest& test, GEBox* a, GEBox* b, GEBox* c) {
         test.Tree(a, {b}, {100, 200});
         test.Tree(b, {c}, {200, 330});
         test.Tree(c, {b}, {220, 360});
       }},
      {"trees whose branches lead back to the dragged box",
       [](SubtreeDragTest& test, GEBox* a, GEBox* b, GEBox* c) {
         test.Tree(a, {b}, {100, 200});
         test.Tree(b, {c}, {200, 330});
         test.Tree(c, {a}, {320, 200});
       }},
  };
  constexpr QPoint kBy{60, 20};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    diagram->Clean();
    GEBox* a = Box(100, 100, 100, 40);
    GEBox* b = Box(100, 300, 100, 40);
    GEBox* c = Box(300, 400, 100, 40);
    test.make(*this, a, b, c);
    Settle();
    const auto moved = Places({a, b, c}, kBy);
    Drag({150, 120}, QPoint(150, 120) + kBy);
    ASSERT_TRUE(host.Received(cbt_EndMoveBox));
    EXPECT_EQ(Places({a, b, c}), moved);
  }
}

}  // namespace
