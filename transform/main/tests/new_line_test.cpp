// Lines drawn from the palette: which edge type a pair of elements gets, the limits on edges
// leaving and entering one element, and the order in which a new edge is made.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/element_tool.h"

using head::testing::recordedCalls;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;

namespace {

using Names = std::vector<std::string>;

using main_testing::elemType;

// A joins X to Y, B joins X to Z, C joins X to Y as well; Bare has a pair but no style. One
// leaves each element once (and counts its subtype SubOne); Two allows two leaving edges, which
// its subtype Under, limitless itself, must keep.
class NewLines : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {elemType("NodeType", "X"),
                       elemType("NodeType", "X2", {"X"}),
                       elemType("NodeType", "Y"),
                       elemType("NodeType", "Z"),
                       elemType("EdgeType", "A", {}, {{"procCreateElementDomain", "record_hook"}}),
                       elemType("EdgeType", "B"),
                       elemType("EdgeType", "C"),
                       elemType("EdgeType", "Bare"),
                       elemType("EdgeType", "One", {}, {{"startMultiplicityConstraint", "1"}}),
                       elemType("EdgeType", "SubOne", {"One"}),
                       elemType("EdgeType", "EndOne", {}, {{"endMultiplicityConstraint", "1"}}),
                       elemType("EdgeType", "Two", {}, {{"startMultiplicityConstraint", "2"}}),
                       elemType("EdgeType", "Under", {"Two"}),
                       elemType("EdgeType", "Many", {}, {{"multiplicityConstraint", "many"}}),
                       elemType("EdgeType", "Ranged", {}, {{"startMultiplicityConstraint", "0..5"}}),
                       elemType("EdgeType", "SubRanged", {"Ranged"}),
                       elemType("EdgeType", "Below", {}, {{"endMultiplicityConstraint", "-1"}})};
    for (const char* edge : {"A", "C", "Bare", "One", "SubOne", "EndOne", "Two", "Under", "Many", "Ranged",
                             "SubRanged", "Below"}) {
      table.pairs.push_back({edge, "X", "Y"});
    }
    table.pairs.push_back({"B", "X", "Z"});
    for (const char* edge :
         {"A", "B", "C", "One", "SubOne", "EndOne", "Two", "Under", "Many", "Ranged", "SubRanged", "Below"}) {
      table.styles.push_back({edge, std::string(edge) + "Style"});
    }
  }

  int32_t drawLine(int32_t paletteLine, int32_t start, int32_t end) {
    runEvent("NewLineEvent", {{"paletteLine", paletteLine}, {"start", start}, {"end", end}});
    return static_cast<int32_t>(queuedCommands().size());
  }

  // The type of the newest edge of the diagram, empty when the line made none.
  std::string typeOfNewEdge(size_t edgesBefore) {
    const auto edges = main_test_kit::objectsOf("Edge");
    if (edges.size() == edgesBefore) return {};
    return main_test_kit::attrOf(partnerOf(edges.back(), "elemType"), "id");
  }
};

struct LineCase {
  std::vector<std::string> offered;
  const char* start;
  const char* end;
  const char* made;  // empty: refused
};

TEST_F(NewLines, ThePaletteLinesFirstAdmittingTypeIsMade) {
  const LineCase cases[] = {
      {{"A", "B"}, "X", "Z", "B"},   {{"A", "B"}, "X", "Y", "A"}, {{"C", "A"}, "X", "Y", "C"},
      {{"A"}, "Y", "X", ""},         {{"A"}, "X2", "Y", "A"},     {{"Bare"}, "X", "Y", ""},
      {{"Bare", "A"}, "X", "Y", ""}, {{"A"}, "X", "", ""},        {{"A"}, "", "Y", ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.offered.front()) + " " + c.start + " to " + c.end);
    const int32_t line = addPaletteLine(c.offered);
    const int32_t start = *c.start ? nodeOf(c.start) : 0;
    const int32_t end = *c.end ? nodeOf(c.end) : 0;
    const size_t before = main_test_kit::objectsOf("Edge").size();
    drawLine(line, start, end);
    EXPECT_EQ(typeOfNewEdge(before), c.made);
    EXPECT_EQ(queuedCommands().size(), *c.made ? 2u : 0u);
    EXPECT_TRUE(main_test_kit::objectsOf("NewLineEvent").empty());
    walkChain();
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NewLines, ANewEdgeIsJoinedAfterItsStyleAndLeavesItsCommands) {
  const int32_t x = nodeOf("X");
  const int32_t y = nodeOf("Y");
  drawLine(addPaletteLine({"A"}), x, y);
  const int32_t edge = main_test_kit::objectsOf("Edge").back();
  EXPECT_EQ(partnerOf(edge, "start"), x);
  EXPECT_EQ(partnerOf(edge, "end"), y);
  EXPECT_EQ(partnerOf(edge, "elemStyle"), main_test_kit::objectsById("ElemStyle").at("AStyle"));
  EXPECT_EQ(recordedCalls(), std::vector<std::string>{called("record_hook", edge)});
  EXPECT_EQ(queuedCommandNames(), (Names{"OkCmd", "ActiveElementCmd"}));
  for (const auto& command : queuedCommands()) EXPECT_EQ(command.elements, std::vector<int32_t>{edge});
}

struct LimitCase {
  const char* existing;  // the edges already leaving or entering, by type
  int existingCount;
  const char* drawn;
  bool made;
};

TEST_F(NewLines, StartAndEndLimitsHoldForTheTypeAndItsFirstSupertype) {
  const LimitCase cases[] = {
      {"One", 1, "One", false},       {"SubOne", 1, "One", false}, {"A", 1, "One", true},
      {"EndOne", 1, "EndOne", false}, {"Two", 1, "Under", true},   {"Under", 2, "Under", false},
      {"Two", 2, "Under", false},     {"One", 0, "SubOne", true},  {"One", 1, "SubOne", false},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.existingCount) + " " + c.existing + ", then " + c.drawn);
    const int32_t x = nodeOf("X");
    const int32_t y = nodeOf("Y");
    // The end limit is met at y, the start limits at x.
    const bool atTheEnd = std::string(c.existing) == "EndOne";
    for (int i = 0; i < c.existingCount; ++i)
      edgeOf(c.existing, atTheEnd ? nodeOf("X") : x, atTheEnd ? y : nodeOf("Y"));
    const size_t before = main_test_kit::objectsOf("Edge").size();
    drawLine(addPaletteLine({c.drawn}), x, y);
    EXPECT_EQ(typeOfNewEdge(before), c.made ? c.drawn : "");
    walkChain();
  }
}

struct StoredLineLimitCase {
  const char* drawn;
  const char* holder;  // the type whose limit is named
  const char* field;
  const char* limit;
};

// A tool written before the type dialog refused such texts may hold one in any of a line type's
// three limits: the line is not drawn, and the one message names the type and the text.
TEST_F(NewLines, ALimitThatIsNoWholeNumberIsNamedOnceAndNothingIsDrawn) {
  const StoredLineLimitCase cases[] = {{"Many", "Many", "Multiplicity", "many"},
                                   {"Ranged", "Ranged", "Start Multiplicity Constraint", "0..5"},
                                   {"SubRanged", "Ranged", "Start Multiplicity Constraint", "0..5"},
                                   {"Below", "Below", "End Multiplicity Constraint", "-1"}};
  for (const StoredLineLimitCase& c : cases) {
    SCOPED_TRACE(c.drawn);
    ui().clear();
    const size_t before = main_test_kit::objectsOf("Edge").size();
    ui().answerMessage(platform::ButtonOk,
                       platform::fromUtf8(std::string("The element type \"") + c.holder + "\" has the " + c.field +
                                          " \"" + c.limit + "\", which is not a whole number of 0 or more"));
    EXPECT_EQ(drawLine(addPaletteLine({c.drawn}), nodeOf("X"), nodeOf("Y")), 0) << "no commands";
    EXPECT_EQ(typeOfNewEdge(before), "");
    EXPECT_EQ(ui().messages().size(), 1u);
    EXPECT_TRUE(main_test_kit::objectsOf("NewLineEvent").empty());
  }
}

}  // namespace
