// The text form "diagr.out": writing, reading back, and hostile input.
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "diagram_fixture.h"

namespace {

std::string readFile(const char* name) {
  // Binary mode keeps line ends as they were written, so the tests can compare the text byte for
  // byte.
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  // A file that did not open yields an empty string here, and the mismatch shows up in the
  // caller's comparison.
  text << in.rdbuf();
  return text.str();
}

// Taking the text by value gives Load a buffer of its own, so callers can still print their string
// unchanged after a failure.
bool load(GDiagram& d, std::string text) { return d.Load(text.data(), static_cast<int32_t>(text.size())); }

// Two nested nodes, a node with connectors, a support and three paths.
DiagramPtr sampleDiagram() {
  // 12 and 300 differ from the 10 and 100 the copy is created with, so the round trip proves that
  // both values come from the text.
  DiagramPtr d = makeDiagram(layoutMode::manual, 12, 300);
  GNode* outer = d->AddNodeXY_D(0, 0, 200, 150);
  GNode* inner = d->AddNestedNodeXY_D(20, 30, 80, 70, outer);
  GNode* right = d->AddNodeXY_D(400, 0, 480, 60);
  d->SetNodeMargins(outer, 10, 2, 4, 6);
  GConnector* port = d->addConnector_D(right);
  d->setConnectorOffsets_D(port, -1, 0.25f);
  d->setConnectorAlignment_D(port, ConnectorAlignment::outside);
  GConnector* second = d->addConnector_D(right);
  d->setConnectorSize_D(second, 8, 10);
  GSupport* fork = d->AddSupportXY_D(300, 200, orientations::vertical, direction::up, direction::down);
  GPath* a = d->addPath_D(inner, right);
  d->setPathEndConnector_D(a, port);
  GPoint route[] = {{80, 50}, {300, 50}, {300, 20}, {394, 20}};
  // The last argument is the number of points in route and has to change with it.
  d->SetPathPoint_D(a, route, 4);
  GPath* b = d->addPath_D(fork, right);
  d->SetPathType(b, pathtype::polyline);
  d->setPathEndConnector_D(b, second);
  GPath* c = d->addPath_D(outer, fork);
  // The three paths end up with different ways of being drawn: the first keeps its default shape,
  // the second is a polyline and this one a spline.
  d->SetPathType(c, pathtype::spline);
  d->Finish();
  return d;
}

TEST(TextFormat, WriterText) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* node = d->AddNodeXY_D(1, 2, 4, 6);
  GSupport* fork = d->AddSupportXY_D(10, 20, orientations::horizontal, direction::up, direction::down);
  GPath* path = d->addPath_D(node, fork);
  d->SetPathType(path, pathtype::linesegment);
  GPoint route[] = {{4, 4}, {10, 20}};
  d->SetPathPoint_D(path, route, 2);
  // Save writes to the fixed name diagr.out in the working directory, so tests that use it must
  // not run at the same time in one directory.
  ASSERT_EQ(d->Save(), 0);
  // The node was given by its corners (1, 2) and (4, 6) but is written with its size: l = 4 - 1 =
  // 3 and h = 6 - 2 = 4.
  EXPECT_EQ(readFile("diagr.out"),
            "delta=10;\nMinPathBend=3;\nSmallMoveDist=100;\nNicePathCount=4;\n"
            "1: node {x=1 y=2 l=3 h=4\n   minrect={x=1 y=2 l=3 h=4}\n   nrect={x=0 y=0 l=0 h=0}\n"
            "   TopMargin=0 BottomMargin=0 LeftMargin=0 RightMargin=0\n}\n"
            "5: support {orientation=horizontal\n   InPathDir=15\n   OutPathDir=15\n   x=10 y=20 l=0 h=0}\n"
            "2: path {startnode=1 endnode=5   shape = linesegment\n   construction=({x=4 y=4}{x=10 y=20})}\n");
}

TEST(TextFormat, RoundTripKeepsObjectsFathersAndConnectors) {
  DiagramPtr original = sampleDiagram();
  ASSERT_EQ(original->Save(), 0);
  DiagramPtr copy(CreDiagram(10, 100));
  ASSERT_TRUE(copy->LoadFromFile("diagr.out"));

  EXPECT_EQ(copy->delta, 12);
  EXPECT_EQ(copy->smallMoveDist, 300);
  ASSERT_EQ(copy->nodes->Count(), 3);
  ASSERT_EQ(copy->supports->Count(), 1);
  ASSERT_EQ(copy->pathList->Count(), 3);
  // The lists keep their order through the text, so objects are paired by index. The writer
  // numbers nodes 10 * i + 1, which gives 1, 11 and 21.
  for (int32_t i = 0; i < 3; ++i) {
    auto* was = static_cast<GNode*>(original->nodes->Get(i));
    auto* now = static_cast<GNode*>(copy->nodes->Get(i));
    EXPECT_EQ(now->rect, was->rect);
    EXPECT_EQ(now->minRect, was->minRect);
    EXPECT_EQ(now->topMargin, was->topMargin);
    EXPECT_EQ(now->rightMargin, was->rightMargin);
    EXPECT_EQ(now->id, std::to_string(10 * i + 1));
    EXPECT_EQ(now->connectors.Count(), was->connectors.Count());
    EXPECT_EQ(now->PathCount(), was->PathCount());
  }
  auto* outer = static_cast<GNode*>(copy->nodes->Get(0));
  auto* inner = static_cast<GNode*>(copy->nodes->Get(1));
  auto* right = static_cast<GNode*>(copy->nodes->Get(2));
  // Nesting is stored in both directions, so the father pointer and the list of sons are checked
  // separately.
  EXPECT_EQ(inner->father, outer);
  EXPECT_EQ(outer->sons.size(), 1u);
  EXPECT_FLOAT_EQ(right->connectors.Get(0)->getProportionalY(), 0.25f);
  EXPECT_EQ(right->connectors.Get(0)->getAlignment(), ConnectorAlignment::outside);
  EXPECT_EQ(right->connectors.Get(1)->getHeight(), 10);

  auto* fork = static_cast<GSupport*>(copy->supports->Get(0));
  EXPECT_EQ(fork->orientation, orientations::vertical);
  EXPECT_EQ(fork->rect, static_cast<GSupport*>(original->supports->Get(0))->rect);
  for (int32_t i = 0; i < 3; ++i) {
    auto* was = static_cast<GPath*>(original->pathList->Get(i));
    auto* now = static_cast<GPath*>(copy->pathList->Get(i));
    EXPECT_EQ(now->shape, was->shape);
    EXPECT_EQ(pointsOf(now), pointsOf(was));
    // The two diagrams hold separate objects, so the ends are compared by index and kind, not by
    // pointer.
    EXPECT_EQ(now->getBeginNode()->index, was->getBeginNode()->index);
    EXPECT_EQ(now->getEndNode()->kind, was->getEndNode()->kind);
    // This compares only whether a connector is there; which one it is gets checked after the
    // loop, for the second path.
    EXPECT_EQ(now->getEndConnector() == nullptr, was->getEndConnector() == nullptr);
  }
  EXPECT_EQ(static_cast<GPath*>(copy->pathList->Get(1))->getEndConnector(), right->connectors.Get(1));
  // The first path is number 2 and indexes are ten apart, so the third path has 22, just above the
  // last node's 21.
  EXPECT_EQ(copy->lastId, 22);  // the identifiers are the writer's numbers

  // Writing the copy gives the same text.
  const std::string first = readFile("diagr.out");
  // This overwrites diagr.out, so the first text has to be read before it.
  ASSERT_EQ(copy->Save(), 0);
  EXPECT_EQ(readFile("diagr.out"), first);
}

TEST(TextFormat, ReaderAcceptsLabelsClustersAndLooseSpelling) {
  DiagramPtr d(CreDiagram(10, 100));
  ASSERT_TRUE(load(*d,
                   "Delta=2; foo = delta=12;\n"
                   "7: NODE { X=1 y=2 l=30 h=40 inclusion=(id=8 99) Colour= }\n"
                   "8: support { x=5 y=6 orientation=sideways inpathdir=3 }\n"
                   "9: path { startnode=7 endnode=8 shape=spline construction=({5 7}, {x=8 y=9}) "
                   "label={x=1 y=2 l=3 h=4 adjustment=16} }\n"
                   "c1: cluster { inclusion=(7 8) arrangement={ordered vertical} label={l=5 h=6} }\n"
                   "3: label { x=10 y=11 l=12 h=13 }\n"));
  // The name foo has no value of its own and must not swallow the assignment that follows it.
  EXPECT_EQ(d->delta, 12);
  auto* node = static_cast<GNode*>(d->GetObjectFromID("7"));
  auto* fork = static_cast<GSupport*>(d->GetObjectFromID("8"));
  auto* path = static_cast<GPath*>(d->GetObjectFromID("9"));
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->rect, (GRectangle{1, 2, 30, 40}));
  EXPECT_EQ(node->sons, (std::vector<GBaseNode*>{fork}));  // 99 is defined nowhere
  EXPECT_EQ(fork->father, node);
  // An orientation word the reader does not know is no error and leaves the support horizontal.
  EXPECT_EQ(fork->orientation, orientations::horizontal);
  EXPECT_EQ(fork->inPathDir, 3);
  EXPECT_EQ(path->shape, pathtype::spline);
  // Points may be written with or without the names x and y, and with a comma between them.
  EXPECT_EQ(pointsOf(path), (std::vector<GPoint>{{5, 7}, {8, 9}}));
  ASSERT_EQ(path->LabelCount(), 1);
  // A label written inside a path has no identifier of its own and gets one from its owner, here
  // "label" and "9".
  EXPECT_EQ(path->labels[0]->id, "label9");
  EXPECT_EQ(path->labels[0]->adjustment, label_adj::middle);
  EXPECT_EQ(node->PathCount(), 1);
  auto* cluster = static_cast<GCluster*>(d->GetObjectFromID("c1"));
  EXPECT_EQ(cluster->arrangement, 3);
  EXPECT_EQ(cluster->members.size(), 2u);
  ASSERT_EQ(cluster->labels.size(), 1u);
  EXPECT_EQ(cluster->labels[0]->l, 5);
  // One label belongs to the path, one to the cluster, and one is a statement of its own.
  EXPECT_EQ(d->labelList->Count(), 3);
  // The highest number among the defined objects is 9. The 99 that is only listed as a son does
  // not raise it, nor does the identifier c1.
  EXPECT_EQ(d->lastId, 9);
}

TEST(TextFormat, SonsListedBeforeTheyAreDefinedAreFoundInTheSecondPass) {
  DiagramPtr d(CreDiagram(10, 100));
  ASSERT_TRUE(load(*d, "1: node { inclusion=(2) }\n2: node { x=1 }\n"));
  auto* father = static_cast<GNode*>(d->GetObjectFromID("1"));
  EXPECT_EQ(father->sons.size(), 1u);
}

TEST(TextFormat, NestingThatWouldCycleIsLeftOut) {
  DiagramPtr d(CreDiagram(10, 100));
  // Node 1 lists itself and 2, while 2 lists 1. Only the last link survives: 1 becomes the son of
  // 2, and 2 stays without a father.
  ASSERT_TRUE(load(*d, "1: node { inclusion=(1 2) }\n2: node { inclusion=(1) }\n"));
  auto* one = static_cast<GNode*>(d->GetObjectFromID("1"));
  auto* two = static_cast<GNode*>(d->GetObjectFromID("2"));
  EXPECT_EQ(one->father, two);
  EXPECT_EQ(two->father, nullptr);
  EXPECT_EQ(two->sons.size(), 1u);
  EXPECT_EQ(d->GetNodeXY(0, 0), nullptr);
}

// The parameter is a whole text that Load has to refuse.
class Rejected : public testing::TestWithParam<const char*> {};

TEST_P(Rejected, FailsThePassAndLeavesTheDiagramEmpty) {
  DiagramPtr d(CreDiagram(10, 100));
  // A node added beforehand shows that a refused text also clears what the diagram held before the
  // call.
  d->AddNodeXY_D(0, 0, 10, 10);
  EXPECT_FALSE(load(*d, GetParam()));
  EXPECT_EQ(d->all->Count(), 0);
  EXPECT_EQ(d->nodes->Count(), 0);
  EXPECT_EQ(d->pathList->Count(), 0);
}

// Some entries are less obvious: 99999999999 does not fit 32 bits, minrect lacks two of its four
// fields, and in the last text the path's label would get the identifier label1, which a node
// already has.
INSTANTIATE_TEST_SUITE_P(
    Table, Rejected,
    testing::Values("delta=12", "1: edge { }\n", "1: node { x 5 }\n", "1: node { x=abc }\n", "1: node x=1 }\n",
                    "1: node { x=1 \n", "1: node { x=1 }; 2: path { startnode=1 endnode=9 }\n",
                    "1: node { x=123456789012345678901234567890123456 }\n", "1: cluster { arrangement={diagonal} }\n",
                    "1: node { minrect={x=1 y=2} }\n", "1: node { connector={width=2 proportionalx=nan "
                                                          "proportionaly=1 height=1 alignment=1} }\n",
                    "unknown=5; delta=4;\n", "1: node { x=99999999999 }\n",
                    "label1: node { }\n2: node { }\n1: path { startnode=2 endnode=2 label={x=1} }\n"));

TEST(TextFormat, MissingFileAndEmptyText) {
  DiagramPtr d(CreDiagram(10, 100));
  EXPECT_FALSE(d->LoadFromFile("no such file"));
  // An empty text and an empty statement count as valid, unlike a file that cannot be opened. The
  // same diagram is reused, so a failed load must leave it usable.
  EXPECT_TRUE(load(*d, ""));
  EXPECT_TRUE(load(*d, " ;\n"));
}

// A text is either refused, leaving nothing behind, or gives a diagram that can be worked on.
void expectReadOrRefused(const std::string& text) {
  DiagramPtr d(CreDiagram(10, 100));
  if (!load(*d, text)) {
    EXPECT_EQ(d->all->Count(), 0) << text;
    return;
  }
  // From here on the calls work on whatever was accepted and mostly have to come through without
  // crashing. The two loops delete the first entry until the list is empty, so they end only if
  // each deletion shortens it.
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  d->Finish();
  d->BoundingRect(true);
  while (d->nodes->Count() > 0) d->DelNode(static_cast<GNode*>(d->nodes->Get(0)));
  while (d->supports->Count() > 0) d->DelSupport(static_cast<GSupport*>(d->supports->Get(0)));
  // A path ends on nodes or supports, so deleting all of these has to take every path along.
  EXPECT_EQ(d->pathList->Count(), 0) << text;
}

TEST(TextFormat, DamagedDumpsAreReadOrRefused) {
  DiagramPtr original = sampleDiagram();
  ASSERT_EQ(original->Save(), 0);
  const std::string dump = readFile("diagr.out");
  // The fixed seed repeats the same damage on each run, so a failing round can be reproduced.
  std::mt19937 random(20261214);
  const std::string alphabet = "0123456789{}()=:;, \nxyz-";
  for (int round = 0; round < 400; ++round) {
    // The + 1 lets the cut fall anywhere from an empty text to the whole dump. As zero changes are
    // possible too, an undamaged dump may also come up.
    std::string damaged = dump.substr(0, random() % (dump.size() + 1));
    const int changes = static_cast<int>(random() % 4);
    // The test for empty also keeps the modulo below from dividing by zero.
    for (int i = 0; i < changes && !damaged.empty(); ++i) {
      damaged[random() % damaged.size()] = alphabet[random() % alphabet.size()];
    }
    expectReadOrRefused(damaged);
  }
}

// Well-formed statements with hostile contents: references to missing objects or objects of
// the wrong kind, self-nesting, loops on supports, connector positions out of range.
std::string randomStatements(std::mt19937& random) {
  // The list of choices must not be empty, because its size is the divisor.
  auto pick = [&random](const std::vector<std::string>& choices) { return choices[random() % choices.size()]; };
  struct Kind {
    std::string id;
    std::string type;
    std::vector<std::string> attributes;
  };
  // An identifier belongs to one kind, but statements are drawn with repetition, so a text can
  // define the same object twice or refer to one it never defines.
  const std::vector<Kind> kinds{
      {"1", "node", {"x", "l", "minrect", "inclusion", "connector"}},
      {"2", "node", {"y", "h", "inclusion", "connector"}},
      {"4", "support", {"x", "y", "orientation", "inpathdir"}},
      {"5", "path", {"construction", "label", "beginconnector", "endconnector", "shape"}},
      {"6", "path", {"construction", "beginconnector", "shape", "startnode"}},
      {"7", "label", {"x", "l", "adjustment"}},
      {"c", "cluster", {"inclusion", "arrangement", "label"}}};
  // No kind defines 9, so it is a reference to nothing. The others cover every kind, which lets a
  // path start at a label or a cluster.
  const std::vector<std::string> references{"1", "2", "4", "5", "7", "c", "9"};
  const std::vector<std::string> values{"0", "-7", "2", "30", "100000"};
  std::string text = "delta=" + pick(values) + ";\n";
  const int statements = static_cast<int>(random() % 10);
  for (int i = 0; i < statements; ++i) {
    const Kind& kind = kinds[random() % kinds.size()];
    text += kind.id + ": " + kind.type + " {";
    // Each path gets both ends, so that it is not refused just for lacking one. Kind 6 may add a
    // second startnode later.
    if (kind.type == "path") text += " startnode=" + pick(references) + " endnode=" + pick(references);
    const int count = static_cast<int>(random() % 4);
    // Attributes are drawn with repetition as well, so one can appear twice in a statement.
    for (int a = 0; a < count; ++a) {
      const std::string name = pick(kind.attributes);
      text += " " + name + "=";
      if (name == "inclusion") {
        // Sons come in both spellings, a bare identifier and one with id= in front.
        text += "(" + pick(references) + " id=" + pick(references) + ")";
      } else if (name == "startnode") {
        text += pick(references);
      } else if (name == "construction") {
        text += "({x=" + pick(values) + " y=" + pick(values) + "} {" + pick(values) + " " + pick(values) + "})";
      } else if (name == "connector") {
        // The values 7 and 9 lie outside the ordinary positions and alignments.
        text += "{width=6 height=6 proportionalx=" + pick({"0", "-1", "0.5", "7"}) + " proportionaly=1 alignment=" +
                pick({"1", "2", "3", "9"}) + "}";
      } else if (name == "label") {
        text += "{x=" + pick(values) + " l=" + pick(values) + "}";
      } else if (name == "arrangement") {
        text += "{ordered vertical}";
      } else if (name == "shape") {
        text += pick({"polyline", "spline", "linesegment", "rectilinear"});
      } else if (name == "orientation") {
        text += pick({"vertical", "any", "horizontal"});
      } else if (name == "minrect") {
        text += "{x=1 y=2 l=" + pick(values) + " h=" + pick(values) + "}";
      } else {
        // The remaining attributes take a plain number, including beginconnector and endconnector,
        // where it may point to a connector the node lacks.
        text += pick(values);
      }
    }
    text += " }\n";
  }
  return text;
}

TEST(TextFormat, HostileStatementsAreReadOrRefused) {
  std::mt19937 random(7);
  // One generator runs through all the rounds, so the text of a round depends on the draws before
  // it; repeating a single round means repeating the earlier ones.
  for (int round = 0; round < 1500; ++round) expectReadOrRefused(randomStatements(random));
}

}  // namespace
