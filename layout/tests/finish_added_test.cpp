// Finishing a diagram whose only edits added nodes: the same result as the whole finish,
// whether the added nodes stand apart or not.
#include <vector>

#include "diagram_fixture.h"

namespace {

struct Added {
  GRectangle rect;  // as the editor adds a node: a point, or its own size
  GRectangle minimum;
};

struct FinishAddedCase {
  const char* name;
  std::vector<Added> added;
  bool apart;  // whether each added node alone would take its rectangle without the passes
};

// Two 60 x 40 nodes joined by a path, finished; then the case's nodes added.
struct FinishedPair {
  explicit FinishedPair(const std::vector<Added>& added) : d(makeDiagram(layoutMode::automatic)) {
    GNode* a = d->AddNodeXY_D(0, 0, 60, 40);
    GNode* b = d->AddNodeXY_D(200, 0, 260, 40);
    for (GNode* node : {a, b}) node->minRect = {0, 0, 60, 40};
    d->addPath_D(a, b);
    d->Finish();
    for (const Added& node : added) {
      const GRectangle& r = node.rect;
      nodes.push_back(d->AddNodeXY_D(r.x, r.y, r.Right(), r.Bottom()));
      nodes.back()->minRect = node.minimum;
    }
  }

  std::vector<GRectangle> rects() const {
    std::vector<GRectangle> all;
    for (int32_t i = 0; i < d->nodes->Count(); ++i) all.push_back(static_cast<GNode*>(d->nodes->Get(i))->rect);
    return all;
  }

  std::vector<std::vector<GPoint>> routes() const {
    std::vector<std::vector<GPoint>> all;
    for (int32_t i = 0; i < d->pathList->Count(); ++i) all.push_back(pointsOf(static_cast<GPath*>(d->pathList->Get(i))));
    return all;
  }

  DiagramPtr d;
  std::vector<GNode*> nodes;
};

class FinishAdded : public ::testing::TestWithParam<FinishAddedCase> {};

TEST_P(FinishAdded, EndsAsTheWholeFinish) {
  const FinishAddedCase& c = GetParam();
  FinishedPair whole(c.added);
  FinishedPair added(c.added);
  bool apart = true;
  for (GNode* node : added.nodes) {
    GRectangle normal;
    apart = added.d->NormalRectApart(node, normal) && apart;
  }
  EXPECT_EQ(apart, c.apart);
  whole.d->Finish();
  added.d->FinishAdded(added.nodes.data(), static_cast<int32_t>(added.nodes.size()));
  EXPECT_EQ(added.rects(), whole.rects());
  EXPECT_EQ(added.routes(), whole.routes());
  EXPECT_EQ(added.d->lastQueryX, GDiagram::kNoQuery);
  EXPECT_EQ(added.d->workspace.vertical, 1);
}

const FinishAddedCase kFinishAddedCases[] = {
    {"PointFarBelow", {{{130, 300, 0, 0}, {0, 0, 80, 30}}}, true},
    {"OwnSizeFarBelow", {{{100, 300, 80, 30}, {0, 0, 80, 30}}}, true},
    {"TwoFarApart", {{{130, 300, 0, 0}, {0, 0, 80, 30}}, {{400, 300, 0, 0}, {0, 0, 40, 20}}}, true},
    // A centre between two units: the solver's rounding decides.
    {"OddMinimum", {{{130, 300, 0, 0}, {0, 0, 81, 30}}}, false},
    {"WithinTheDistanceOfANode", {{{100, 60, 0, 0}, {0, 0, 80, 30}}}, false},
    {"OnThePath", {{{130, 20, 0, 0}, {0, 0, 40, 20}}}, false},
    {"TwoWhoseRectanglesMeetOnceGrown",
     {{{100, 300, 0, 0}, {0, 0, 80, 30}}, {{200, 300, 0, 0}, {0, 0, 120, 30}}},
     true},
    {"TwoOverlapping", {{{130, 300, 0, 0}, {0, 0, 80, 30}}, {{150, 300, 0, 0}, {0, 0, 80, 30}}}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FinishAdded, ::testing::ValuesIn(kFinishAddedCases),
                         [](const ::testing::TestParamInfo<FinishAddedCase>& info) { return info.param.name; });

}  // namespace
