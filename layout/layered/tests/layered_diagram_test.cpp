// The layered layouts on a diagram built through the editing interface, followed by rerouting.
#include <gtest/gtest.h>

#include <string>

#include "compaction/solve.h"
#include "diagram_fixture.h"
#include "layered/layered_layout.h"

namespace {

// Node a above a horizontal support that fans out to b and c, and c above d.
struct FanDiagram {
  FanDiagram()
      : d(makeDiagram(layoutMode::automatic)),
        a(Node(0, 60, 30)),
        b(Node(200, 40, 40)),
        c(Node(400, 80, 20)),
        e(Node(600, 30, 30)),
        fork(d->AddSupportXY_D(300, 300, orientations::horizontal, direction::any, direction::any)) {
    d->addPath_D(a, fork);
    d->addPath_D(fork, b);
    d->addPath_D(fork, c);
    d->addPath_D(c, e);
  }
  // Automatic mode sizes a node through ResizeNode_D.
  GNode* Node(int32_t x, int32_t width, int32_t height) {
    GNode* node = d->AddNodeXY_D(x, 0, x + width, height);
    d->ResizeNode_D(node, {x, 0, width, height});
    return node;
  }
  std::vector<GRectangle> Rects() const { return {a->rect, b->rect, c->rect, e->rect, fork->rect}; }

  DiagramPtr d;
  GNode* a;
  GNode* b;
  GNode* c;
  GNode* e;
  GSupport* fork;
};

void expectRoutedFrom(GDiagram& d) {
  for (int32_t k = 0; k < d.pathList->Count(); ++k) {
    auto* path = static_cast<GPath*>(d.pathList->Get(k));
    EXPECT_GE(path->GetPointCount(), 2) << "path " << k;
  }
}

TEST(LayeredDiagram, FlowLayoutPutsTheFanInLayers) {
  FanDiagram f;
  FlowLayout(f.d.get());
  f.d->Reroute();
  const int32_t delta = f.d->GetDelta();
  EXPECT_EQ(f.a->rect.y, 0);
  EXPECT_EQ(f.b->rect.y, 30 + 3 * delta);
  EXPECT_EQ(f.c->rect.y, f.b->rect.y);
  EXPECT_EQ(f.e->rect.y, f.c->rect.y + 40 + 3 * delta);
  EXPECT_EQ(f.fork->rect.y, f.b->rect.y - delta);
  EXPECT_EQ(f.fork->rect.l, 0);
  EXPECT_EQ(f.a->rect.l, 60);
  const GRectangle& left = f.b->rect.x < f.c->rect.x ? f.b->rect : f.c->rect;
  const GRectangle& right = f.b->rect.x < f.c->rect.x ? f.c->rect : f.b->rect;
  EXPECT_GE(right.x - left.Right(), delta - 1);
  expectRoutedFrom(*f.d);
}

TEST(LayeredDiagram, MatrixLayoutPutsTheFanInRowsAndColumns) {
  FanDiagram f;
  MatrixLayout(f.d.get());
  f.d->Reroute();
  const int32_t delta = f.d->GetDelta();
  EXPECT_EQ(f.e->rect.y, f.c->rect.y + 40 + 3 * delta);
  // c and e share a column: one centre line.
  EXPECT_EQ(f.c->rect.x + f.c->rect.l / 2, f.e->rect.x + f.e->rect.l / 2);
  expectRoutedFrom(*f.d);
}

TEST(LayeredDiagram, EmptyDiagramIsLeftAlone) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GSupport* s = d->AddSupportXY_D(50, 60, orientations::vertical, direction::down, direction::down);
  FlowLayout(d.get());
  MatrixLayout(d.get());
  EXPECT_EQ(s->rect.x, 50);
  EXPECT_EQ(s->rect.y, 60);
}

// Besides lines between boxes a diagram holds lines with free ends (a support at each), lines
// from a box to itself, lines ending on lines, and boxes without lines; the layout of each
// component sees every support of the diagram, most of them without an edge in the component.
struct GraphShape {
  const char* name;
  void (*add)(GDiagram& d, GNode* a, GNode* b);
};

GSupport* freeEnd(GDiagram& d, int32_t x) { return d.AddSupportXY_D(x, 500, orientations::any, direction::any, direction::any); }

const GraphShape kGraphShapes[] = {
    {"boxes without lines", [](GDiagram&, GNode*, GNode*) {}},
    {"a line without ends", [](GDiagram& d, GNode*, GNode*) { d.addPath_D(freeEnd(d, 10), freeEnd(d, 90)); }},
    {"free lines outnumbering the boxes",
     [](GDiagram& d, GNode*, GNode*) {
       for (int32_t i = 0; i < 4; ++i) d.addPath_D(freeEnd(d, 100 * i), freeEnd(d, 100 * i + 50));
     }},
    {"a line from a box to itself", [](GDiagram& d, GNode* a, GNode*) { d.addPath_D(a, a); }},
    {"a line from a box to a free end", [](GDiagram& d, GNode* a, GNode*) { d.addPath_D(a, freeEnd(d, 10)); }},
    {"lines ending on lines",
     [](GDiagram& d, GNode* a, GNode* b) {
       GPath* first = d.addPath_D(a, b);
       GSupport* onFirst = freeEnd(d, 20);
       onFirst->changeAssociation(first);
       GPath* second = d.addPath_D(b, onFirst);
       GSupport* onSecond = freeEnd(d, 40);
       onSecond->changeAssociation(second);
       d.addPath_D(a, onSecond);
     }},
};

TEST(LayeredDiagram, EveryShapeOfGraphIsLaidOut) {
  for (const GraphShape& shape : kGraphShapes) {
    for (int32_t style : {2, 8}) {
      SCOPED_TRACE(std::string(shape.name) + ", style " + std::to_string(style));
      DiagramPtr d = makeDiagram(layoutMode::automatic);
      GNode* a = d->AddNodeXY_D(0, 0, 40, 30);
      GNode* b = d->AddNodeXY_D(100, 0, 140, 30);
      shape.add(*d, a, b);
      EXPECT_NO_THROW(d->Layout(style));
      EXPECT_EQ(a->rect.l, 40);
      EXPECT_EQ(b->rect.h, 30);
      EXPECT_FALSE(a->rect.x == b->rect.x && a->rect.y == b->rect.y);
    }
  }
}

TEST(LayeredDiagram, SolverFailureLeavesTheDiagramAsItWas) {
  for (auto layout : {FlowLayout, MatrixLayout}) {
    FanDiagram f;
    const std::vector<GRectangle> before = f.Rects();
    ForceSolverFailure("Funcmin: graph not acyclic");
    EXPECT_THROW(layout(f.d.get()), GLayoutError);
    ForceSolverFailure("");
    EXPECT_EQ(f.Rects(), before);
  }
}

}  // namespace
