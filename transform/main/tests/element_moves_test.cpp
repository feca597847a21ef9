// Boxes moved into other containers and line ends dragged onto other boxes: what the tool
// definition allows, and which edges are reconnected or replaced.
#include "main_test_kit/chain_inspector.h"
#include "platform/testing/small_stack.h"
#include "repository/oxu_rep.h"
#include "support/element_tool.h"

using main_test_kit::attrOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;
using platform::testing::runOnSmallStack;

namespace {

using Names = std::vector<std::string>;
using Texts = std::vector<std::string>;

using main_testing::elemType;

// Lines on the edge: a Note ending on it, a Note starting on it, and a Note ending on the first.
struct LinesOnAnEdge {
  int32_t onEnd, onStart, onNote;
};

// Nest may lie in a Nest or a Frame; Pinned must lie in a Frame. A joins X to Y and X to a
// Note, B joins X to Z and may leave an element once, C joins X to Y and D X to W; Bare, which
// has no style, joins X to Z and W to Y; a Note joins X to an A or a Note; Sub, a SubType line,
// joins X to Y.
class ElementMoves : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {elemType("NodeType", "Frame"),
                       elemType("NodeType", "Nest"),
                       elemType("NodeType", "Pinned", {}, {{"isContainerMandatory", "true"}}),
                       elemType("NodeType", "X"),
                       elemType("NodeType", "X2", {"X"}),
                       elemType("NodeType", "Y"),
                       elemType("NodeType", "Z"),
                       elemType("NodeType", "W"),
                       elemType("EdgeType", "A"),
                       elemType("EdgeType", "B", {}, {{"startMultiplicityConstraint", "1"}}),
                       elemType("EdgeType", "C"),
                       elemType("EdgeType", "D"),
                       elemType("EdgeType", "Lone"),
                       elemType("EdgeType", "Bare"),
                       elemType("EdgeType", "Note"),
                       elemType("EdgeType", "Sub", {}, {{"procCreateElementDomain", "create_subtype"}})};
    table.pairs = {{"A", "X", "Y"},    {"A", "X", "Note"}, {"B", "X", "Z"},    {"C", "X", "Y"},
                   {"D", "X", "W"},    {"Lone", "X", "Y"}, {"Bare", "X", "Z"}, {"Bare", "W", "Y"},
                   {"Note", "X", "A"}, {"Note", "X", "Note"}, {"Sub", "X", "Y"}};
    for (const char* edge : {"A", "B", "C", "D", "Lone", "Note", "Sub"}) {
      table.styles.push_back({edge, std::string(edge) + "Style"});
    }
  }

  void SetUp() override {
    ElementToolTest::SetUp();
    addContainerType("Nest", "Nest");
    addContainerType("Nest", "Frame");
    addContainerType("Pinned", "Frame");
  }

  void dropInto(int32_t node, int32_t target) { runEvent("ChangeParentEvent", {{"node", node}, {"target", target}}); }
  void moveEnd(int32_t edge, int32_t target) {
    runEvent("MoveLineEndPointEvent", {{"edge", edge}, {"target", target}});
  }
  void moveStart(int32_t edge, int32_t target) {
    runEvent("MoveLineStartPointEvent", {{"edge", edge}, {"target", target}});
  }
  void moveStartOrEnd(bool startMoves, int32_t edge, int32_t target) {
    if (startMoves) {
      moveStart(edge, target);
    } else {
      moveEnd(edge, target);
    }
  }

  LinesOnAnEdge linesOn(int32_t edge) {
    const int32_t onEnd = edgeOf("Note", nodeOf("X"), edge);
    return {onEnd, edgeOf("Note", edge, nodeOf("Y")), edgeOf("Note", nodeOf("X"), onEnd)};
  }

  static std::string typeOf(int32_t edge) { return attrOf(partnerOf(edge, "elemType"), "id"); }
  // The edge that the last move made, 0 when none.
  static int32_t newEdge() {
    const auto commands = queuedCommands();
    return commands.empty() ? 0 : commands.front().elements.front();
  }
};

struct ParentCase {
  const char* moved;
  const char* from;    // empty: top level
  const char* target;  // empty: empty space; "self" or "inner": the moved box or a box inside it
  bool moves;
};

TEST_F(ElementMoves, ABoxChangesParentOnlyWhereItsTypeMayLie) {
  const ParentCase cases[] = {
      {"Nest", "Frame", "Nest", true}, {"Nest", "Frame", "", true},        {"Nest", "Nest", "Frame", true},
      {"Pinned", "Frame", "", false},  {"Pinned", "Frame", "Nest", false}, {"Nest", "", "X", false},
      {"Nest", "Frame", "same", true}, {"Nest", "", "self", false},        {"Nest", "Frame", "inner", false},
  };
  for (const ParentCase& c : cases) {
    SCOPED_TRACE(std::string(c.moved) + " from " + c.from + " to " + c.target);
    const int32_t from = *c.from ? nodeOf(c.from) : 0;
    const int32_t node = nodeOf(c.moved, from);
    const std::string target = c.target;
    int32_t to = 0;
    if (target == "self")
      to = node;
    else if (target == "inner")
      to = nodeOf("Nest", node);
    else if (target == "same")
      to = from;
    else if (!target.empty())
      to = nodeOf(c.target);
    dropInto(node, to);
    EXPECT_EQ(partnerOf(node, "container"), c.moves ? to : from);
    EXPECT_EQ(queuedCommandNames(), c.moves ? Names{"OkCmd"} : Names{});
    EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
    walkChain();
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ElementMoves, AnEndMovedWhereAnotherTypeIsCalledForReplacesTheEdge) {
  addPaletteLine({"A", "B"});
  const int32_t x = nodeOf("X");
  const int32_t z = nodeOf("Z");
  const int32_t edge = edgeOf("A", x, nodeOf("Y"));
  moveEnd(edge, z);
  EXPECT_EQ(ObjectExists(edge), 0);
  const int32_t replacement = newEdge();
  ASSERT_NE(replacement, 0);
  EXPECT_EQ(typeOf(replacement), "B");
  EXPECT_EQ(partnerOf(replacement, "start"), x);
  EXPECT_EQ(partnerOf(replacement, "end"), z);
  EXPECT_EQ(queuedCommandNames(), (Names{"OkCmd", "ActiveElementCmd"}));
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

TEST_F(ElementMoves, AnEndMovedToAnotherAdmittedElementGivesANewEdgeOfTheSameType) {
  addPaletteLine({"A", "B"});
  const int32_t edge = edgeOf("A", nodeOf("X"), nodeOf("Y"));
  const int32_t y = nodeOf("Y");
  moveEnd(edge, y);
  EXPECT_EQ(ObjectExists(edge), 0);
  EXPECT_EQ(typeOf(newEdge()), "A");
  EXPECT_EQ(partnerOf(newEdge(), "end"), y);
}

// A pair that no palette line of the edge's type admits is refused before anything changes, so
// the edge keeps the end that the editor, which the refusal sends back, shows.
TEST_F(ElementMoves, AnEndMovedWhereNoTypeAdmitsThePairIsRefused) {
  addPaletteLine({"A", "B"});
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  for (const bool startMoves : {false, true}) {
    SCOPED_TRACE(startMoves ? "start" : "end");
    const int32_t edge = edgeOf("A", x, y);
    moveStartOrEnd(startMoves, edge, nodeOf(startMoves ? "Z" : "W"));
    ASSERT_EQ(ObjectExists(edge), 1);
    EXPECT_EQ(typeOf(edge), "A");
    EXPECT_EQ(main_test_kit::partnersOf(edge, "start"), std::vector<int32_t>{x});
    EXPECT_EQ(main_test_kit::partnersOf(edge, "end"), std::vector<int32_t>{y});
    EXPECT_TRUE(queuedCommands().empty());
    EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  }
  EXPECT_TRUE(ui().messages().empty());
}

// Where the first palette line offers no type and the second does, the second replaces the edge;
// where the replacement is refused, the edge keeps its former end.
TEST_F(ElementMoves, TheSecondPaletteLineReplacesWhereTheFirstOffersNoType) {
  addPaletteLine({"C"});
  addPaletteLine({"C", "D"});
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  const int32_t w = nodeOf("W");
  const int32_t edge = edgeOf("C", x, y);
  moveEnd(edge, w);
  EXPECT_EQ(ObjectExists(edge), 0);
  EXPECT_EQ(typeOf(newEdge()), "D");
  EXPECT_EQ(partnerOf(newEdge(), "start"), x);
  EXPECT_EQ(partnerOf(newEdge(), "end"), w);
  walkChain();

  main_test_kit::setAttr(type("D"), "endMultiplicityConstraint", "1");
  const int32_t kept = edgeOf("C", x, y);
  moveEnd(kept, w);
  ASSERT_EQ(ObjectExists(kept), 1);
  EXPECT_EQ(main_test_kit::partnersOf(kept, "end"), std::vector<int32_t>{y});
  EXPECT_TRUE(queuedCommands().empty());
}

TEST_F(ElementMoves, TheMovedEdgeDoesNotCountAgainstItsOwnLimit) {
  addPaletteLine({"B"});
  const int32_t x = nodeOf("X");
  const int32_t z = nodeOf("Z");
  const int32_t edge = edgeOf("B", x, nodeOf("Z"));
  moveEnd(edge, z);
  EXPECT_EQ(ObjectExists(edge), 0);
  EXPECT_EQ(typeOf(newEdge()), "B");
}

TEST_F(ElementMoves, ARefusedReplacementRestoresTheEdgesLinks) {
  addPaletteLine({"A", "B"});
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  edgeOf("B", x, nodeOf("Z"));
  const int32_t edge = edgeOf("A", x, y);
  moveEnd(edge, nodeOf("Z"));
  EXPECT_EQ(typeOf(edge), "A");
  EXPECT_EQ(partnerOf(edge, "start"), x);
  EXPECT_EQ(partnerOf(edge, "end"), y);
  EXPECT_TRUE(queuedCommands().empty());
}

// A tool written before the type dialog refused such texts may hold one as the limit of the type
// called for: the move is refused with the one message naming the type and the text, before the
// old edge goes.
TEST_F(ElementMoves, AReplacementWhoseLimitIsNoWholeNumberIsNamedAndKeepsTheEdge) {
  main_test_kit::setAttr(type("B"), "startMultiplicityConstraint", "0..5");
  addPaletteLine({"A", "B"});
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  const int32_t edge = edgeOf("A", x, y);
  ui().answerMessage(platform::ButtonOk, u"The element type \"B\" has the Start Multiplicity Constraint \"0..5\", "
                                         u"which is not a whole number of 0 or more");
  moveEnd(edge, nodeOf("Z"));
  EXPECT_EQ(ui().messages().size(), 1u);
  ASSERT_EQ(ObjectExists(edge), 1);
  EXPECT_EQ(typeOf(edge), "A");
  EXPECT_EQ(partnerOf(edge, "start"), x);
  EXPECT_EQ(partnerOf(edge, "end"), y);
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

// No edge can be made of a type without a style, so the edge stays as it was.
TEST_F(ElementMoves, AnEndMovedWhereATypeWithoutStyleIsCalledForKeepsTheEdge) {
  addPaletteLine({"A", "Bare"});
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  for (const bool startMoves : {false, true}) {
    SCOPED_TRACE(startMoves ? "start" : "end");
    const int32_t edge = edgeOf("A", x, y);
    moveStartOrEnd(startMoves, edge, nodeOf(startMoves ? "W" : "Z"));
    ASSERT_EQ(ObjectExists(edge), 1);
    EXPECT_EQ(typeOf(edge), "A");
    EXPECT_EQ(partnerOf(edge, "start"), x);
    EXPECT_EQ(partnerOf(edge, "end"), y);
    EXPECT_TRUE(queuedCommands().empty());
    EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  }
  EXPECT_EQ(main_test_kit::objectsOf("Edge").size(), 2u);
}

TEST_F(ElementMoves, TheLinesOnAReplacedEdgeEndOnItsSuccessor) {
  addPaletteLine({"A", "B"});
  for (const bool startMoves : {false, true}) {
    SCOPED_TRACE(startMoves ? "start" : "end");
    const int32_t x = nodeOf("X");
    const int32_t edge = edgeOf("A", x, nodeOf("Y"));
    const LinesOnAnEdge lines = linesOn(edge);
    moveStartOrEnd(startMoves, edge, nodeOf(startMoves ? "X2" : "Y"));
    const int32_t successor = newEdge();
    walkChain();
    ASSERT_NE(successor, 0);
    EXPECT_EQ(ObjectExists(edge), 0);
    for (const int32_t line : {lines.onEnd, lines.onStart, lines.onNote}) EXPECT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(partnerOf(lines.onEnd, "end"), successor);
    EXPECT_EQ(partnerOf(lines.onStart, "start"), successor);
    EXPECT_EQ(partnerOf(lines.onNote, "end"), lines.onEnd);
    EXPECT_EQ(main_test_kit::partnersOf(successor, "eEnd"), std::vector<int32_t>{lines.onEnd});
    EXPECT_EQ(main_test_kit::partnersOf(successor, "eStart"), std::vector<int32_t>{lines.onStart});
  }
  EXPECT_TRUE(ui().messages().empty());
}

// The edge's end dropped on itself or on a line that leads back to it through line ends would
// close a ring of lines: the move is refused with a message before anything changes, also where
// the line's type would replace the edge or take the end as it is.
TEST_F(ElementMoves, ADropOnALineThatLeadsBackToTheEdgeIsRefused) {
  addPaletteLine({"A"});
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  const int32_t edge = edgeOf("A", x, y);
  const LinesOnAnEdge lines = linesOn(edge);
  const size_t edges = main_test_kit::objectsOf("Edge").size();
  const struct {
    const char* name;
    int32_t target;
  } targets[] = {{"itself", edge}, {"a line ending on it", lines.onEnd}, {"a line starting on it", lines.onStart},
                 {"a line on a line on it", lines.onNote}};
  for (const auto& target : targets) {
    for (const bool startMoves : {false, true}) {
      SCOPED_TRACE(std::string(target.name) + (startMoves ? ", start" : ", end"));
      ui().answerMessage(platform::ButtonOk, u"A line end cannot be dropped on a line that ends on its own line.");
      moveStartOrEnd(startMoves, edge, target.target);
      EXPECT_EQ(boxTexts(), Texts{"A line end cannot be dropped on a line that ends on its own line."});
      ui().clear();
      ASSERT_EQ(ObjectExists(edge), 1);
      EXPECT_EQ(partnerOf(edge, "start"), x);
      EXPECT_EQ(partnerOf(edge, "end"), y);
      EXPECT_EQ(partnerOf(lines.onEnd, "end"), edge);
      EXPECT_EQ(main_test_kit::objectsOf("Edge").size(), edges);
      EXPECT_TRUE(queuedCommands().empty());
      EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
    }
  }
}

// Elements that stand for types of a tool, as on a diagram that defines types: each node
// defines a node type, the line an edge type with one pair between the types of its ends.
struct DefiningLine {
  int32_t edge, definedType, pair;
};

class DefiningLineMoves : public ElementMoves {
 protected:
  int32_t definingNodeOf(const char* typeId) {
    const int32_t node = nodeOf(typeId);
    main_test_kit::link("Element", "target_type", node, main_test_kit::createObject("NodeType"));
    return node;
  }
  static int32_t definedTypeOf(int32_t element) { return partnerOf(element, "target_type"); }
  DefiningLine definingLineOf(const char* typeId, int32_t start, int32_t end) {
    const DefiningLine line{edgeOf(typeId, start, end), main_test_kit::createObject("EdgeType"),
                            main_test_kit::createObject("Pair")};
    main_test_kit::link("Element", "target_type", line.edge, line.definedType);
    main_test_kit::link("EdgeType", "pair", line.definedType, line.pair);
    main_test_kit::link("Pair", "start", line.pair, definedTypeOf(start));
    main_test_kit::link("Pair", "end", line.pair, definedTypeOf(end));
    return line;
  }
  static std::vector<int32_t> ends(int32_t object) {
    return {partnerOf(object, "start"), partnerOf(object, "end")};
  }
};

// A line that defines a type takes the moved end itself where its own type admits the new pair:
// the type it defines, and everything on that type, stays, and the type's pair names the type
// the new end defines. The OkCmd names the line, which the editor keeps.
TEST_F(DefiningLineMoves, TheLineKeepsItsTypeAndThePairFollowsTheEnd) {
  addPaletteLine({"A", "B"});
  const int32_t x = definingNodeOf("X");
  const int32_t y = definingNodeOf("Y");
  for (const bool startMoves : {false, true}) {
    SCOPED_TRACE(startMoves ? "start" : "end");
    const DefiningLine line = definingLineOf("A", x, y);
    const int32_t target = definingNodeOf(startMoves ? "X2" : "Y");
    moveStartOrEnd(startMoves, line.edge, target);
    ASSERT_EQ(ObjectExists(line.edge), 1);
    EXPECT_EQ(typeOf(line.edge), "A");
    EXPECT_EQ(ends(line.edge), (startMoves ? std::vector<int32_t>{target, y} : std::vector<int32_t>{x, target}));
    EXPECT_EQ(definedTypeOf(line.edge), line.definedType);
    EXPECT_EQ(ends(line.pair), (startMoves ? std::vector<int32_t>{definedTypeOf(target), definedTypeOf(y)}
                                           : std::vector<int32_t>{definedTypeOf(x), definedTypeOf(target)}));
    EXPECT_EQ(queuedCommandNames(), Names{"OkCmd"});
    EXPECT_EQ(newEdge(), line.edge);
    EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
    walkChain();
  }
  EXPECT_TRUE(ui().messages().empty());
}

// A SubType line stands for its start's type being a subtype of its end's: it takes the moved
// end itself, and the subtype link follows, from the end's former type to the target's, or from
// the start's former type to the target's.
TEST_F(DefiningLineMoves, ASubTypeLineKeepsStandingForTheSubtypeLink) {
  addPaletteLine({"Sub"});
  for (const bool startMoves : {false, true}) {
    SCOPED_TRACE(startMoves ? "start" : "end");
    const int32_t x = definingNodeOf("X");
    const int32_t y = definingNodeOf("Y");
    const int32_t line = edgeOf("Sub", x, y);
    main_test_kit::link("ElemType", "supertype", definedTypeOf(x), definedTypeOf(y));
    const int32_t target = definingNodeOf(startMoves ? "X2" : "Y");
    const size_t edges = main_test_kit::objectsOf("Edge").size();
    moveStartOrEnd(startMoves, line, target);
    ASSERT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(main_test_kit::objectsOf("Edge").size(), edges);
    EXPECT_EQ(ends(line), (startMoves ? std::vector<int32_t>{target, y} : std::vector<int32_t>{x, target}));
    const int32_t subtype = definedTypeOf(startMoves ? target : x);
    const int32_t supertype = definedTypeOf(startMoves ? y : target);
    EXPECT_EQ(main_test_kit::partnersOf(subtype, "supertype"), std::vector<int32_t>{supertype});
    if (startMoves) EXPECT_TRUE(main_test_kit::partnersOf(definedTypeOf(x), "supertype").empty());
    EXPECT_EQ(queuedCommandNames(), Names{"OkCmd"});
    walkChain();
  }
  EXPECT_TRUE(ui().messages().empty());
}

// Where the line's own type does not admit the new pair (even though another type of its palette
// line would), where its limit is reached, or where the target defines no type, the drop is
// refused before anything changes.
TEST_F(DefiningLineMoves, ADropTheLinesTypeDoesNotAdmitIsRefused) {
  addPaletteLine({"A", "B"});
  addPaletteLine({"C"});
  main_test_kit::setAttr(type("C"), "endMultiplicityConstraint", "1");
  const int32_t x = definingNodeOf("X");
  const int32_t full = definingNodeOf("Y");
  edgeOf("C", x, full);
  const struct {
    const char* name;
    const char* lineType;
    int32_t target;
  } cases[] = {{"a pair of another type", "A", definingNodeOf("Z")},
               {"a pair of no type", "A", definingNodeOf("W")},
               {"an end at its limit", "C", full},
               {"an end that defines no type", "A", nodeOf("Y")}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const int32_t y = definingNodeOf("Y");
    const DefiningLine line = definingLineOf(test.lineType, x, y);
    const size_t edges = main_test_kit::objectsOf("Edge").size();
    moveEnd(line.edge, test.target);
    ASSERT_EQ(ObjectExists(line.edge), 1);
    EXPECT_EQ(ends(line.edge), (std::vector<int32_t>{x, y}));
    EXPECT_EQ(ends(line.pair), (std::vector<int32_t>{definedTypeOf(x), definedTypeOf(y)}));
    EXPECT_EQ(main_test_kit::objectsOf("Edge").size(), edges);
    EXPECT_TRUE(queuedCommands().empty());
    EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  }
  EXPECT_TRUE(ui().messages().empty());
}

// A chain of lines each ending on the one before, far deeper than a walk with a frame per line
// could go: dropping the first line's end on the last closes a ring and is refused.
TEST_F(ElementMoves, ARingThroughAVeryLongChainOfLinesIsRefused) {
  runOnSmallStack([&] {
    addPaletteLine({"A"});
    const int32_t x = nodeOf("X");
    const int32_t y = nodeOf("Y");
    const int32_t first = edgeOf("A", x, y);
    int32_t last = first;
    for (int count = 0; count < 20000; ++count) last = edgeOf("Note", x, last);
    ui().answerMessage(platform::ButtonOk, u"A line end cannot be dropped on a line that ends on its own line.");
    moveEnd(first, last);
    EXPECT_EQ(boxTexts(), Texts{"A line end cannot be dropped on a line that ends on its own line."});
    EXPECT_EQ(partnerOf(first, "end"), y);
    EXPECT_TRUE(queuedCommands().empty());
  });
}

TEST_F(ElementMoves, AStartMovedToASubtypesElementGivesANewEdge) {
  addPaletteLine({"A"});
  const int32_t y = nodeOf("Y");
  const int32_t x2 = nodeOf("X2");
  const int32_t edge = edgeOf("A", nodeOf("X"), y);
  moveStart(edge, x2);
  EXPECT_EQ(ObjectExists(edge), 0);
  EXPECT_EQ(partnerOf(newEdge(), "start"), x2);
  EXPECT_EQ(partnerOf(newEdge(), "end"), y);
}

TEST_F(ElementMoves, WithoutPaletteLineOrTargetOnlyTheEventGoes) {
  const int32_t lone = edgeOf("Lone", nodeOf("X"), nodeOf("Y"));
  const int32_t y = partnerOf(lone, "end");
  moveEnd(lone, nodeOf("Z"));
  addPaletteLine({"A"});
  const int32_t edge = edgeOf("A", nodeOf("X"), nodeOf("Y"));
  moveStart(edge, 0);
  EXPECT_EQ(partnerOf(lone, "end"), y);
  EXPECT_EQ(ObjectExists(edge), 1);
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

}  // namespace
