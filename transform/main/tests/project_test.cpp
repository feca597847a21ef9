// A created or opened project through the head library: the project diagram, the Project
// object, the singletons, and the editor the head library is asked to open.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/main_project.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

namespace {

std::vector<std::string> editorsOpened() {
  std::vector<std::string> opened;
  for (const std::string& call : recordedCalls()) {
    if (call.starts_with("VL_Trovi_OpenEditor")) opened.push_back(call);
  }
  return opened;
}

std::string openEditorCall(int32_t diagram) { return "VL_Trovi_OpenEditor " + std::to_string(diagram); }

void expectSingletonsOnce() {
  EXPECT_EQ(objectCount("GraphClipboard"), 1);
  EXPECT_EQ(objectCount("FirstCmdPtr"), 1);
}

class NewProject : public main_testing::MainProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override { return main_test_kit::projectDiagramTool(""); }
};

TEST_F(NewProject, GetsItsDiagramAndProjectAndOpensTheEditor) {
  std::ofstream("t7_log") << "earlier lines\n";
  createProject("Alpha");
  const std::vector<int32_t> diagrams = objectsOf("GraphDiagram");
  ASSERT_EQ(diagrams.size(), 1u);
  const int32_t diagram = diagrams.front();
  EXPECT_EQ(attrOf(diagram, "caption"), "Alpha");
  EXPECT_EQ(partnersOf(diagram, "graphDiagramType"), objectsOf("GraphDiagramType"));
  ASSERT_EQ(partnersOf(diagram, "project").size(), 1u);
  EXPECT_EQ(attrOf(partnersOf(diagram, "project").front(), "name"), "Alpha");
  EXPECT_EQ(editorsOpened(), std::vector<std::string>{openEditorCall(diagram)});
  expectSingletonsOnce();
  EXPECT_EQ(std::filesystem::file_size("t7_log"), 0u) << "a new project starts an empty log";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(NewProject, OpenedTwiceMakesTheSingletonsOnce) {
  createProject("Alpha");
  openProject("Alpha");
  openProject("Alpha");
  expectSingletonsOnce();
  EXPECT_EQ(editorsOpened().size(), 3u);
}

class ToolWithProjectDiagram : public main_testing::MainProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override {
    return main_test_kit::projectDiagramTool("Tool's diagram");
  }
};

TEST_F(ToolWithProjectDiagram, NewProjectRenamesTheDiagram) {
  createProject("Beta");
  ASSERT_EQ(objectCount("GraphDiagram"), 1);
  const int32_t diagram = objectsOf("GraphDiagram").front();
  EXPECT_EQ(attrOf(diagram, "caption"), "Beta");
  EXPECT_EQ(objectCount("Project"), 0);
  EXPECT_TRUE(partnersOf(diagram, "project").empty());
  EXPECT_EQ(editorsOpened(), std::vector<std::string>{openEditorCall(diagram)});
}

TEST_F(ToolWithProjectDiagram, AddTypeToProjectDgrLinksTheFirstDiagramOfTheCaption) {
  openProject("Beta");
  const int32_t first = main_test_kit::createObject("GraphDiagram");
  const int32_t second = main_test_kit::createObject("GraphDiagram");
  for (int32_t diagram : {first, second}) main_test_kit::setAttr(diagram, "caption", "Shared");
  procedure<void (*)(std::string)>("addTypeToProjectDgr")("Shared");
  const std::vector<int32_t> linked = partnersOf(objectsOf("GraphDiagramType").front(), "graphDiagram");
  EXPECT_NE(std::find(linked.begin(), linked.end(), first), linked.end());
  EXPECT_EQ(std::find(linked.begin(), linked.end(), second), linked.end());
}

// Lines that lost an end: one without a start, one without an end, one on the first that keeps
// both its ends until the first goes; beside them a whole line on a whole line, which stays.
TEST_F(ToolWithProjectDiagram, AnOpenedProjectLeavesOutTheLinesMissingAnEnd) {
  openProject("Beta");
  const int32_t diagram = objectsOf("GraphDiagram").front();
  auto element = [diagram](const char* className) {
    const int32_t made = main_test_kit::createObject(className);
    main_test_kit::link("Element", "graphDiagram", made, diagram);
    return made;
  };
  auto edge = [&](int32_t start, int32_t end) {
    const int32_t made = element("Edge");
    if (start != 0) main_test_kit::link("Edge", "start", made, start);
    if (end != 0) main_test_kit::link("Edge", "end", made, end);
    return made;
  };
  const int32_t first = element("Node");
  const int32_t second = element("Node");
  const int32_t withoutStart = edge(0, second);
  const int32_t compartment = main_test_kit::createObject("Compartment");
  main_test_kit::link("Element", "compartment", withoutStart, compartment);
  const int32_t withoutEnd = edge(first, 0);
  const int32_t onHalf = edge(first, withoutStart);
  const int32_t whole = edge(first, second);
  const int32_t onWhole = edge(second, whole);
  ui().answerMessage(platform::ButtonOk);
  openProject("Beta");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Left out 3 lines with a missing end."});
  for (const int32_t gone : {withoutStart, withoutEnd, onHalf, compartment}) EXPECT_EQ(ObjectExists(gone), 0);
  for (const int32_t kept : {first, second, whole, onWhole}) EXPECT_EQ(ObjectExists(kept), 1);
  EXPECT_EQ(partnersOf(onWhole, "end"), std::vector<int32_t>{whole});
}

// Each stored line's start and end: the index of a line, or -1 for a box.
using StoredLineEnds = std::vector<std::array<int, 2>>;

// Rings found the plain way: each line in turn is kept unless a search over all lines kept before
// it leads from it back to it.
std::vector<bool> linesClosingRingsThePlainWay(const StoredLineEnds& ends) {
  std::vector<bool> kept(ends.size(), false);
  std::vector<bool> closing(ends.size(), false);
  for (size_t line = 0; line < ends.size(); ++line) {
    std::vector<bool> reached(ends.size(), false);
    std::vector<size_t> open{line};
    while (!open.empty()) {
      const size_t at = open.back();
      open.pop_back();
      for (const int end : ends[at]) {
        if (end < 0 || reached[static_cast<size_t>(end)]) continue;
        reached[static_cast<size_t>(end)] = true;
        if (kept[static_cast<size_t>(end)]) open.push_back(static_cast<size_t>(end));
      }
    }
    closing[line] = reached[line];
    kept[line] = !closing[line];
  }
  return closing;
}

// The lines gone with those given, each line with an end on a gone line going in turn.
std::vector<bool> linesGoneWith(const StoredLineEnds& ends, std::vector<bool> gone) {
  for (bool more = true; more;) {
    more = false;
    for (size_t line = 0; line < ends.size(); ++line) {
      if (gone[line]) continue;
      for (const int end : ends[line]) {
        if (end >= 0 && gone[static_cast<size_t>(end)]) gone[line] = more = true;
      }
    }
  }
  return gone;
}

std::string leftOutLinesText(size_t count, const std::string& why) {
  return "Left out " + std::to_string(count) + (count == 1 ? " line " : " lines ") + why + ".";
}

// Lines on lines tied into rings, as an older project may hold them: each line that would close
// a ring with the lines before it is left out, and the lines that ended on it lose that end.
class RingsInAnOpenedProject : public ToolWithProjectDiagram {
 protected:
  void SetUp() override {
    ToolWithProjectDiagram::SetUp();
    openProject("Beta");
    diagram = objectsOf("GraphDiagram").front();
    box = element("Node");
  }

  int32_t element(const char* className) const {
    const int32_t made = main_test_kit::createObject(className);
    main_test_kit::link("Element", "graphDiagram", made, diagram);
    return made;
  }

  // A line from the box whose end is given later.
  int32_t lineFromTheBox() const {
    const int32_t line = element("Edge");
    main_test_kit::link("Edge", "start", line, box);
    return line;
  }

  static void endOn(int32_t line, int32_t end) { main_test_kit::link("Edge", "end", line, end); }

  // The project opened again, with the boxes it shows then.
  void reopen(const std::vector<std::string>& messages) {
    const size_t shownBefore = boxTexts().size();
    for (size_t i = 0; i < messages.size(); ++i) ui().answerMessage(platform::ButtonOk);
    openProject("Beta");
    const std::vector<std::string> shown = boxTexts();
    EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()),
              messages);
  }

  int32_t diagram = 0;
  int32_t box = 0;
};

TEST_F(RingsInAnOpenedProject, ALineEndingOnItselfIsLeftOut) {
  const int32_t line = lineFromTheBox();
  endOn(line, line);
  const int32_t compartment = main_test_kit::createObject("Compartment");
  main_test_kit::link("Element", "compartment", line, compartment);
  reopen({"Left out 1 line closing a ring of lines ending on lines."});
  EXPECT_EQ(ObjectExists(line), 0);
  EXPECT_EQ(ObjectExists(compartment), 0);
  EXPECT_EQ(ObjectExists(box), 1);
}

// The last line of the ring closes it; the others end on it, one through another.
TEST_F(RingsInAnOpenedProject, TheLineClosingARingGoesAndTheLinesOnItAfterIt) {
  const std::vector<int32_t> ring{lineFromTheBox(), lineFromTheBox(), lineFromTheBox()};
  for (size_t i = 0; i < ring.size(); ++i) endOn(ring[i], ring[(i + 1) % ring.size()]);
  const int32_t other = element("Node");
  const int32_t whole = lineFromTheBox();
  endOn(whole, other);
  const int32_t onWhole = lineFromTheBox();
  endOn(onWhole, whole);
  reopen({"Left out 1 line closing a ring of lines ending on lines.", "Left out 2 lines with a missing end."});
  for (const int32_t gone : ring) EXPECT_EQ(ObjectExists(gone), 0);
  for (const int32_t kept : {box, other, whole, onWhole}) EXPECT_EQ(ObjectExists(kept), 1);
  reopen({});
}

TEST_F(RingsInAnOpenedProject, EachRingLosesTheLineThatClosesIt) {
  for (int ring = 0; ring < 2; ++ring) {
    const int32_t first = lineFromTheBox();
    const int32_t second = lineFromTheBox();
    endOn(first, second);
    endOn(second, first);
  }
  reopen({"Left out 2 lines closing a ring of lines ending on lines.", "Left out 2 lines with a missing end."});
  EXPECT_EQ(objectCount("Edge"), 0);
}

// Lines whose starts and ends are drawn at random among a box and each other: the lines that go,
// and how many each message tells, are those of the plain search.
TEST_F(RingsInAnOpenedProject, TheLinesThePlainSearchFindsGo) {
  std::mt19937 random(137);
  for (int project = 0; project < 40; ++project) {
    std::vector<int32_t> lines(6);
    for (int32_t& line : lines) line = element("Edge");
    // A box is as likely as two lines.
    std::uniform_int_distribution<int> endOf(-2, static_cast<int>(lines.size()) - 1);
    StoredLineEnds ends(lines.size());
    for (size_t line = 0; line < lines.size(); ++line) {
      for (size_t side = 0; side < 2; ++side) {
        const int end = std::max(endOf(random), -1);
        ends[line][side] = end;
        main_test_kit::link("Edge", side == 0 ? "start" : "end", lines[line],
                            end < 0 ? box : lines[static_cast<size_t>(end)]);
      }
    }
    const std::vector<bool> closing = linesClosingRingsThePlainWay(ends);
    const std::vector<bool> gone = linesGoneWith(ends, closing);
    const auto closingCount = static_cast<size_t>(std::count(closing.begin(), closing.end(), true));
    const auto goneCount = static_cast<size_t>(std::count(gone.begin(), gone.end(), true));
    std::vector<std::string> messages;
    if (closingCount > 0) messages.push_back(leftOutLinesText(closingCount, "closing a ring of lines ending on lines"));
    if (goneCount > closingCount) messages.push_back(leftOutLinesText(goneCount - closingCount, "with a missing end"));
    reopen(messages);
    for (size_t line = 0; line < lines.size(); ++line) {
      EXPECT_EQ(ObjectExists(lines[line]), gone[line] ? 0 : 1) << "project " << project << ", line " << line;
    }
  }
}

// A ring of two lines beside a chain of lines each ending on the one before, and lines on the
// chain's last line, each ended on by a line before it: the ring loses its line as before, and
// the chain, taken line by line and reached again from each line on it, is never walked down.
TEST_F(RingsInAnOpenedProject, ARingBesideALongChainLeavesTheChainWhole) {
  const int32_t first = lineFromTheBox();
  const int32_t second = lineFromTheBox();
  endOn(first, second);
  endOn(second, first);
  int32_t previous = element("Node");
  for (int i = 0; i < 200000; ++i) {
    const int32_t line = lineFromTheBox();
    endOn(line, previous);
    previous = line;
  }
  for (int i = 0; i < 50000; ++i) {
    const int32_t before = lineFromTheBox();
    const int32_t onTheChain = lineFromTheBox();
    endOn(before, onTheChain);
    endOn(onTheChain, previous);
  }
  reopen({"Left out 1 line closing a ring of lines ending on lines.", "Left out 1 line with a missing end."});
  EXPECT_EQ(ObjectExists(first), 0);
  EXPECT_EQ(ObjectExists(second), 0);
  EXPECT_EQ(objectCount("Edge"), 300000);
}

// A chain of lines each ending on the one before, whose first line lost its end: all go at once.
TEST_F(ToolWithProjectDiagram, LinesOnALineMissingAnEndGoWithItHoweverDeep) {
  openProject("Beta");
  const int32_t diagram = objectsOf("GraphDiagram").front();
  const int32_t box = main_test_kit::createObject("Node");
  main_test_kit::link("Element", "graphDiagram", box, diagram);
  int32_t previous = 0;
  for (int i = 0; i < 20000; ++i) {
    const int32_t line = main_test_kit::createObject("Edge");
    main_test_kit::link("Element", "graphDiagram", line, diagram);
    main_test_kit::link("Edge", "start", line, box);
    if (previous != 0) main_test_kit::link("Edge", "end", line, previous);
    previous = line;
  }
  ui().answerMessage(platform::ButtonOk);
  openProject("Beta");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Left out 20000 lines with a missing end."});
  EXPECT_EQ(objectCount("Edge"), 0);
  EXPECT_EQ(ObjectExists(box), 1);
}

using MetamodelOnlyTool = main_testing::MainProjectTest;

TEST_F(MetamodelOnlyTool, NewProjectReportsTheMissingTypeOnce) {
  ui().answerMessage(platform::ButtonOk);
  createProject("Gamma");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"No projectDiagram type Error!"});
  EXPECT_TRUE(editorsOpened().empty());
  EXPECT_EQ(objectCount("GraphDiagram"), 0);
  expectSingletonsOnce();
}

}  // namespace
