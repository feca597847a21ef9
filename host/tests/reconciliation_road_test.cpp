// A window opened again brings its editor diagram in line with the model at Undo and Redo as it
// shows the model anew: lines whose ends are lines, however the model lists them, and boxes made
// again at the size the model stored for them.
#include <QApplication>
#include <QRect>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "main_test_kit/tool_fixture.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "support/model_and_window.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

class ReconciliationRoadTest : public EditingRoadTest {
 protected:
  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }

  // The model holds what was expected, and the window shows it.
  void expectShownAsHeld(const DiagramTexts& expected, const char* when) {
    EXPECT_EQ(heldInModel(window), expected) << when;
    EXPECT_EQ(shownInWindow(window), heldInModel(window)) << when;
  }

  // Where the window shows its boxes, in the diagram's order.
  static std::vector<BoxPlace> boxPlacesIn(TMyMDIForm* window) {
    std::vector<BoxPlace> places;
    for (const int32_t box : boxes(window)) places.push_back(placeOf(window, box));
    return places;
  }

  TMyMDIForm* window = nullptr;
};

// Each edge of the diagram, as the model lists them, comes before the edge it ends on.
bool EachEdgeListedBeforeItsEnd(TMyMDIForm* window) {
  const std::vector<int32_t> edges = edgesHeldIn(window);
  for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
    const std::vector<int32_t> ends = partnersOf(*edge, "end");
    if (ends.empty()) continue;
    const auto end = std::find(edges.begin(), edges.end(), ends.front());
    if (end != edges.end() && end < edge) return false;
  }
  return true;
}

// Three lines each ending on the middle of the next, the last on a line between two boxes, each
// drawn before the line it ends on, so that the model lists each before that line: taken with the
// box the chain starts from, they come back whole at Undo in a window opened again, whose editor
// shows a line only once the line it ends on is shown; and again at the Undo after a Redo.
TEST_F(ReconciliationRoadTest, AChainOfLinesListedEachBeforeTheLineItEndsOnComesBackWhole) {
  window = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(window, nullptr);
  enlarge(window);
  // The chain runs from the middle of the line between the first two boxes through the middles
  // of the lines after it; each line is first drawn to a box of its own, away from the chain.
  constexpr QPoint kBaseFrom{150, 120}, kBaseTo{450, 120}, kFirstFrom{300, 420}, kSecondFrom{750, 260},
      kThirdFrom{500, 620}, kFirstAside{150, 800}, kSecondAside{1000, 120}, kThirdAside{900, 800};
  for (const QPoint at : {kBaseFrom, kBaseTo, kFirstFrom, kSecondFrom, kThirdFrom, kFirstAside, kSecondAside,
                          kThirdAside}) {
    drawBox(window, paletteButton(window, "Box"), at);
  }
  const QPoint drawnBetween[][2] = {
      {kThirdFrom, kThirdAside}, {kSecondFrom, kSecondAside}, {kFirstFrom, kFirstAside}, {kBaseFrom, kBaseTo}};
  std::vector<int32_t> chain;
  for (const auto& [from, to] : drawnBetween) {
    const int32_t line = drawLine(window, "Line", from, to);
    ASSERT_NE(line, 0);
    chain.push_back(elementsOf(window, {line}).front());
  }
  for (size_t onto = chain.size() - 1; onto > 0; --onto) {
    dragEnd(window, chain[onto - 1], false, pointAlong(pointsOf(window, chain[onto]), 0.5));
    ASSERT_EQ(partnersOf(chain[onto - 1], "end"), std::vector<int32_t>{chain[onto]}) << "line " << onto - 1;
  }
  ASSERT_TRUE(EachEdgeListedBeforeItsEnd(window));
  const DiagramTexts whole = heldInModel(window);
  deleteBox(window, elementAt(window, kBaseFrom));
  const DiagramTexts taken = heldInModel(window);
  ASSERT_TRUE(edgesHeldIn(window).empty());
  window = closeAndReopenPlanType(window);
  ASSERT_NE(window, nullptr);
  enlarge(window);
  undo();
  expectShownAsHeld(whole, "undone in the window opened again");
  EXPECT_TRUE(EachEdgeListedBeforeItsEnd(window));
  redo();
  expectShownAsHeld(taken, "redone");
  undo();
  expectShownAsHeld(whole, "undone after the redo");
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// The road tool whose "Process" boxes may stand inside each other, with "Copy" on a right click
// on one and "Paste" on a right click on the empty diagram.
main_test_kit::ToolTable containersToCopyTool() {
  main_test_kit::ToolTable table = roadTool();
  table.containers.push_back({"Process", "Process"});
  table.popUps = {{"Process", "Copy", "copy"}};
  table.diagramMenus = {{"projectDiagram", "RClickEmpty", "Paste", "paste"}};
  return table;
}

// A container that grew about the box drawn into it keeps its size when that box is deleted.
// Copied without what it held and pasted, it comes at that size; the paste undone, the window
// closed and opened again, Redo makes it again at that size too, not at its style's: a box made
// again takes the size the model stored for it as well as its place.
TEST_F(ReconciliationRoadTest, AContainerCopiedWithoutWhatItHeldIsPastedAndMadeAgainAtItsSize) {
  constexpr QPoint kOuterAt{300, 300}, kInnerAt{337, 306}, kPasteAt{700, 200};
  createProjectFrom(containersToCopyTool());
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  enlarge(window);
  QToolButton* process = paletteButton(window, "Process");
  drawBox(window, process, kOuterAt);
  const int32_t outer = elementAt(window, kOuterAt);
  const BoxPlace drawn = placeOf(window, boxes(window).front());
  process->click();
  drag(window, kInnerAt, kInnerAt);
  const int32_t inner = elementAt(window, kInnerAt);
  ASSERT_EQ(partnersOf(inner, "container"), std::vector<int32_t>{outer});
  deleteBox(window, inner);
  const BoxPlace grown = placeOf(window, boxes(window).front());
  ASSERT_GT(grown.width * grown.height, drawn.width * drawn.height) << "the container keeps the size it grew to";
  click(window, kOuterAt, Qt::LeftButton);
  click(window, kOuterAt, Qt::RightButton);
  choosePopUpItem(window, "Copy");
  click(window, kPasteAt, Qt::LeftButton);
  paste(window, kPasteAt);
  const std::vector<BoxPlace> shown = boxPlacesIn(window);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(std::pair(shown.back().width, shown.back().height), std::pair(grown.width, grown.height));
  undo();
  window = reopened(window);
  ASSERT_NE(window, nullptr);
  redo();
  EXPECT_EQ(boxPlacesIn(window), shown) << "made again in the window opened again";
  EXPECT_EQ(shownInWindow(window), heldInModel(window));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// The road tool whose "Process" boxes take "Port" pins from the palette.
main_test_kit::ToolTable pinsRoadTool() {
  main_test_kit::ToolTable table = roadTool();
  table.elemTypes.push_back({"PortType", "Port", "projectDiagram", {}, {}});
  table.palette.push_back({"projectDiagram", "Port", "Port"});
  table.styles.push_back({"Port", "PortStyle"});
  return table;
}

class PinRoadTest : public ReconciliationRoadTest {
 protected:
  // The user arms the palette's "Port" and clicks the box at the place; the tool's own
  // transformations, which the main library leaves a new pin to, give the node its port and
  // delete their event; "Refresh Diagram" shows the port as the pin. Answers the port.
  int32_t pinOn(QPoint boxAt) {
    const int32_t node = elementAt(window, boxAt);
    paletteButton(window, "Port")->click();
    drag(window, boxAt, boxAt);
    const int32_t port = main_test_kit::createObject("Port");
    main_test_kit::link("Node", "port", node, port);
    main_test_kit::link("Element", "elemType", port, main_test_kit::objectsById("PortType").at("Port"));
    main_test_kit::link("Element", "elemStyle", port, main_test_kit::objectsById("PortStyle").at("PortStyle"));
    for (const int32_t event : main_test_kit::objectsOf("NewPinEvent")) DeleteObjectHard(event);
    chooseFromDiagramMenu(window, "RefreshDiagram1");
    return port;
  }

  // The pin showing the port clicked by the user; a failure when it does not become active.
  void clickPinOf(int32_t port) {
    for (const hostblock::BoxRecord& box : savedBlock(window).boxes) {
      for (const hostblock::PinRecord& pin : box.pins) {
        if (pin.symbol.extId1 != port) continue;
        const hostblock::SymbolRecord& shown = pin.symbol;
        click(window, {shown.x + shown.width / 2, shown.y + shown.height / 2}, Qt::LeftButton);
        ASSERT_EQ(window->Control().GESymbolGetExtId(window->Control().GEDiagramGetActiveSymbol()), port);
        return;
      }
    }
    FAIL() << "no pin shows the port";
  }
};

// A pin the user clicked is the active symbol when its box goes through the host's
// reconciliation: the box's element deleted elsewhere and the diagram refreshed, or the box's
// deletion redone in a window opened again. The pin goes with its box: the window shows what
// the model holds, nothing is active, and the keys, the zoom and a paint that read the active
// symbol find none.
TEST_F(PinRoadTest, ABoxGoingWhileThePinTheUserClickedIsActiveTakesThePinAlong) {
  createProjectFrom(pinsRoadTool());
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  enlarge(window);
  struct Road {
    const char* name;
    QPoint boxAt;
    std::function<void(int32_t node, int32_t port)> takeTheBox;
  };
  const Road roads[] = {
      {"its element deleted elsewhere, the diagram refreshed", {200, 200},
       [&](int32_t node, int32_t port) {
         clickPinOf(port);
         DeleteObjectHard(port);
         DeleteObjectHard(node);
         chooseFromDiagramMenu(window, "RefreshDiagram1");
       }},
      {"its deletion redone in a window opened again", {500, 200},
       [&](int32_t node, int32_t port) {
         deleteBox(window, node);
         undo();
         window = reopened(window);
         ASSERT_NE(window, nullptr);
         clickPinOf(port);
         redo();
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    drawBox(window, paletteButton(window, "Process"), road.boxAt);
    const int32_t node = elementAt(window, road.boxAt);
    const int32_t port = pinOn(road.boxAt);
    ASSERT_EQ(shownInWindow(window), heldInModel(window)) << "the pin is shown";
    road.takeTheBox(node, port);
    EXPECT_EQ(window->Control().GEDiagramGetActiveSymbol(), 0);
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    pressKey(window, Qt::Key_Left);
    pressKey(window, Qt::Key_Return);
    chooseFromDiagramMenu(window, "ZoomIn1");
    window->Control().widget()->grab();
    chooseFromDiagramMenu(window, "ZoomOut1");
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
  }
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
}  // namespace host_testing
