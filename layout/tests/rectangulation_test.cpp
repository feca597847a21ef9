// The tiles of the routing plane: splits, merges and the walls of objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <tuple>

#include "darvik/error.h"
#include "routing/rectangulation.h"

namespace {

struct TileBox {
  int32_t left, top, right, bottom;
  bool operator==(const TileBox&) const = default;
};

TileBox boxOf(const rectangulation& r, int32_t t) {
  return {r.Coord(t, kLeft), r.Coord(t, kTop), r.Coord(t, kRight), r.Coord(t, kBottom)};
}

std::vector<int32_t> liveTiles(const rectangulation& r) {
  std::vector<int32_t> live;
  for (int32_t t = 0; t < r.TileCount(); ++t) {
    if (r.Live(t)) live.push_back(t);
  }
  return live;
}

std::vector<TileBox> boxes(const rectangulation& r) {
  std::vector<TileBox> all;
  for (int32_t t : liveTiles(r)) all.push_back(boxOf(r, t));
  return all;
}

// Every side runs over the tile's extent, pieces ascend, twins agree and face each other.
void expectConsistent(const rectangulation& r) {
  for (int32_t t : liveTiles(r)) {
    const TileBox b = boxOf(r, t);
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      const int32_t side = r.SideOf(t, code);
      ASSERT_EQ(r.SideAt(side).tile, t);
      const bool vertical = code == kLeft || code == kRight;
      int32_t p = r.SideAt(side).head;
      ASSERT_EQ(r.Seg(p).start, vertical ? b.top : b.left);
      for (; !r.IsTerminator(p); p = r.Seg(p).next) {
        const Segment& s = r.Seg(p);
        ASSERT_LT(s.start, r.End(p));
        ASSERT_EQ(s.side, side);
        if (s.neighbour < 0) {
          ASSERT_EQ(s.twin, -1);
          continue;
        }
        ASSERT_LT(s.neighbour, r.TileCount());
        ASSERT_TRUE(r.Live(s.neighbour));
        ASSERT_GE(s.twin, 0);
        const Segment& twin = r.Seg(s.twin);
        ASSERT_EQ(twin.twin, p);
        ASSERT_EQ(twin.start, s.start);
        ASSERT_EQ(r.End(s.twin), r.End(p));
        ASSERT_EQ(twin.neighbour, t);
        ASSERT_EQ(twin.mark, s.mark);
        ASSERT_EQ(r.SideAt(twin.side).tile, s.neighbour);
        ASSERT_EQ(r.SideAt(twin.side).code, code ^ 1);
      }
      ASSERT_EQ(r.Seg(p).start, vertical ? b.bottom : b.right);
    }
  }
}

TEST(Rectangulation, WithoutObjectsOneTileWithOneFreePiecePerSide) {
  rectangulation r(0, 0, 100, 50, 5, 0);
  ASSERT_EQ(liveTiles(r).size(), 1u);
  EXPECT_EQ(boxOf(r, 0), (TileBox{0, 0, 100, 50}));
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    const int32_t head = r.SideAt(r.SideOf(0, code)).head;
    EXPECT_EQ(r.Seg(head).mark, kFree);
    EXPECT_TRUE(r.IsTerminator(r.Seg(head).next));
  }
  EXPECT_EQ(r.LocateTile(100, 50), 0);
}

TEST(Rectangulation, OneRectangleIsWalledOnEveryFace) {
  rectangulation r(0, 0, 100, 100, 11, 0);
  r.InsertRect(20, 30, 60, 70, 0);
  r.MergeAll();
  r.SetLineCoords();
  r.BuildObjectSides(1);
  expectConsistent(r);
  const int32_t inside = r.LocateTile(40, 50);
  EXPECT_EQ(boxOf(r, inside), (TileBox{20, 30, 60, 70}));
  // The free plane around it needs four tiles, the rectangle one.
  EXPECT_EQ(liveTiles(r).size(), 5u);
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    const auto& list = r.ObjectSide(0, code);
    ASSERT_EQ(list.size(), 2u) << code;  // both faces
    for (int32_t p : list) {
      EXPECT_EQ(r.Seg(p).mark, kWall);
      EXPECT_EQ(r.Seg(p).owner, code);
      EXPECT_EQ(r.Seg(p).line, code == kLeft ? 20 : code == kRight ? 60 : code == kTop ? 30 : 70);
    }
  }
}

std::vector<TileBox> sortedBoxes(const rectangulation& r) {
  std::vector<TileBox> all = boxes(r);
  std::sort(all.begin(), all.end(), [](const TileBox& a, const TileBox& b) {
    return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
  });
  return all;
}

// The generator's first step leaves bit 0x10000 clear: top, right, left, bottom. The top edge
// cuts the plane across, the right edge cuts the lower part, the left edge that part again, and
// the bottom edge closes the rectangle off from the stretch below it.
TEST(Rectangulation, FirstRectangleTakesTopAndRightEdgesFirst) {
  rectangulation r(0, 0, 100, 100, 11, 0);
  r.InsertRect(20, 30, 60, 70, 0);
  r.MergeAll();
  EXPECT_EQ(sortedBoxes(r), (std::vector<TileBox>{{0, 0, 100, 30},
                                              {0, 30, 20, 100},
                                              {20, 30, 60, 70},
                                              {20, 70, 60, 100},
                                              {60, 30, 100, 100}}));
  // A point on a boundary between pieces goes through the piece whose end it is: from the top
  // tile, x = 20 leads into the tile left of the rectangle and x = 60 into the rectangle.
  EXPECT_EQ(boxOf(r, r.LocateTile(20, 100)), (TileBox{0, 30, 20, 100}));
  EXPECT_EQ(boxOf(r, r.LocateTile(60, 50)), (TileBox{20, 30, 60, 70}));
}

// The second step leaves the bit clear too; the same rectangle again only marks walls. The third
// step sets it: the third rectangle's left and bottom edges go first, then top and right, so its
// top edge only splits the tile right of its left edge and the right edge only the tile beside it.
TEST(Rectangulation, ThirdRectangleTakesLeftAndBottomEdgesFirst) {
  rectangulation r(0, 0, 100, 100, 17, 0);
  r.InsertRect(20, 30, 60, 70, 0);
  r.InsertRect(20, 30, 60, 70, 1);
  r.InsertRect(70, 40, 90, 60, 2);
  r.MergeAll();
  r.SetLineCoords();
  r.BuildObjectSides(3);
  expectConsistent(r);
  EXPECT_EQ(sortedBoxes(r), (std::vector<TileBox>{{0, 0, 100, 30},
                                              {0, 30, 20, 100},
                                              {20, 30, 60, 70},
                                              {20, 70, 60, 100},
                                              {60, 30, 70, 100},
                                              {70, 30, 100, 40},
                                              {70, 40, 90, 60},
                                              {70, 60, 100, 100},
                                              {90, 40, 100, 60}}));
  // The repeated rectangle took over every wall of the first one.
  for (int32_t code = kLeft; code <= kBottom; ++code) {
    EXPECT_TRUE(r.ObjectSide(0, code).empty()) << code;
    EXPECT_EQ(r.ObjectSide(1, code).size(), 2u) << code;
  }
}

TEST(Rectangulation, AnEdgeOnATileSideOnlyMarksIt) {
  rectangulation r(0, 0, 100, 100, 17, 0);
  r.InsertRect(20, 20, 40, 40, 0);
  r.MergeAll();
  const size_t before = liveTiles(r).size();
  // The second rectangle's left edge lies on the first one's right side.
  r.InsertRect(40, 20, 60, 40, 1);
  r.MergeAll();
  r.SetLineCoords();
  r.BuildObjectSides(2);
  expectConsistent(r);
  EXPECT_EQ(boxOf(r, r.LocateTile(50, 30)), (TileBox{40, 20, 60, 40}));
  EXPECT_EQ(liveTiles(r).size(), before + 1);
  // The shared edge carries the owner inserted last on both its faces.
  EXPECT_EQ(r.ObjectSide(1, kLeft).size(), 2u);
  EXPECT_TRUE(r.ObjectSide(0, kRight).empty());
}

TEST(Rectangulation, SameRectanglesGiveTheSameTiles) {
  auto build = [] {
    auto r = std::make_unique<rectangulation>(-10, -10, 300, 300, 6 * 6 + 5, 0);
    for (int32_t i = 0; i < 6; ++i) r->InsertRect(i * 40, (i % 3) * 50, i * 40 + 30, (i % 3) * 50 + 20, i);
    r->MergeAll();
    return boxes(*r);
  };
  EXPECT_EQ(build(), build());
}

// Random rectangles, disjoint, touching or nested: the tiles cover the box exactly once, and every
// object edge is a wall.
TEST(Rectangulation, RandomRectanglesTileTheBox) {
  std::mt19937 random(21);
  for (int32_t round = 0; round < 30; ++round) {
    const int32_t n = 1 + static_cast<int32_t>(random() % 25);
    rectangulation r(0, 0, 400, 400, n * 6 + 5, 0);
    std::vector<TileBox> objects;
    while (static_cast<int32_t>(objects.size()) < n) {
      const TileBox b{static_cast<int32_t>(random() % 350) + 10, static_cast<int32_t>(random() % 350) + 10, 0, 0};
      const TileBox o{b.left, b.top, b.left + 2 + static_cast<int32_t>(random() % 80),
                  b.top + 2 + static_cast<int32_t>(random() % 80)};
      auto within = [](const TileBox& inner, const TileBox& outer) {
        return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
               inner.bottom <= outer.bottom;
      };
      const bool overlaps = std::any_of(objects.begin(), objects.end(), [&](const TileBox& q) {
        const bool meet = o.left < q.right && q.left < o.right && o.top < q.bottom && q.top < o.bottom;
        return meet && !within(o, q) && !within(q, o);
      });
      if (overlaps || o.right >= 390 || o.bottom >= 390) continue;
      r.InsertRect(o.left, o.top, o.right, o.bottom, static_cast<int32_t>(objects.size()));
      objects.push_back(o);
    }
    r.MergeAll();
    r.SetLineCoords();
    r.BuildObjectSides(n);
    expectConsistent(r);
    int64_t area = 0;
    const std::vector<TileBox> tiles = boxes(r);
    for (size_t i = 0; i < tiles.size(); ++i) {
      area += int64_t{tiles[i].right - tiles[i].left} * (tiles[i].bottom - tiles[i].top);
      for (size_t j = i + 1; j < tiles.size(); ++j) {
        const bool overlap = tiles[i].left < tiles[j].right && tiles[j].left < tiles[i].right &&
                             tiles[i].top < tiles[j].bottom && tiles[j].top < tiles[i].bottom;
        ASSERT_FALSE(overlap) << "round " << round;
      }
    }
    EXPECT_EQ(area, 400 * 400);
    for (int32_t i = 0; i < n; ++i) {
      const TileBox& o = objects[static_cast<size_t>(i)];
      for (int32_t code = kLeft; code <= kBottom; ++code) {
        int64_t covered = 0;
        for (int32_t p : r.ObjectSide(i, code)) covered += r.End(p) - r.Seg(p).start;
        const bool vertical = code == kLeft || code == kRight;
        // Walls of later objects over the same stretch take it over.
        EXPECT_LE(covered, 2 * (vertical ? o.bottom - o.top : o.right - o.left)) << "object " << i;
      }
    }
  }
}

// What the searches read of an object's walls, in the order they read it: each piece's stretch,
// line, mark and owner, and the tile it faces.
struct WallPiece {
  int32_t start, end, line;
  uint8_t mark;
  int32_t owner;
  TileBox facing;
  bool operator==(const WallPiece&) const = default;
};

std::vector<WallPiece> wallsOf(const rectangulation& r, int32_t objects) {
  std::vector<WallPiece> walls;
  for (int32_t i = 0; i < objects; ++i) {
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      for (int32_t p : r.ObjectSide(i, code)) {
        const Segment& s = r.Seg(p);
        const TileBox facing = s.neighbour < 0 ? TileBox{} : boxOf(r, s.neighbour);
        walls.push_back({s.start, r.End(p), s.line, s.mark, s.owner, facing});
      }
    }
  }
  return walls;
}

// Renumbered for the searches, the structure keeps every tile, wall and object side, in the
// order the searches walk them; no freed record is left between the live ones.
TEST(Rectangulation, LayingOutKeepsTilesAndWalls) {
  std::mt19937 random(5);
  const int32_t n = 40;
  rectangulation r(0, 0, 1000, 1000, n * 6 + 5, 0);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t x = 20 * static_cast<int32_t>(random() % 45);
    const int32_t y = 20 * static_cast<int32_t>(random() % 45);
    r.InsertRect(x + 2, y + 2, x + 12 + static_cast<int32_t>(random() % 6), y + 12, i);
  }
  r.MergeAll();
  r.SetLineCoords();
  r.BuildObjectSides(n);
  const std::vector<TileBox> tiles = sortedBoxes(r);
  const std::vector<WallPiece> walls = wallsOf(r, n);
  const TileBox centre = boxOf(r, r.LocateTile(500, 500));
  r.LayOut();
  ASSERT_NO_FATAL_FAILURE(expectConsistent(r));
  EXPECT_EQ(sortedBoxes(r), tiles);
  EXPECT_EQ(wallsOf(r, n), walls);
  EXPECT_EQ(boxOf(r, r.LocateTile(500, 500)), centre);
  EXPECT_EQ(liveTiles(r).size(), static_cast<size_t>(r.TileCount()));
}

}  // namespace
