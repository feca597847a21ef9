// A line end dragged to another box in the real control. On a project diagram whose tool lets a
// "Note" end on a "Flow" the line gives way to a new one, and the lines that ended on it end on
// the new line, also after the project is saved and opened again; on a type diagram the line
// keeps the type it defines and takes the new end itself, the type's pair following it. A drop
// that the tool does not allow, or onto a line that ends on the dragged line, changes nothing;
// a stored line that lost an end is left out when its project opens.
#include <QApplication>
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
#include "support/model_and_window.h"
#include "support/tasks_tool.h"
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

class LineEndMoveRoadTest : public TasksToolRoadTest {
 protected:
  void SetUp() override { main.window.resize(900, 700); }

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

  // The element of a line drawn with the palette button from the box at one place to the
  // symbol at the other; 0 when none was drawn.
  static int32_t lineElementDrawn(TMyMDIForm* window, QToolButton* button, QPoint from, QPoint to) {
    EditorControl& control = window->Control();
    const int32_t before = control.GEDiagramGetLineCount(window->EditorDiagram);
    button->click();
    drag(window, from, to);
    if (control.GEDiagramGetLineCount(window->EditorDiagram) != before + 1) return 0;
    return control.GESymbolGetExtId(control.GEDiagramGetLine(window->EditorDiagram, before));
  }

  static Drawn drawLineWithNote(TMyMDIForm* window, QToolButton* box, QToolButton* line, QToolButton* note) {
    Drawn drawn;
    for (const QPoint place : {QPoint{150, 120}, QPoint{450, 120}, QPoint{300, 400}, QPoint{700, 400}}) {
      drawn.boxes.push_back(drawBox(window, box, place));
    }
    drawn.line = lineElementDrawn(window, line, centreOf(window, drawn.boxes[0]), centreOf(window, drawn.boxes[1]));
    if (drawn.line == 0) return drawn;
    drawn.note = lineElementDrawn(window, note, centreOf(window, drawn.boxes[2]), middleOf(pointsOf(window, drawn.line)));
    return drawn;
  }

  // The line's end dragged onto the fourth box: the note ends, in the model and in the control,
  // on the line that now joins the first box to the fourth (the line itself, or the new line it
  // gave way to), where it is nearest its old end; that line, 0 when none.
  static int32_t moveEndToFourthBox(TMyMDIForm* window, const Drawn& drawn) {
    const std::vector<int32_t> boxElements = elementsOf(window, drawn.boxes);
    const std::vector<GPoint> notePoints = pointsOf(window, drawn.note);
    dragEnd(window, drawn.line, false, centreOf(window, drawn.boxes[3]));
    EXPECT_EQ(ObjectExists(drawn.note), 1) << "the note stays";
    const std::vector<int32_t> ends = partnersOf(drawn.note, "end");
    if (ends.size() != 1u) return 0;
    const int32_t moved = ends.front();
    EXPECT_EQ(partnersOf(moved, "start"), std::vector<int32_t>{boxElements[0]});
    EXPECT_EQ(partnersOf(moved, "end"), std::vector<int32_t>{boxElements[3]});
    expectShownOn(window, drawn.note, moved);
    const std::vector<GPoint> kept = pointsOf(window, drawn.note);
    EXPECT_EQ(kept.front(), notePoints.front());
    EXPECT_LE(distance(kept.back(), nearestPointOf(pointsOf(window, moved), notePoints.back())), 1.5)
        << "the note ends on the moved line where it is nearest its old end";
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    return moved;
  }

  // The control shows the note ending on the line, and both lines once.
  static void expectShownOn(TMyMDIForm* window, int32_t note, int32_t line) {
    EditorControl& control = window->Control();
    EXPECT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 2);
    const int32_t noteSymbol = lineOf(window, note);
    ASSERT_NE(noteSymbol, 0);
    ASSERT_NE(lineOf(window, line), 0);
    EXPECT_EQ(control.GELineGetEndBox(noteSymbol), lineOf(window, line));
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

  // The new tool's type diagram: a diagram type drawn on its diagram of diagram types, whose
  // diagram is then opened; null when a window does not open.
  TMyMDIForm* newToolsTypeDiagram() {
    createToolInto(fs::current_path() / "Tools" / "Plans");
    TMyMDIForm* project = onlyWindow();
    if (project == nullptr) return nullptr;
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    TMyMDIForm* typesDiagram = host::EditorWindows().back();
    if (drawBox(typesDiagram, paletteButton(typesDiagram, "Diagram Type"), kTypeBoxPlace) == 0) return nullptr;
    return typeDiagramOf(typesDiagram);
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

  static TMyMDIForm* typeDiagramOf(TMyMDIForm* typesDiagram) {
    doubleClick(typesDiagram, kTypeBoxPlace);
    TMyMDIForm* typeWindow = host::EditorWindows().back();
    return typeWindow == typesDiagram ? nullptr : typeWindow;
  }

  static constexpr QPoint kEmptyPlace{300, 250};
  static constexpr QPoint kTypeBoxPlace{200, 150};
};

TEST_F(LineEndMoveRoadTest, OnAProjectDiagramTheNoteStaysOnTheMovedLineAndARingIsRefused) {
  createProjectFrom(noteRoadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const Drawn drawn = drawLineWithNote(window, paletteButton(window, "Process"), paletteButton(window, "Flow"),
                                       paletteButton(window, "Note"));
  ASSERT_NE(drawn.note, 0);
  ASSERT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{drawn.line});
  const int32_t successor = moveEndToFourthBox(window, drawn);
  ASSERT_NE(successor, 0);
  EXPECT_NE(successor, drawn.line);
  EXPECT_EQ(ObjectExists(drawn.line), 0) << "the line gave way";
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  expectRingDropRefused(window, drawn, successor);

  saveCloseAndReopen();
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{successor});
  expectShownOn(window, drawn.note, successor);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// On a type diagram the moved line keeps the type it defines and takes the new end itself, and
// its type's pair leads to the type of the new end, while the note stays on it with its own type
// ending on the line's; no blank type is made.
TEST_F(LineEndMoveRoadTest, OnATypeDiagramTheMovedLineKeepsItsTypeAndTheLineOnIt) {
  TMyMDIForm* window = newToolsTypeDiagram();
  ASSERT_NE(window, nullptr);
  QToolButton* line = paletteButton(window, "Line");
  const Drawn drawn = drawLineWithNote(window, paletteButton(window, "Box"), line, line);
  ASSERT_NE(drawn.note, 0);
  ASSERT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{drawn.line});
  const std::vector<int32_t> lineType = partnersOf(drawn.line, "target_type");
  ASSERT_EQ(lineType.size(), 1u);
  const size_t edgeTypes = main_test_kit::objectsOf("EdgeType").size();
  EXPECT_EQ(moveEndToFourthBox(window, drawn), drawn.line);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(partnersOf(drawn.line, "target_type"), lineType);
  EXPECT_EQ(main_test_kit::objectsOf("EdgeType").size(), edgeTypes);
  const std::vector<int32_t> linePairs = partnersOf(lineType.front(), "pair");
  ASSERT_EQ(linePairs.size(), 1u);
  EXPECT_EQ(partnersOf(linePairs.front(), "end"), partnersOf(partnersOf(drawn.line, "end").front(), "target_type"));
  const std::vector<int32_t> noteType = partnersOf(drawn.note, "target_type");
  ASSERT_EQ(noteType.size(), 1u);
  const std::vector<int32_t> notePairs = partnersOf(noteType.front(), "pair");
  ASSERT_EQ(notePairs.size(), 1u);
  EXPECT_EQ(partnersOf(notePairs.front(), "end"), lineType);
  expectRingDropRefused(window, drawn, drawn.line);

  window = reopenedTypeDiagram();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{drawn.line});
  expectShownOn(window, drawn.note, drawn.line);
  EXPECT_EQ(shownInWindow(window), heldInModel(window));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// One Undo takes a moved end back whole and one Redo brings it again, in the model and in the
// control alike, without a word from the repository: on a project diagram, where the line gave
// way to a new one, and on a type diagram, where the line took the new end itself.
class LineEndUndoRoadTest : public LineEndMoveRoadTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The line and the note drawn on a project diagram, or on a type diagram; its window.
  TMyMDIForm* drawnWithNote(Drawn& drawn) {
    if (GetParam()) {
      TMyMDIForm* window = newToolsTypeDiagram();
      if (window == nullptr) return nullptr;
      QToolButton* line = paletteButton(window, "Line");
      drawn = drawLineWithNote(window, paletteButton(window, "Box"), line, line);
      return window;
    }
    createProjectFrom(noteRoadTool());
    TMyMDIForm* window = onlyWindow();
    if (window == nullptr) return nullptr;
    drawn = drawLineWithNote(window, paletteButton(window, "Process"), paletteButton(window, "Flow"),
                             paletteButton(window, "Note"));
    return window;
  }

  // The line that the note ends on joins the first box to the box at the index, in the model
  // and in the control, and clicking it tells nothing.
  static void expectNoteOn(TMyMDIForm* window, const Drawn& drawn, int32_t line, size_t endBox) {
    ASSERT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(partnersOf(line, "end"), elementsOf(window, {drawn.boxes[endBox]}));
    EXPECT_EQ(partnersOf(drawn.note, "end"), std::vector<int32_t>{line});
    expectShownOn(window, drawn.note, line);
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    click(window, middleOf(pointsOf(window, line)), Qt::LeftButton);
    EXPECT_EQ(shownMessages(), Texts{});
  }
};

TEST_P(LineEndUndoRoadTest, UndoAndRedoTakeAMovedEndBackAndBringItAgain) {
  Drawn drawn;
  TMyMDIForm* window = drawnWithNote(drawn);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(drawn.note, 0);
  const int32_t moved = moveEndToFourthBox(window, drawn);
  ASSERT_NE(moved, 0);
  EXPECT_EQ(moved == drawn.line, GetParam());

  chooseFromDiagramMenu(window, "Undo1");
  expectNoteOn(window, drawn, drawn.line, 1);
  if (moved != drawn.line) EXPECT_EQ(ObjectExists(moved), 0);

  chooseFromDiagramMenu(window, "Redo1");
  expectNoteOn(window, drawn, moved, 3);
  if (moved != drawn.line) EXPECT_EQ(ObjectExists(drawn.line), 0);
}

INSTANTIATE_TEST_SUITE_P(Diagrams, LineEndUndoRoadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "TypeDiagram" : "ProjectDiagram";
                         });

// In a plan of the README's tool, the end of a "Leads to" dropped onto a second Task, and its
// start onto a second Goal (pairs the tool does not allow), goes back in the window and changes
// nothing in the model, also after the project is saved and opened again; the line then still
// moves onto the second Goal, which the tool allows.
TEST_F(LineEndMoveRoadTest, OnAPlanADropTheToolDoesNotAllowChangesNothing) {
  TMyMDIForm* plan = drawnMonday();
  ASSERT_NE(plan, nullptr);
  const int32_t secondTask = drawBox(plan, paletteButton(plan, "Task"), {150, 400});
  const int32_t secondGoal = drawBox(plan, paletteButton(plan, "Goal"), {600, 120});
  ASSERT_NE(secondGoal, 0);
  const std::vector<int32_t> lines = edgesHeldIn(plan);
  ASSERT_EQ(lines.size(), 1u);
  const int32_t line = lines.front();
  const std::vector<int32_t> start = partnersOf(line, "start");
  const std::vector<int32_t> end = partnersOf(line, "end");
  const auto expectUnchanged = [&](TMyMDIForm* window) {
    ASSERT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(partnersOf(line, "start"), start);
    EXPECT_EQ(partnersOf(line, "end"), end);
    EXPECT_EQ(edgesHeldIn(window), lines);
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    EXPECT_EQ(shownMessages(), Texts{});
  };
  dragEnd(plan, line, false, centreOf(plan, secondTask));
  expectUnchanged(plan);
  dragEnd(plan, line, true, centreOf(plan, secondGoal));
  expectUnchanged(plan);
  dragEnd(plan, line, false, centreOf(plan, secondTask));
  expectUnchanged(plan);

  saveCloseAndReopen();
  plan = openMonday(onlyWindow());
  ASSERT_NE(plan, nullptr);
  expectUnchanged(plan);
  dragEnd(plan, line, false, centreOf(plan, boxes(plan).back()));
  EXPECT_EQ(ObjectExists(line), 0);
  const std::vector<int32_t> successor = edgesHeldIn(plan);
  ASSERT_EQ(successor.size(), 1u);
  EXPECT_EQ(partnersOf(successor.front(), "start"), start);
  EXPECT_EQ(partnersOf(successor.front(), "end"), elementsOf(plan, {boxes(plan).back()}));
  EXPECT_EQ(shownInWindow(plan), heldInModel(plan));
}

// A plan stored with a "Leads to" from a Task to a Task (as a refused drop once left it) is the
// user's data: it opens as it is, and the line still moves to a Goal, which the tool allows.
TEST_F(LineEndMoveRoadTest, APlanHoldingAPairTheToolDoesNotAllowOpensAsItIs) {
  TMyMDIForm* plan = drawnMonday();
  ASSERT_NE(plan, nullptr);
  ASSERT_NE(drawBox(plan, paletteButton(plan, "Task"), {150, 400}), 0);
  const int32_t secondTask = elementAt(plan, {150, 400});
  const std::vector<int32_t> lines = edgesHeldIn(plan);
  ASSERT_EQ(lines.size(), 1u);
  const int32_t line = lines.front();
  const std::vector<int32_t> start = partnersOf(line, "start");
  const int32_t goal = partnersOf(line, "end").front();
  ASSERT_EQ(DeleteLink(main_test_kit::roleId("Edge", "end"), line, goal), 1);
  main_test_kit::link("Edge", "end", line, secondTask);

  saveCloseAndReopen();
  plan = openMonday(onlyWindow());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(edgesHeldIn(plan), lines);
  EXPECT_EQ(partnersOf(line, "start"), start);
  EXPECT_EQ(partnersOf(line, "end"), std::vector<int32_t>{secondTask});
  EXPECT_EQ(shownInWindow(plan), heldInModel(plan));
  EXPECT_EQ(shownMessages(), Texts{});

  dragEnd(plan, line, false, centreOfElement(plan, goal));
  const std::vector<int32_t> successor = edgesHeldIn(plan);
  ASSERT_EQ(successor.size(), 1u);
  EXPECT_EQ(partnersOf(successor.front(), "end"), std::vector<int32_t>{goal});
  EXPECT_EQ(shownInWindow(plan), heldInModel(plan));
  EXPECT_EQ(shownMessages(), Texts{});
}

// On the type diagram of the README's tool, the "Leads to" line dragged from the Goal onto a
// third box type keeps its type, with its name, palette entry and style, and the type's pair now
// leads to the third type; no blank type is made. A drop onto a "Domain", which the type diagram
// joins no line to, changes nothing. One Undo and one Redo take the move back and bring it
// again. A project of the tool then draws "Leads to" from a Task to the third box, and no
// longer to a Goal.
TEST_F(LineEndMoveRoadTest, OnATypeDiagramTheMovedLineKeepsTheTypeItDefines) {
  const fs::path tool = fs::current_path() / "Tools" / "Tasks";
  TMyMDIForm* typeDiagram = startTasksTool(tool);
  ASSERT_NE(typeDiagram, nullptr);
  defineTaskGoalAndLeadsTo(typeDiagram);
  defineBoxType(typeDiagram, kReviewAt, "Review", "4");
  const int32_t domain = drawBox(typeDiagram, paletteButton(typeDiagram, "Domain"), {700, 200});
  ASSERT_NE(domain, 0);
  const std::vector<int32_t> lines = elementsOf(typeDiagram, {typeDiagram->Control().GEDiagramGetLine(typeDiagram->EditorDiagram, 0)});
  const int32_t line = lines.front();
  const std::vector<int32_t> leadsTo = partnersOf(line, "target_type");
  ASSERT_EQ(leadsTo.size(), 1u);
  const std::vector<int32_t> palette = partnersOf(leadsTo.front(), "paletteElement");
  const std::vector<int32_t> styles = partnersOf(leadsTo.front(), "elemStyle");
  ASSERT_EQ(palette.size(), 1u);
  const std::vector<int32_t> pairs = partnersOf(leadsTo.front(), "pair");
  ASSERT_EQ(pairs.size(), 1u);
  const std::vector<int32_t> goalType = partnersOf(pairs.front(), "end");
  const std::vector<int32_t> edgeTypes = main_test_kit::objectsOf("EdgeType");
  const int32_t review = elementsOf(typeDiagram, {boxes(typeDiagram)[2]}).front();
  const std::vector<int32_t> reviewType = partnersOf(review, "target_type");
  ASSERT_EQ(reviewType.size(), 1u);
  const auto expectLeadingTo = [&](const std::vector<int32_t>& endType) {
    ASSERT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(partnersOf(line, "target_type"), leadsTo);
    EXPECT_EQ(main_test_kit::attrOf(leadsTo.front(), "caption"), "Leads to");
    EXPECT_EQ(partnersOf(leadsTo.front(), "paletteElement"), palette);
    EXPECT_EQ(partnersOf(leadsTo.front(), "elemStyle"), styles);
    EXPECT_EQ(partnersOf(leadsTo.front(), "pair"), pairs);
    EXPECT_EQ(partnersOf(pairs.front(), "end"), endType);
    EXPECT_EQ(main_test_kit::objectsOf("EdgeType"), edgeTypes);
    EXPECT_EQ(shownInWindow(typeDiagram), heldInModel(typeDiagram));
    EXPECT_EQ(shownMessages(), Texts{});
  };

  dragEnd(typeDiagram, line, false, kReviewAt);
  expectLeadingTo(reviewType);
  EXPECT_EQ(partnersOf(line, "end"), std::vector<int32_t>{review});
  dragEnd(typeDiagram, line, false, centreOf(typeDiagram, domain));
  expectLeadingTo(reviewType);
  chooseFromDiagramMenu(typeDiagram, "Undo1");
  expectLeadingTo(goalType);
  chooseFromDiagramMenu(typeDiagram, "Redo1");
  expectLeadingTo(reviewType);

  saveAndClose();
  createProjectFrom(tool);
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  TMyMDIForm* plan = drawMonday(project, kMondayAt);
  ASSERT_NE(plan, nullptr);
  ASSERT_NE(drawBox(plan, paletteButton(plan, "Task"), kTaskAt), 0);
  ASSERT_NE(drawBox(plan, paletteButton(plan, "Goal"), kGoalAt), 0);
  ASSERT_NE(drawBox(plan, paletteButton(plan, "Review"), kReviewAt), 0);
  EXPECT_EQ(drawLine(plan, "Leads to", kTaskAt, kGoalAt), 0);
  EXPECT_NE(drawLine(plan, "Leads to", kTaskAt, kReviewAt), 0);
  EXPECT_EQ(shownInWindow(plan), heldInModel(plan));
}

// What a line of a diagram that defines types stands for, read from the model: the types that
// its ends define, the pairs of the type the line defines and the supertypes of its start's type.
struct Standing {
  std::vector<int32_t> endTypes;
  std::vector<std::vector<int32_t>> pairEnds;
  std::vector<int32_t> startSupertypes;
  bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
  *out << "end types";
  for (const int32_t type : standing.endTypes) *out << " " << type;
  for (const auto& pair : standing.pairEnds) *out << ", pair " << pair.front() << " " << pair.back();
  *out << ", start supertypes";
  for (const int32_t type : standing.startSupertypes) *out << " " << type;
}

class StandingLineRoadTest : public LineEndMoveRoadTest {
 protected:
  static std::vector<int32_t> typeOf(int32_t element) { return partnersOf(element, "target_type"); }

  static Standing standingOf(int32_t line) {
    Standing standing;
    const std::vector<int32_t> start = partnersOf(line, "start");
    const std::vector<int32_t> end = partnersOf(line, "end");
    if (start.size() != 1 || end.size() != 1) return standing;
    standing.endTypes = typeOf(start.front());
    for (const int32_t type : typeOf(end.front())) standing.endTypes.push_back(type);
    for (const int32_t lineType : typeOf(line)) {
      for (const int32_t pair : partnersOf(lineType, "pair")) {
        std::vector<int32_t> ends = partnersOf(pair, "start");
        for (const int32_t type : partnersOf(pair, "end")) ends.push_back(type);
        standing.pairEnds.push_back(ends);
      }
    }
    for (const int32_t type : typeOf(start.front())) standing.startSupertypes = partnersOf(type, "supertype");
    return standing;
  }

  // The line drawn with the palette button between the boxes at the first two places; its end
  // then dragged onto the box at the third, it keeps what it stands for, which now names the
  // third box's type, in the model and the window alike, and one Undo and one Redo take the move
  // back and bring it again, without a message. The expected standing names the line's end types
  // by their indices, 0 for the start's, 1 for the end's.
  static void expectMoveKeepsWhatTheLineStandsFor(TMyMDIForm* window, const QString& button,
                                                  const std::vector<QPoint>& places, const Standing& byIndex) {
    const size_t edgeTypes = main_test_kit::objectsOf("EdgeType").size();
    const int32_t line = lineElementDrawn(window, paletteButton(window, button), places[0], places[1]);
    ASSERT_NE(line, 0);
    const std::vector<int32_t> definedType = typeOf(line);
    const Standing drawn = standingOf(line);
    EXPECT_EQ(drawn, inTypes(drawn.endTypes, byIndex));
    dragEnd(window, line, false, places[2]);
    ASSERT_EQ(ObjectExists(line), 1);
    EXPECT_EQ(typeOf(line), definedType);
    EXPECT_EQ(main_test_kit::objectsOf("EdgeType").size(), edgeTypes + definedType.size());
    EXPECT_EQ(partnersOf(line, "end"), std::vector<int32_t>{elementAt(window, places[2])});
    const Standing moved = standingOf(line);
    EXPECT_EQ(moved, inTypes(moved.endTypes, byIndex));
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    chooseFromDiagramMenu(window, "Undo1");
    EXPECT_EQ(standingOf(line), drawn);
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    chooseFromDiagramMenu(window, "Redo1");
    EXPECT_EQ(standingOf(line), moved);
    EXPECT_EQ(shownInWindow(window), heldInModel(window));
    EXPECT_EQ(shownMessages(), Texts{});
  }

  // The standing whose pairs and supertypes name the end types by index, in those types.
  static Standing inTypes(const std::vector<int32_t>& endTypes, const Standing& byIndex) {
    Standing standing{endTypes, {}, {}};
    if (endTypes.size() != 2) return standing;
    for (const auto& pair : byIndex.pairEnds) standing.pairEnds.push_back({endTypes[pair.front()], endTypes[pair.back()]});
    for (const int32_t index : byIndex.startSupertypes) standing.startSupertypes.push_back(endTypes[index]);
    return standing;
  }
};

// On a type diagram a "Line" defines a type whose pair follows the moved end, and a "SubType"
// line makes its start's type a subtype of its end's, which follows the moved end as well.
TEST_F(StandingLineRoadTest, OnATypeDiagramTheLinesMeaningFollowsTheMovedEnd) {
  TMyMDIForm* window = newToolsTypeDiagram();
  ASSERT_NE(window, nullptr);
  const std::vector<QPoint> places = {{150, 120}, {450, 120}, {450, 350}};
  for (const QPoint place : places) ASSERT_NE(drawBox(window, paletteButton(window, "Box"), place), 0);
  {
    SCOPED_TRACE("Line");
    expectMoveKeepsWhatTheLineStandsFor(window, "Line", places, {{}, {{0, 1}}, {}});
  }
  chooseFromDiagramMenu(window, "Undo1");
  chooseFromDiagramMenu(window, "Undo1");
  ASSERT_TRUE(edgesHeldIn(window).empty());
  SCOPED_TRACE("SubType");
  expectMoveKeepsWhatTheLineStandsFor(window, "SubType", places, {{}, {}, {1}});
}

// On the diagram of diagram types a "Diagram Line" between two "Diagram Type" boxes defines a line
// type of the project diagram between their seed types, whose pair follows the moved end.
TEST_F(StandingLineRoadTest, OnTheDiagramOfDiagramTypesADiagramLinesPairFollowsTheMovedEnd) {
  createToolInto(fs::current_path() / "Tools" / "Plans");
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  click(project, kEmptyPlace, Qt::RightButton);
  choosePopUpItem(project, "Specification Diagram");
  TMyMDIForm* typesDiagram = host::EditorWindows().back();
  ASSERT_NE(typesDiagram, project);
  const std::vector<QPoint> places = {{150, 120}, {450, 120}, {450, 350}};
  for (const QPoint place : places) {
    ASSERT_NE(drawBox(typesDiagram, paletteButton(typesDiagram, "Diagram Type"), place), 0);
  }
  expectMoveKeepsWhatTheLineStandsFor(typesDiagram, "Diagram Line", places, {{}, {{0, 1}}, {}});
}

// A line stored without its start (as a faulty move once saved it) is left out with one
// message when the tool opens, and the box it ended on is deleted without an error.
TEST_F(LineEndMoveRoadTest, AStoredLineWithoutItsStartIsLeftOutWhenTheProjectOpens) {
  TMyMDIForm* window = newToolsTypeDiagram();
  ASSERT_NE(window, nullptr);
  QToolButton* box = paletteButton(window, "Box");
  const int32_t first = drawBox(window, box, {150, 120});
  const int32_t second = drawBox(window, box, {450, 120});
  const int32_t half = lineElementDrawn(window, paletteButton(window, "Line"), centreOf(window, first),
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
