// A line end dragged to another box in the real control, on a project diagram whose tool lets a
// "Note" end on a "Flow" and on the type diagram of a new tool: the line gives way to a new one,
// and the lines that ended on it end on the new line, also after the project is saved and
// opened again; a drop onto a line that ends on the dragged line changes nothing; a stored line
// that lost an end is left out when its project opens.
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "toolbar/editor_tool_bar.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using host::EditorControl;
using host::TMyMDIForm;
using main_test_kit::partnersOf;
using Texts = std::vector<std::string>;

constexpr char16_t kRingRefusal[] = u"A line end cannot be dropped on a line that ends on its own line.";

// The road tool with "Note" lines from a "Process" box onto a "Flow".
main_test_kit::ToolTable noteTool() {
  main_test_kit::ToolTable table = roadTool();
  table.elemTypes.push_back({"EdgeType", "Note", "projectDiagram", {}, {}});
  table.pairs.push_back({"Note", "Process", "Flow"});
  table.palette.push_back({"projectDiagram", "Note", "Note"});
  table.styles.push_back({"Note", "NoteStyle"});
  return table;
}

Texts shownMessages() {
  Texts texts;
  for (const auto& message : platform::testing::testUi().messages()) texts.push_back(platform::toUtf8(message.text));
  return texts;
}

// Three boxes in a row above and one below, a line from the first to the second, a note from
// the box below onto the middle of that line.
struct Drawn {
  std::vector<int32_t> boxes;
  int32_t line = 0, note = 0;
};

class LineEndMoveRoadTest : public RoadTest {
 protected:
  void SetUp() override { main.window.resize(900, 700); }

  // The symbol showing the element, 0 when none does.
  static int32_t symbolOf(TMyMDIForm* window, int32_t element) {
    EditorControl& control = window->Control();
    for (int32_t index = 0; index < control.GEDiagramGetLineCount(window->EditorDiagram); ++index) {
      const int32_t line = control.GEDiagramGetLine(window->EditorDiagram, index);
      if (control.GESymbolGetExtId(line) == element) return line;
    }
    return 0;
  }

  static std::vector<GPoint> pointsOf(TMyMDIForm* window, int32_t element) {
    for (const hostblock::LineRecord& line : savedBlock(window).lines) {
      if (line.symbol.extId1 == element) return line.points;
    }
    return {};
  }

  static QPoint at(const GPoint& point) { return {point.x, point.y}; }

  static double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
  static double distance(const GPoint& a, QPointF b) { return distance(QPointF(a.x, a.y), b); }

  // The point of the polyline nearest the place.
  static QPointF nearestPointOf(const std::vector<GPoint>& points, const GPoint& place) {
    const QPointF p(place.x, place.y);
    QPointF nearest(points.front().x, points.front().y);
    for (size_t index = 1; index < points.size(); ++index) {
      const QPointF a(points[index - 1].x, points[index - 1].y), b(points[index].x, points[index].y);
      const QPointF ab = b - a;
      const double length = QPointF::dotProduct(ab, ab);
      const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
      const QPointF onSegment = a + t * ab;
      if (distance(onSegment, p) < distance(nearest, p)) nearest = onSegment;
    }
    return nearest;
  }
  static QPoint middleOf(const std::vector<GPoint>& points) {
    return (at(points.front()) + at(points.back())) / 2;
  }

  // A line drawn with the palette button from the box at one place to the symbol at the other;
  // 0 when none was drawn.
  static int32_t drawLine(TMyMDIForm* window, QToolButton* button, QPoint from, QPoint to) {
    EditorControl& control = window->Control();
    const int32_t before = control.GEDiagramGetLineCount(window->EditorDiagram);
    button->click();
    drag(window, from, to);
    if (control.GEDiagramGetLineCount(window->EditorDiagram) != before + 1) return 0;
    return control.GESymbolGetExtId(control.GEDiagramGetLine(window->EditorDiagram, before));
  }

  // The line is selected, and its end (or start) dragged to the place.
  static void dragEnd(TMyMDIForm* window, int32_t line, bool start, QPoint to) {
    const std::vector<GPoint> points = pointsOf(window, line);
    ASSERT_GE(points.size(), 2u);
    click(window, middleOf(points), Qt::LeftButton);
    drag(window, at(start ? points.front() : points.back()), to);
  }

  static Drawn drawLineWithNote(TMyMDIForm* window, QToolButton* box, QToolButton* line, QToolButton* note) {
    Drawn drawn;
    for (const QPoint place : {QPoint{150, 120}, QPoint{450, 120}, QPoint{300, 400}, QPoint{700, 400}}) {
      drawn.boxes.push_back(drawBox(window, box, place));
    }
    drawn.line = drawLine(window, line, centreOf(window, drawn.boxes[0]), centreOf(window, drawn.boxes[1]));
    if (drawn.line == 0) return drawn;
    drawn.note = drawLine(window, note, centreOf(window, drawn.boxes[2]), middleOf(pointsOf(window, drawn.line)));
    return drawn;
  }

  // The line's end dragged onto the fourth box gives way to a new line from the first box to
  // it, on which the note ends where it ended before, in the model and in the control; the new
  // line, 0 when none.
  static int32_t moveEndToFourthBox(TMyMDIForm* window, const Drawn& drawn) {
    const std::vector<int32_t> boxElements = elementsOf(window, drawn.boxes);
    const std::vector<GPoint> notePoints = pointsOf(window, drawn.note);
    dragEnd(window, drawn.line, false, centreOf(window, drawn.boxes[3]));
    EXPECT_EQ(ObjectExists(drawn.line), 0) << "the line gave way";
    EXPECT_EQ(ObjectExists(drawn.note), 1) << "the note stays";
    const std::vector<int32_t> ends = partnersOf(drawn.note, "end");
    if (ends.size() != 1u) return 0;
    const int32_t successor = ends.front();
    EXPECT_EQ(partnersOf(successor, "start"), std::vector<int32_t>{boxElements[0]});
    EXPECT_EQ(partnersOf(successor, "end"), std::vector<int32_t>{boxElements[3]});
    expectShownOn(window, drawn.note, successor);
    const std::vector<GPoint> kept = pointsOf(window, drawn.note);
    EXPECT_EQ(kept.front(), notePoints.front());
    EXPECT_LE(distance(kept.back(), nearestPointOf(pointsOf(window, successor), notePoints.back())), 1.5)
        << "the note ends on the new line where it is nearest its old end";
    return successor;
  }

  // The control shows the note ending on the line, and both lines once.
  static void expectShownOn(TMyMDIForm* window, int32_t note, int32_t line) {
    EditorControl& control = window->Control();
    EXPECT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 2);
    const int32_t noteSymbol = symbolOf(window, note);
    ASSERT_NE(noteSymbol, 0);
    ASSERT_NE(symbolOf(window, line), 0);
    EXPECT_EQ(control.GELineGetEndBox(noteSymbol), symbolOf(window, line));
  }

  // A drop onto the note, which ends on the line, would close a ring: the line, the note and
  // what the control shows stay as they were. The control may refuse the drop itself (a beep),
  // or the transformation with its message.
  static void expectRingDropRefused(TMyMDIForm* window, const Drawn& drawn, int32_t line) {
    const std::vector<GPoint> notePoints = pointsOf(window, drawn.note);
    ASSERT_GE(notePoints.size(), 2u);
    const QPoint onNote = middleOf(notePoints);
    for (const bool start : {false, true}) {
      SCOPED_TRACE(start ? "start" : "end");
      const std::vector<int32_t> starts = partnersOf(line, "start");
      const std::vector<int32_t> ends = partnersOf(line, "end");
      platform::testing::testUi().answerMessage(platform::ButtonOk, kRingRefusal);
      dragEnd(window, line, start, onNote);
      const Texts shown = shownMessages();
      EXPECT_TRUE(shown.empty() || shown == Texts{platform::toUtf8(kRingRefusal)}) << shown.front();
      platform::testing::testUi().clear();
      ASSERT_EQ(ObjectExists(line), 1);
      EXPECT_EQ(partnersOf(line, "start"), starts);
      EXPECT_EQ(partnersOf(line, "end"), ends);
      EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{line});
      expectShownOn(window, drawn.note, line);
    }
  }

  // The new tool's type diagram: a diagram type drawn on its specification diagram, whose
  // diagram is then opened; null when a window does not open.
  TMyMDIForm* newToolsTypeDiagram() {
    createToolInto(fs::current_path() / "Tools" / "Plans");
    TMyMDIForm* project = onlyWindow();
    if (project == nullptr) return nullptr;
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    TMyMDIForm* specification = host::EditorWindows().back();
    if (drawBox(specification, paletteButton(specification, "Diagram Type"), kTypeBoxPlace) == 0) return nullptr;
    return typeDiagramOf(specification);
  }

  // The tool saved, closed and opened again, and its type diagram opened.
  TMyMDIForm* reopenedTypeDiagram() {
    saveCloseAndReopen();
    TMyMDIForm* project = onlyWindow();
    if (project == nullptr) return nullptr;
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    return typeDiagramOf(host::EditorWindows().back());
  }

  static TMyMDIForm* typeDiagramOf(TMyMDIForm* specification) {
    doubleClick(specification, kTypeBoxPlace);
    TMyMDIForm* typeWindow = host::EditorWindows().back();
    return typeWindow == specification ? nullptr : typeWindow;
  }

  static constexpr QPoint kEmptyPlace{300, 250};
  static constexpr QPoint kTypeBoxPlace{200, 150};
};

TEST_F(LineEndMoveRoadTest, OnAProjectDiagramTheNoteStaysOnTheMovedLineAndARingIsRefused) {
  createProjectFrom(noteTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const Drawn drawn = drawLineWithNote(window, paletteButton(window, "Process"), paletteButton(window, "Flow"),
                                       paletteButton(window, "Note"));
  ASSERT_NE(drawn.note, 0);
  ASSERT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{drawn.line});
  const int32_t successor = moveEndToFourthBox(window, drawn);
  ASSERT_NE(successor, 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  expectRingDropRefused(window, drawn, successor);

  saveCloseAndReopen();
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{successor});
  expectShownOn(window, drawn.note, successor);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// On the type diagram the note's line type ends on the moved line's new type, so that a
// project of the tool may draw it on a line of that type.
TEST_F(LineEndMoveRoadTest, OnATypeDiagramTheLineOnTheMovedLineKeepsItsEndAndItsType) {
  TMyMDIForm* window = newToolsTypeDiagram();
  ASSERT_NE(window, nullptr);
  QToolButton* line = paletteButton(window, "Line");
  const Drawn drawn = drawLineWithNote(window, paletteButton(window, "Box"), line, line);
  ASSERT_NE(drawn.note, 0);
  ASSERT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{drawn.line});
  const int32_t successor = moveEndToFourthBox(window, drawn);
  ASSERT_NE(successor, 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  const std::vector<int32_t> noteType = partnersOf(drawn.note, "target_type");
  ASSERT_EQ(noteType.size(), 1u);
  const std::vector<int32_t> pairs = partnersOf(noteType.front(), "pair");
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(partnersOf(pairs.front(), "end"), partnersOf(successor, "target_type"));
  expectRingDropRefused(window, drawn, successor);

  window = reopenedTypeDiagram();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{successor});
  expectShownOn(window, drawn.note, successor);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// The tool bar's Undo takes the move back whole and Redo brings it again, in the model and in
// the control, without a word from the repository.
TEST_F(LineEndMoveRoadTest, UndoAndRedoTakeAMovedEndBackAndBringItAgain) {
  TMyMDIForm* window = newToolsTypeDiagram();
  ASSERT_NE(window, nullptr);
  QToolButton* line = paletteButton(window, "Line");
  const Drawn drawn = drawLineWithNote(window, paletteButton(window, "Box"), line, line);
  ASSERT_NE(drawn.note, 0);
  const int32_t successor = moveEndToFourthBox(window, drawn);
  ASSERT_NE(successor, 0);
  const auto clickOnToolBar = [](QToolButton* button) {
    button->click();
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };

  clickOnToolBar(host::EditorToolBar()->UndoButton);
  EXPECT_EQ(ObjectExists(successor), 0);
  ASSERT_EQ(ObjectExists(drawn.line), 1);
  EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{drawn.line});
  expectShownOn(window, drawn.note, drawn.line);
  click(window, middleOf(pointsOf(window, drawn.line)), Qt::LeftButton);
  EXPECT_EQ(shownMessages(), Texts{});

  clickOnToolBar(host::EditorToolBar()->RedoButton);
  EXPECT_EQ(ObjectExists(drawn.line), 0);
  ASSERT_EQ(ObjectExists(successor), 1);
  EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{successor});
  expectShownOn(window, drawn.note, successor);
  click(window, middleOf(pointsOf(window, successor)), Qt::LeftButton);
  EXPECT_EQ(shownMessages(), Texts{});
}

// A line stored without its start (as a faulty move once saved it) is left out with one
// message when the tool opens, and the box it ended on is deleted without an error.
TEST_F(LineEndMoveRoadTest, AStoredLineWithoutItsStartIsLeftOutWhenTheProjectOpens) {
  TMyMDIForm* window = newToolsTypeDiagram();
  ASSERT_NE(window, nullptr);
  QToolButton* box = paletteButton(window, "Box");
  const int32_t first = drawBox(window, box, {150, 120});
  const int32_t second = drawBox(window, box, {450, 120});
  const int32_t half = drawLine(window, paletteButton(window, "Line"), centreOf(window, first),
                                centreOf(window, second));
  ASSERT_NE(half, 0);
  const int32_t end = partnersOf(half, "end").front();
  const int32_t start = partnersOf(half, "start").front();
  ASSERT_EQ(DeleteLink(main_test_kit::roleId("Edge", "start"), half, start), 1);

  platform::testing::testUi().answerMessage(platform::ButtonOk, u"Left out 1 line with a missing end.");
  window = reopenedTypeDiagram();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(shownMessages(), Texts{"Left out 1 line with a missing end."});
  platform::testing::testUi().clear();
  EXPECT_EQ(ObjectExists(half), 0);
  EXPECT_EQ(window->Control().GEDiagramGetLineCount(window->EditorDiagram), 0);
  const std::vector<int32_t> shown = boxes(window);
  const std::vector<int32_t> shownElements = elementsOf(window, shown);
  const auto endBox = std::find(shownElements.begin(), shownElements.end(), end);
  ASSERT_NE(endBox, shownElements.end());
  click(window, centreOf(window, shown[endBox - shownElements.begin()]), Qt::LeftButton);
  pressKey(window, Qt::Key_Delete);
  EXPECT_EQ(ObjectExists(end), 0);
  EXPECT_EQ(boxes(window).size(), shown.size() - 1);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
}  // namespace host_testing
