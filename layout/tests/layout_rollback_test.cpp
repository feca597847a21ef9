// A layout that fails half-way hands every object back and leaves the diagram as it was.
#include <gtest/gtest.h>

#include <string>

#include "driver/layout_hook.h"
#include "layout_checks.h"
#include "text_fixture.h"

namespace {

// Three components: a container with labelled paths, a support outside it and one that belongs
// inside, a labelled pair, a node with an outside label; and a path out of layout between the
// last two.
constexpr const char* kThreeComponents = R"(
1: node {x=0 y=0 l=200 h=150 minrect={x=0 y=0 l=60 h=40} inclusion=(2 3)}
2: node {x=20 y=20 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
3: node {x=120 y=90 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
4: support {orientation=vertical x=300 y=60}
5: node {x=400 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
6: node {x=500 y=300 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
7: node {x=50 y=400 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
8: node {x=300 y=400 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
9: support {x=100 y=250}
p1: path {startnode=2 endnode=3 label={l=20 h=10} construction=({40 50}{40 105}{120 105})}
p2: path {startnode=1 endnode=4 construction=({200 60}{300 60})}
p3: path {startnode=4 endnode=5 construction=({300 60}{300 15}{400 15})}
p4: path {startnode=6 endnode=7 shape=linesegment label={l=30 h=12} construction=({500 315}{90 415})}
p5: path {startnode=7 endnode=8 construction=({90 415}{300 415})}
p6: path {startnode=2 endnode=9 construction=({40 50}{40 250}{100 250})}
p7: path {startnode=9 endnode=3 construction=({100 250}{140 250}{140 120})}
)";

int failAfter = 0;

void failWhenDue(GDiagram&) {
  if (--failAfter == 0) throw GLayoutError("forced failure");
}

// The hook stays set only for one test.
struct FailingComponents {
  explicit FailingComponents(int count) {
    failAfter = count;
    SetComponentLaidOutHook(failWhenDue);
  }
  ~FailingComponents() { SetComponentLaidOutHook(nullptr); }
};

DiagramPtr threeComponents() {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kThreeComponents);
  d->AddNodeOutsideLabel_D(objectOf(*d, "8"), 20, 10, nodelabel_adj::any);
  objectOf<GPath>(*d, "p5")->setAffectsLayout(false);
  objectOf<GPath>(*d, "p3")->setDirection(direction::right);
  d->ReroutePaths();
  return d;
}

struct FailCase {
  int32_t style;
  int failAt;
  bool incremental;
};

class FailedLayout : public testing::TestWithParam<FailCase> {};

TEST_P(FailedLayout, LeavesTheDiagramExactlyAsItWasAndUsable) {
  DiagramPtr d = threeComponents();
  if (GetParam().incremental) d->SetIncrementalPacking();
  const std::string before = describe(*d);
  {
    FailingComponents failing(GetParam().failAt);
    expectLayoutError([&] { d->Layout(GetParam().style); }, "forced failure");
  }
  EXPECT_EQ(describe(*d), before);
  expectObjectsBack(*d, d->all->Count());
  d->Layout(GetParam().style);
  expectPlacementRules(*d);
  expectPathsRouted(*d);
}

INSTANTIATE_TEST_SUITE_P(LayoutDriver, FailedLayout,
                         testing::Values(FailCase{3, 1, false}, FailCase{3, 2, false}, FailCase{3, 3, true},
                                         FailCase{2, 2, false}, FailCase{5, 3, false}, FailCase{6, 1, true},
                                         FailCase{7, 2, false}));

}  // namespace
