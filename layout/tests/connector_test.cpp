// Connectors on node borders and the crossing of lines with outlines.
#include "diagram_fixture.h"

namespace {

// Checks where a connector sits on its node's border and where a line from P to Q cuts a closed
// outline. The connector tests build a node in a fresh manual-mode diagram, attach a connector,
// set it by proportions or by a point, and read back proportions, centre or rectangle. Proportions
// run from -1 to 1 across the node with 0 in its middle, and a connector is on the border when at
// least one of them is 1 or -1. The outline tests need no diagram: they hand corner arrays
// straight to CalcNewEndpoint, first with straight sides, then with arcs.
struct OffsetCase {
  float px, py;
  float wantX, wantY;
};

class ConnectorOffsets : public testing::TestWithParam<OffsetCase> {};

TEST_P(ConnectorOffsets, StayOnTheBorder) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GConnector* c = d->addConnector_D(d->AddNodeXY_D(0, 0, 100, 50));
  c->setOffsets(GetParam().px, GetParam().py);
  EXPECT_FLOAT_EQ(c->getProportionalX(), GetParam().wantX);
  EXPECT_FLOAT_EQ(c->getProportionalY(), GetParam().wantY);
}

// The proportion of larger size is pushed out to 1 or -1 and the other is kept, so (0.3, 0.2)
// gives (1, 0.2). On a tie y is pushed, which puts (0, 0) at the bottom middle. Values beyond the
// range are cut back: (-3, 2) ends in the corner (-1, 1).
INSTANTIATE_TEST_SUITE_P(Table, ConnectorOffsets,
                         testing::Values(OffsetCase{0.3f, 0.2f, 1, 0.2f}, OffsetCase{0.5f, 0.5f, 0.5f, 1},
                                         OffsetCase{0, 0, 0, 1}, OffsetCase{-0.5f, -0.5f, -0.5f, -1},
                                         OffsetCase{-3, 2, -1, 1}, OffsetCase{2, -3, 1, -1},
                                         OffsetCase{-0.9f, 0.1f, -1, 0.1f}));

struct BoundsCase {
  float px, py;
  ConnectorAlignment alignment;
  GRectangle want;
};

class ConnectorBounds : public testing::TestWithParam<BoundsCase> {};

// The node is {100, 100, 100, 50}; the connector is 6 x 4.
TEST_P(ConnectorBounds, LieOnInsideOrOutsideTheBorder) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GConnector* c = d->addConnector_D(d->AddNodeXY_D(100, 100, 200, 150));
  c->setSize(6, 4);
  c->setAlignment(GetParam().alignment);
  c->setOffsets(GetParam().px, GetParam().py);
  EXPECT_EQ(c->BoundingRect(), GetParam().want);
}

// The node's middle is (150, 125), so offsets (0, 1) put the centre at (150, 150) and the 6 x 4
// box at x = 147. Its top is then 148 when centred, 146 when inside and 150 when outside. In the
// last case the centre's y is 125 + 0.5 * 25 = 137.5, and the expected top is 136.
INSTANTIATE_TEST_SUITE_P(
    Table, ConnectorBounds,
    testing::Values(BoundsCase{0, 1, ConnectorAlignment::centre, {147, 148, 6, 4}},
                    BoundsCase{0, 1, ConnectorAlignment::inside, {147, 146, 6, 4}},
                    BoundsCase{0, 1, ConnectorAlignment::outside, {147, 150, 6, 4}},
                    BoundsCase{0, -1, ConnectorAlignment::outside, {147, 96, 6, 4}},
                    BoundsCase{0, -1, ConnectorAlignment::inside, {147, 100, 6, 4}},
                    BoundsCase{1, 0, ConnectorAlignment::inside, {194, 123, 6, 4}},
                    BoundsCase{1, 0, ConnectorAlignment::outside, {200, 123, 6, 4}},
                    BoundsCase{-1, 0.5f, ConnectorAlignment::outside, {94, 136, 6, 4}}));

TEST(Connector, CentreAndPosition) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* node = d->AddNodeXY_D(100, 100, 200, 150);
  GConnector* c = d->addConnector_D(node);
  int32_t x = 0;
  int32_t y = 0;
  // A connector whose offsets were never set sits at the middle of the bottom side.
  c->getCenter(x, y);
  EXPECT_EQ(x, 150);
  EXPECT_EQ(y, 150);
  c->setPosition(200, 110);
  EXPECT_FLOAT_EQ(c->getProportionalX(), 1);
  // Half the height is 25 and the middle is y = 125, so y = 110 gives (110 - 125) / 25 = -0.6.
  EXPECT_FLOAT_EQ(c->getProportionalY(), -0.6f);
  c->getCenter(x, y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 110);

  // A node without width gives no proportion across it.
  GNode* flat = d->AddNodeXY_D(0, 0, 0, 40);
  GConnector* onFlat = d->addConnector_D(flat);
  // Half the width is 0 here, so dividing by it must be avoided; x stays 0 although the point lies
  // 5 to the right, and y = 0 still gives the top side.
  onFlat->setPosition(5, 0);
  EXPECT_FLOAT_EQ(onFlat->getProportionalX(), 0);
  EXPECT_FLOAT_EQ(onFlat->getProportionalY(), -1);
}

TEST(Connector, CentreOffTheBorderIsReported) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GConnector* c = d->addConnector_D(d->AddNodeXY_D(0, 0, 100, 50));
  // Writing the fields directly bypasses setOffsets, which would have pushed one of them to the
  // border. With neither at 1 or -1, getCenter throws instead of returning a point inside the
  // node.
  c->proportionalX = 0.2f;
  c->proportionalY = 0.2f;
  int32_t x = 0;
  int32_t y = 0;
  expectLayoutError([&] { c->getCenter(x, y); }, "not on bounds");
}

struct EndpointCase {
  int x1, y1, x2, y2;
  bool crosses;
  int wantX, wantY;
};

class SquareOutline : public testing::TestWithParam<EndpointCase> {};

TEST_P(SquareOutline, LineCrossing) {
  int xs[] = {0, 10, 10, 0};
  int ys[] = {0, 0, 10, 10};
  int arcs[] = {0, 0, 0, 0};
  const EndpointCase c = GetParam();
  // Both start at -1, which no case expects, so an output left unwritten shows up. Without a
  // crossing the outputs must hold the first end, as (30, 30) does in the table.
  int x = -1;
  int y = -1;
  EXPECT_EQ(CalcNewEndpoint(4, xs, ys, arcs, c.x1, c.y1, c.x2, c.y2, &x, &y), c.crosses);
  EXPECT_EQ(x, c.wantX);
  EXPECT_EQ(y, c.wantY);
}

// The line may leave through a side or exactly through a corner, as (5, 5) to (20, 20) does at
// (10, 10). In the last case the ends are 4294966000 apart in y, so the arithmetic needs more than
// 32 bits.
INSTANTIATE_TEST_SUITE_P(Table, SquareOutline,
                         testing::Values(EndpointCase{5, 5, 20, 5, true, 10, 5},
                                         EndpointCase{30, 30, 40, 50, false, 30, 30},
                                         EndpointCase{5, 5, 5, -20, true, 5, 0},
                                         EndpointCase{5, 5, -7, 5, true, 0, 5},
                                         EndpointCase{5, 5, 20, 20, true, 10, 10},
                                         // from outside, the crossing on Q's far side is taken
                                         EndpointCase{-10, 5, 20, 5, true, 10, 5},
                                         // ends further apart than a 32-bit difference holds
                                         EndpointCase{5, 5, -2147483000, 5, true, 0, 5},
                                         EndpointCase{5, 2147483000, 5, -2147483000, true, 5, 0}));

TEST(Ellipse, FourArcsOfTheBoxDescribeTheEllipse) {
  // Box {0, 0, 40, 20}: top, right, bottom and left points.
  int xs[] = {20, 40, 20, 0};
  int ys[] = {0, 10, 20, 10};
  // With -1 each side between neighbouring points is a quarter ellipse that bulges away from the
  // centre; 0 would make the outline a diamond.
  int inwards[] = {-1, -1, -1, -1};
  int x = 0;
  int y = 0;
  ASSERT_TRUE(CalcNewEndpoint(4, xs, ys, inwards, 20, 10, 60, 10, &x, &y));
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 10);
  ASSERT_TRUE(CalcNewEndpoint(4, xs, ys, inwards, 20, 10, 20, -50, &x, &y));
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 0);
  // Along the diagonal of the box the ellipse lies inside the corner: x = 20 + 20 / sqrt(2).
  ASSERT_TRUE(CalcNewEndpoint(4, xs, ys, inwards, 20, 10, 60, 30, &x, &y));
  EXPECT_EQ(x, 34);
  EXPECT_EQ(y, 17);

  // With every value 1 the arcs bulge inwards: the diagonal meets them near the centre.
  int outwards[] = {1, 1, 1, 1};
  // The arcs now curve round the corners of the box, here (40, 20), so the crossing is at x = 40 -
  // 20 / sqrt(2) = 25.86 and y = 20 - 10 / sqrt(2) = 12.93. The expected 26 and 13 show rounding
  // to the nearest integer, not cutting off.
  ASSERT_TRUE(CalcNewEndpoint(4, xs, ys, outwards, 20, 10, 60, 30, &x, &y));
  EXPECT_EQ(x, 26);
  EXPECT_EQ(y, 13);
}

}  // namespace
