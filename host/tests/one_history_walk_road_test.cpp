// Seeded random walks through the real control and host, on a project diagram of a tool with
// boxes within boxes, lines ending on lines and clipboard menus, and on a tool's type diagram:
// edits, Delete, Copy and Cut of what a click or a rubber band selects (or of the box clicked
// after a band that selects nothing), Paste, saves, prints, "Save As Defaults", the window closed
// and opened again, the project closed and opened again, names given in dialogs, the "Class"
// dialog's attribute table, Undo and Redo (one at a time, in runs, or back to the walk's first
// step and forth again after the window was opened again), and refreshes in the order the seed
// draws them; on the type diagram also edits, Undos and Redos in the window of the specification
// diagram, attributes of subclasses and their superclasses edited in either class's dialog, and
// new projects made from the tool. After every step the windows show what the model holds, and
// each class box the attributes its class declares itself; every step that changes the project (its diagrams, the looks its styles keep or the
// tool's metamodel) is one step of the history, which an Undo right after it takes back whole and
// its Redo brings again; a step that changes nothing, and every step the program refuses with a
// message, leaves the history as it was, so that later Undos and Redos go back and forth over
// exactly the states the walk went through. A save writes what the project holds, the project
// opened again is what the window showed, and a project made from the tool holds the classes the
// tool showed. A failure names the seed and the steps taken.
//
// The suite walks a few seeds; VELTRA_LONG_WALK=1 walks 200 seeds of 150 steps on each diagram
// and ends with the counts of seeds, steps and failed walks (a failed seed is walked again with
// --gtest_filter='*OnATypeDiagram*/<seed - 1>' under the same setting). VELTRA_WALK_PLACES=0
// leaves the boxes' places out of what the walk compares.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <QPushButton>
#include <QRect>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "host/trovi.h"
#include "platform/bstr.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/walk_road.h"
#include "support/project_snapshot.h"
#include "support/walked_state.h"
#include "toolbar/editor_tool_bar.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

bool longWalk() {
  const char* value = std::getenv("VELTRA_LONG_WALK");
  return value != nullptr && *value != '\0' && std::string(value) != "0";
}

int walkSteps() { return longWalk() ? 150 : 36; }

// Where the window shows the boxes belongs to what the walk compares, unless VELTRA_WALK_PLACES=0
// leaves it out while faults of the places are mended, so that the walk reaches the others.
bool comparesPlaces() {
  const char* value = std::getenv("VELTRA_WALK_PLACES");
  return value == nullptr || std::string(value) != "0";
}

std::vector<uint32_t> walkSeeds(std::vector<uint32_t> suiteSeeds) {
  if (!longWalk()) return suiteSeeds;
  std::vector<uint32_t> seeds;
  for (uint32_t seed = 1; seed <= 200; ++seed) seeds.push_back(seed);
  return seeds;
}

// What the long walks did, told when the test program ends.
struct WalkTally {
  int seeds = 0;
  int steps = 0;
  int failed = 0;
  // Walks that ended before their last step because the diagram reached left of or above the
  // window's corner, where the walk's places are not the window's.
  int cutShort = 0;
};

WalkTally& walkTally() {
  static WalkTally tally;
  return tally;
}

class WalkTallyReport : public ::testing::Environment {
  void TearDown() override {
    if (!longWalk()) return;
    const WalkTally& tally = walkTally();
    std::cout << "Long walks: " << tally.seeds << " seeds, " << tally.steps << " steps, " << tally.failed
              << " failed walks, " << tally.cutShort << " walks cut short\n";
  }
};

[[maybe_unused]] ::testing::Environment* const kWalkTallyReport =
    ::testing::AddGlobalTestEnvironment(new WalkTallyReport);

// The road tool with "Process" boxes that may stand inside each other and show a "Name" their
// form edits, "Flow" lines between them, "Note" lines from a box onto a Flow, Cut and Copy in the
// menus of a box and of a selection, and Paste in that of the empty place.
main_test_kit::ToolTable walkedProjectTool() {
  main_test_kit::ToolTable table = nestingNoteRoadTool();
  table.popUps = {{"Process", "Cut", "cut"}, {"Process", "Copy", "copy"}};
  table.diagramMenus = {{"projectDiagram", "RClickCollection", "Cut", "cut"},
                        {"projectDiagram", "RClickCollection", "Copy", "copy"},
                        {"projectDiagram", "RClickEmpty", "Paste", "paste"}};
  return table;
}

enum class WalkKind {
  NewBox, NewInnerBox, NewLine, LineOnLine, ChangeOfParent, LineEndMove, Delete, Cut, Copy, Paste,
  Save, Reopen, ReopenProject, Rename, Undo, Redo, UndoRun, Refresh, Print, SaveAsDefaults,
  EmptyBand, UndoToTheStart, OtherWindow, HeldClassRenamed, NewProjectFromTool,
  // A box drawn, a band that selects nothing and Delete, while the box drawn is the active one.
  DrawnThenBandDeleted, DrawnAndActive, BandDeleted,
  // An attribute of a class or of one of its superclasses added, renamed, given another type or
  // deleted in the other's dialog or its own.
  SuperclassAttribute,
};

// How often the walk draws each kind of step: building comes more often than taking apart, so
// that the diagram grows.
constexpr std::pair<WalkKind, int> kWalkWeights[] = {
    {WalkKind::NewBox, 4},        {WalkKind::NewInnerBox, 2},   {WalkKind::NewLine, 3},
    {WalkKind::LineOnLine, 2},    {WalkKind::ChangeOfParent, 2}, {WalkKind::LineEndMove, 2},
    {WalkKind::Delete, 2},        {WalkKind::Cut, 2},           {WalkKind::Copy, 3},
    {WalkKind::Paste, 2},         {WalkKind::Save, 1},          {WalkKind::Reopen, 1},
    {WalkKind::ReopenProject, 1}, {WalkKind::Rename, 2},        {WalkKind::Undo, 3},
    {WalkKind::Redo, 2},          {WalkKind::UndoRun, 1},       {WalkKind::Refresh, 1},
    {WalkKind::Print, 1},         {WalkKind::SaveAsDefaults, 1}, {WalkKind::EmptyBand, 2},
    {WalkKind::UndoToTheStart, 1}, {WalkKind::OtherWindow, 0},  {WalkKind::HeldClassRenamed, 0},
    {WalkKind::NewProjectFromTool, 0}, {WalkKind::DrawnThenBandDeleted, 1}, {WalkKind::DrawnAndActive, 0},
    {WalkKind::BandDeleted, 0},   {WalkKind::SuperclassAttribute, 0},
};

// What a step does to the history: an edit adds a step, an Undo or a Redo goes over one, the
// project opened again starts a new history, a step the program refuses with a message leaves
// it as it was.
enum class WalkEffect { Edit, Nothing, Undo, Redo, NewHistory, Refused };

struct WalkMove {
  std::string name;
  WalkEffect effect;
  std::function<void()> act;
  // An edit whose Undo and Redo the walk takes later, not right after it, so that what the edit
  // left active stays so for the next step.
  bool undoneLater = false;
};

class OneHistoryWalk : public WalkRoadTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  // The window with the diagram the walk starts on; false when it did not open.
  virtual bool start() = 0;
  // The window of the walk's diagram in the project just opened again; null when it did not open.
  virtual TMyMDIForm* reopenedWindow() = 0;
  // The diagram's own way of doing a kind of step with targets the walk draws; none when the
  // diagram offers nothing for it now.
  virtual std::optional<WalkMove> moveOf(WalkKind kind) = 0;
  // The act takes the boxes of the elements out of the diagram, the messages they owe answered.
  virtual void takingOut(const std::vector<int32_t>& elements, const std::function<void()>& act) { act(); }
  // What the diagram's own rules find wrong in what it holds.
  virtual DiagramTexts ruleBreaches() { return {}; }
  // The boxes whose boxes hold others, which a rubber band takes with what they hold.
  virtual std::vector<int32_t> containers() = 0;
  // How often the diagram draws a kind of step, where it differs from the usual.
  virtual int weightOf(WalkKind, int usual) const { return usual; }
  // The boxes whose pop-up menus offer Cut and Copy.
  virtual std::vector<int32_t> cutAndCopyBoxes() = 0;
  // The beginnings of the messages with which the diagram may refuse a line's end moved: which
  // end the control's handle moves where the ends lie close is its own.
  virtual std::vector<std::string> lineEndRefusals() const { return {}; }
  // The act takes out the active box, if any, or nothing; the messages its classes owe answered.
  virtual void takingOutTheActiveBox(const std::function<void()>& act) { act(); }

  void walk() {
    ASSERT_TRUE(start());
    enlarge(window);
    random.seed(GetParam());
    int total = 0;
    for (const auto& [kind, weight] : kWalkWeights) total += weightOf(kind, weight);
    int taken = 0;
    bool cutShort = false;
    while (taken < walkSteps() && !HasFailure() && !cutShort) {
      cutShort = !takeKind(planned.empty() ? drawnKind(total) : takePlanned(), taken);
    }
    // The walk ends going back over every step it kept to its first one, then forth to its last.
    const auto takeThePlanned = [&] {
      while (!planned.empty() && !HasFailure() && !cutShort) cutShort = !takeKind(takePlanned(), taken);
    };
    takeThePlanned();
    planBackToTheStartAndForth();
    takeThePlanned();
    if (longWalk()) {
      ++walkTally().seeds;
      walkTally().steps += taken;
      walkTally().failed += HasFailure() ? 1 : 0;
      walkTally().cutShort += cutShort ? 1 : 0;
    }
  }

  // A step of the kind taken, or the steps it stands for planned; false when the diagram reached
  // out of the window's sight, where the walk ends.
  bool takeKind(WalkKind kind, int& taken) {
    if (kind == WalkKind::UndoRun || kind == WalkKind::UndoToTheStart) {
      kind == WalkKind::UndoRun ? planUndoRun() : planUndoToTheStart();
      return true;
    }
    if (kind == WalkKind::DrawnThenBandDeleted) {
      planned.insert(planned.end(), {WalkKind::DrawnAndActive, WalkKind::BandDeleted});
      return true;
    }
    scrollToTheCorner();
    if (!showsTheCorner()) return false;
    std::optional<WalkMove> move = commonMove(kind);
    if (!move) return true;
    steps.push_back(std::to_string(++taken) + ". " + move->name);
    SCOPED_TRACE(walkedSoFar());
    take(*move);
    return true;
  }

  // The seed and the steps so far, as a failure shows them.
  std::string walkedSoFar() const {
    std::string text = "seed " + std::to_string(GetParam()) + ", steps:";
    for (const std::string& step : steps) text += "\n    " + step;
    return text;
  }

  uint32_t draw(uint32_t below) { return static_cast<uint32_t>(random() % below); }

  template <typename T>
  std::optional<T> anyOf(const std::vector<T>& items) {
    if (items.empty()) return std::nullopt;
    return items[draw(static_cast<uint32_t>(items.size()))];
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (size_t index = items.size(); index > 1; --index) std::swap(items[index - 1], items[draw(index)]);
  }

  // Several Undos, then several Redos, with saves and the window opened again between them.
  void planUndoRun() {
    const uint32_t undos = 2 + draw(4);
    const uint32_t redos = 1 + draw(undos);
    const auto withSomethingBetween = [this](WalkKind kind) {
      planned.push_back(kind);
      const uint32_t between = draw(6);
      if (between == 0) planned.push_back(WalkKind::Save);
      if (between == 1) planned.push_back(WalkKind::Reopen);
    };
    for (uint32_t undo = 0; undo < undos; ++undo) withSomethingBetween(WalkKind::Undo);
    for (uint32_t redo = 0; redo < redos; ++redo) withSomethingBetween(WalkKind::Redo);
  }

  // Undos back to the walk's first step, the window closed and opened again, then Redos, some
  // or all of them, with the window opened again between them now and then.
  void planUndoToTheStart() {
    if (draw(2) == 0) planned.push_back(WalkKind::Reopen);
    planned.insert(planned.end(), undoable.size(), WalkKind::Undo);
    planned.push_back(WalkKind::Reopen);
    const uint32_t redos = 1 + draw(static_cast<uint32_t>(undoable.size()) + 1);
    for (uint32_t redo = 0; redo < redos; ++redo) {
      planned.push_back(WalkKind::Redo);
      if (draw(6) == 0) planned.push_back(WalkKind::Reopen);
    }
  }

  // Undos over every step the walk kept, the window closed and opened again among them, then as
  // many Redos.
  void planBackToTheStartAndForth() {
    const size_t kept = undoable.size();
    const size_t reopenAfter = draw(static_cast<uint32_t>(kept) + 1);
    for (size_t undo = 0; undo < kept; ++undo) {
      if (undo == reopenAfter) planned.push_back(WalkKind::Reopen);
      planned.push_back(WalkKind::Undo);
    }
    planned.insert(planned.end(), kept, WalkKind::Redo);
  }

  WalkKind takePlanned() {
    const WalkKind kind = planned.front();
    planned.pop_front();
    return kind;
  }

  // Whether a press at the place may take another box than the element's: the control's boxes
  // take the points about their edges too.
  bool nearAnotherBoxsEdge(QPoint place, int32_t element) const {
    for (const int32_t box : boxes(window)) {
      if (window->Control().GESymbolGetExtId(box) == element) continue;
      const BoxPlace at = placeOf(window, box);
      const QRect rect(at.x, at.y, at.width, at.height);
      if (rect.adjusted(-5, -5, 5, 5).contains(place) && !rect.adjusted(5, 5, -5, -5).contains(place)) return true;
    }
    return false;
  }

  // A place on the box that no box within it and no line covers.
  std::optional<QPoint> pointOn(int32_t element) {
    const std::optional<BoxPlace> place = placeOfElement(element);
    if (!place) return std::nullopt;
    std::vector<QPoint> candidates;
    for (int column = 1; column < 8; ++column) {
      for (int row = 1; row < 6; ++row) {
        candidates.emplace_back(place->x + place->width * column / 8, place->y + place->height * row / 6);
      }
    }
    shuffle(candidates);
    const QRect shown = shownPart();
    for (const QPoint candidate : candidates) {
      if (shown.contains(candidate) && elementAt(window, candidate) == element && !nearALine(candidate, 10) &&
          !nearAnotherBoxsEdge(candidate, element)) {
        return candidate;
      }
    }
    return std::nullopt;
  }

  // An empty place of a coarse grid, room for a box about it.
  std::optional<QPoint> freeSlot() {
    std::vector<QPoint> places;
    for (int x = 90; x < 1100; x += 160) {
      for (int y = 70; y < 1000; y += 110) places.emplace_back(x, y);
    }
    shuffle(places);
    const QRect shown = shownPart();
    for (const QPoint slot : places) {
      const QRect room(slot - QPoint(80, 40), QSize(160, 80));
      bool free = shown.contains(slot) && !nearALine(slot, 40);
      for (const int32_t box : boxes(window)) {
        const BoxPlace at = placeOf(window, box);
        free = free && !room.intersects(QRect(at.x, at.y, at.width, at.height));
      }
      if (free) return slot;
    }
    return std::nullopt;
  }

  std::string at(QPoint place) const {
    return "(" + std::to_string(place.x()) + "," + std::to_string(place.y()) + ")";
  }
  std::string listed(const std::vector<int32_t>& elements) const {
    std::string text;
    for (const int32_t element : elements) {
      text += (text.empty() ? "" : ", ") + std::to_string(element) + " (" + walkedTypeOf(element) + ")";
    }
    return text;
  }

  // A box drawn with the palette button at the place, inside the box there when there is one.
  void drawInto(const char* button, QPoint place) {
    paletteButton(window, button)->click();
    drag(window, place, place);
  }

  std::optional<WalkMove> newBoxMove(const char* button) {
    const std::optional<QPoint> slot = freeSlot();
    if (!slot) return std::nullopt;
    return WalkMove{std::string("a new ") + button + " at " + at(*slot), WalkEffect::Edit,
                    [this, button, slot] { drawInto(button, *slot); }};
  }
  std::optional<WalkMove> newInnerBoxMove(const char* button, const std::vector<int32_t>& containers) {
    const std::optional<int32_t> container = anyOf(containers);
    const std::optional<QPoint> place = container ? pointOn(*container) : std::nullopt;
    if (!place) return std::nullopt;
    return WalkMove{std::string("a new ") + button + " in " + std::to_string(*container) + " at " + at(*place),
                    WalkEffect::Edit, [this, button, place] { drawInto(button, *place); }};
  }
  // Why the tool refuses a line between the elements, as its message says; none when it takes it.
  using LineRefusal = std::function<std::optional<std::string>(int32_t from, int32_t to)>;

  std::optional<WalkMove> newLineMove(const char* button, const std::vector<int32_t>& ends,
                                      const std::function<void(QDialog&)>& form = {},
                                      const LineRefusal& refusalOf = {}) {
    const std::optional<int32_t> from = anyOf(ends), to = anyOf(ends);
    if (!from || !to || *from == *to) return std::nullopt;
    const std::optional<QPoint> start = pointOn(*from), end = pointOn(*to);
    if (!start || !end) return std::nullopt;
    const std::optional<std::string> refusal = refusalOf ? refusalOf(*from, *to) : std::nullopt;
    return WalkMove{std::string("a new ") + button + " from " + std::to_string(*from) + " at " + at(*start) + " to " +
                        std::to_string(*to) + " at " + at(*end) + (refusal ? " (refused)" : ""),
                    refusal ? WalkEffect::Refused : WalkEffect::Edit, [this, button, start, end, form, refusal] {
                      if (form) platform::setModalHook(form);
                      answering(refusal, [&] { drawLine(window, button, *start, *end); });
                      platform::setModalHook({});
                    }};
  }

  // The act may meet a refusal whose message starts with one of the texts, which the user
  // answers; the step then counts as refused.
  void refusedMaybe(const std::vector<std::string>& starts, const std::function<void()>& act) {
    if (starts.empty()) return act();
    platform::testing::RecordingUi& ui = platform::testing::testUi();
    ui.answerMessage(platform::ButtonOk);
    act();
    EXPECT_LE(ui.messages().size(), 1u);
    if (!ui.messages().empty()) {
      refusalShown = platform::toUtf8(ui.messages().front().text);
      EXPECT_TRUE(std::any_of(starts.begin(), starts.end(),
                              [&](const std::string& start) { return refusalShown->rfind(start, 0) == 0; }))
          << *refusalShown;
    }
    ui.clear();
  }

  // The act shows the message of the refusal, when there is one, and the user answers it.
  static void answering(const std::optional<std::string>& refusal, const std::function<void()>& act) {
    if (!refusal) {
      act();
      return;
    }
    platform::testing::testUi().answerMessage(platform::ButtonOk, platform::fromUtf8(*refusal));
    act();
    EXPECT_EQ(platform::testing::testUi().pendingAnswers(), 0u);
    const auto& shown = platform::testing::testUi().messages();
    EXPECT_EQ(shown.size(), 1u);
    if (!shown.empty()) {
      EXPECT_EQ(platform::toUtf8(shown.front().text), *refusal);
    }
    platform::testing::testUi().clear();
  }
  std::optional<WalkMove> lineOnLineMove(const char* button, const std::vector<int32_t>& starts,
                                         const std::vector<int32_t>& lines) {
    const std::optional<int32_t> from = anyOf(starts), onto = anyOf(lines);
    const std::optional<QPoint> start = from ? pointOn(*from) : std::nullopt;
    if (!start || !onto) return std::nullopt;
    const QPoint end = pointAlong(pointsOf(window, *onto), 0.3 + 0.1 * draw(5));
    if (!shownPart().contains(end)) return std::nullopt;
    return WalkMove{std::string("a new ") + button + " from " + std::to_string(*from) + " at " + at(*start) +
                        " onto the line " +
                        std::to_string(*onto) + " at " + at(end),
                    WalkEffect::Edit, [this, button, start, end] { drawLine(window, button, *start, end); }};
  }
  // The box dragged onto another box, or out to an empty place when there is no other.
  std::optional<WalkMove> changeOfParentMove(const std::vector<int32_t>& moved, const std::vector<int32_t>& targets,
                                             bool toEmptyPlaces) {
    const std::optional<int32_t> box = anyOf(moved), target = anyOf(targets);
    const std::optional<QPoint> from = box ? pointOn(*box) : std::nullopt;
    if (!from) return std::nullopt;
    // The box lands where the window shows it whole.
    const auto landsInSight = [&](QPoint to) { return shownPart().contains(rectOfElement(*box)->translated(to - *from)); };
    if (toEmptyPlaces && (!target || draw(3) == 0)) {
      const std::optional<QPoint> slot = freeSlot();
      if (!slot || !landsInSight(*slot)) return std::nullopt;
      return WalkMove{"the box " + std::to_string(*box) + " dragged out to " + at(*slot), WalkEffect::Edit,
                      [this, from, slot] {
                        leaveSelection();
                        drag(window, *from, *slot);
                      }};
    }
    const std::optional<QPoint> to = target && *target != *box ? pointOn(*target) : std::nullopt;
    if (!to || !landsInSight(*to)) return std::nullopt;
    return WalkMove{"the box " + std::to_string(*box) + " dragged into " + std::to_string(*target) + " at " + at(*to),
                    WalkEffect::Edit, [this, from, to] {
                      leaveSelection();
                      drag(window, *from, *to);
                    }};
  }
  std::optional<WalkMove> lineEndMove(const std::vector<int32_t>& lines, const std::vector<int32_t>& targets) {
    const std::optional<int32_t> line = anyOf(lines), target = anyOf(targets);
    const std::optional<QPoint> to = target ? pointOn(*target) : std::nullopt;
    if (!line || !to) return std::nullopt;
    const bool start = draw(2) == 0;
    return WalkMove{std::string("the ") + (start ? "start" : "end") + " of the line " + std::to_string(*line) +
                        " dragged onto " + std::to_string(*target) + " at " + at(*to),
                    WalkEffect::Edit, [this, line, start, to] {
                      leaveSelection();
                      const std::vector<GPoint> points = pointsOf(window, *line);
                      ASSERT_GE(points.size(), 2u);
                      // Selected where its route runs, clear of the ends that lines drawn onto
                      // it have, and then its end's handle dragged.
                      click(window, pointAlong(points, 0.2), Qt::LeftButton);
                      const GPoint& end = start ? points.front() : points.back();
                      refusedMaybe(lineEndRefusals(), [&] { drag(window, {end.x, end.y}, *to); });
                    }};
  }

  // A symbol clicked and deleted, with the messages its classes owe answered.
  std::optional<WalkMove> clickedDeleteMove() {
    std::vector<int32_t> elements = boxElements();
    for (const int32_t edge : edgesHeldIn(window)) elements.push_back(edge);
    const std::optional<int32_t> element = anyOf(elements);
    if (!element) return std::nullopt;
    if (lineOf(window, *element) != 0) {
      return WalkMove{"the line " + std::to_string(*element) + " deleted", WalkEffect::Edit,
                      [this, element] {
                        leaveSelection();
                        deleteLine(window, *element);
                      }};
    }
    const std::optional<QPoint> place = pointOn(*element);
    if (!place) return std::nullopt;
    return WalkMove{"the box " + std::to_string(*element) + " deleted at " + at(*place), WalkEffect::Edit,
                    [this, element, place] {
                      leaveSelection();
                      takingOut({*element}, [&] {
                        click(window, *place, Qt::LeftButton);
                        pressKey(window, Qt::Key_Delete);
                      });
                    }};
  }

  // What a rubber band selects: the boxes wholly within it, from an empty place to the other
  // corner.
  struct Band {
    QRect around;
    std::vector<int32_t> within;
  };

  // A band about one box with what it holds, or about several boxes; none when its corner is
  // not an empty place.
  std::optional<Band> drawnBand() {
    std::vector<int32_t> chosen;
    const std::vector<int32_t> holders = containers();
    if (!holders.empty() && draw(2) == 0) {
      chosen.push_back(*anyOf(holders));
    } else {
      std::vector<int32_t> outer = outerBoxElements();
      shuffle(outer);
      outer.resize(std::min<size_t>(outer.size(), 2 + draw(2)));
      chosen = outer;
    }
    if (chosen.empty()) return std::nullopt;
    QRect around;
    for (const int32_t element : chosen) around = around.united(*rectOfElement(element));
    around.adjust(-12, -12, 12, 12);
    if (!shownPart().contains(around) || !clearOfBoxes(around.topLeft()) || nearALine(around.topLeft(), 20)) {
      return std::nullopt;
    }
    // The control takes every box that lies wholly within the band, whether the box that holds
    // it lies within too or not; a band whose edge runs along a box's edge is not drawn.
    Band band{around, {}};
    host::EditorControl& control = window->Control();
    const QRect inner = around.adjusted(3, 3, -3, -3), outer = around.adjusted(-3, -3, 3, 3);
    for (const int32_t box : boxes(window)) {
      const BoxPlace place = placeOf(window, box);
      const QRect rect(place.x, place.y, place.width, place.height);
      if (outer.contains(rect) && !inner.contains(rect)) return std::nullopt;
      if (inner.contains(rect)) band.within.push_back(control.GESymbolGetExtId(box));
    }
    std::sort(band.within.begin(), band.within.end());
    // One box alone is no selection of several: its own menu shows, not the selection's.
    if (band.within.size() < 2) return std::nullopt;
    return band;
  }

  // Delete, Cut or Copy of what a rubber band selects: the Delete key, or the selection's pop-up
  // item chosen on one of its boxes. Delete takes the boxes out; Cut takes them all or, where
  // the tool's item names no procedure, none.
  std::optional<WalkMove> bandMove(const char* item, WalkEffect effect) {
    const std::optional<Band> band = drawnBand();
    if (!band) return std::nullopt;
    const std::optional<int32_t> clicked = anyOf(band->within);
    const std::optional<QPoint> on = clicked ? pointOn(*clicked) : std::nullopt;
    if (!on) return std::nullopt;
    const std::string what = item;
    return WalkMove{what + " of " + listed(band->within) + " within the band " + at(band->around.topLeft()) + "-" +
                        at(band->around.bottomRight()),
                    effect, [this, band, on, what] {
                      if (what == "Delete") {
                        takingOut(band->within, [&] {
                          drag(window, band->around.topLeft(), band->around.bottomRight());
                          pressKey(window, Qt::Key_Delete);
                        });
                      } else {
                        drag(window, band->around.topLeft(), band->around.bottomRight());
                        click(window, *on, Qt::RightButton);
                        choosePopUpItem(window, what);
                      }
                      if (what == "Copy") return;
                      size_t left = 0;
                      const std::vector<int32_t> shown = boxElements();
                      for (const int32_t element : band->within) {
                        left += std::count(shown.begin(), shown.end(), element);
                      }
                      EXPECT_TRUE(left == 0 || (what == "Cut" && left == band->within.size()))
                          << what << " left " << left << " of the boxes within the band";
                    }};
  }

  // A band from an empty place that holds no box and no line whole, so that it selects nothing:
  // anywhere, or from above and left of a box to a place on it; none when the drawn corners give
  // no such band.
  std::optional<QRect> emptyBand() {
    const QRect shown = shownPart();
    if (shown.width() < 100 || shown.height() < 100) return std::nullopt;
    const std::optional<int32_t> onto = draw(2) == 0 ? anyOf(boxElements()) : std::nullopt;
    const std::optional<QPoint> inside = onto ? pointOn(*onto) : std::nullopt;
    const auto drawn = [this](uint32_t below) { return static_cast<int>(draw(below)); };
    const QPoint corner = onto ? rectOfElement(*onto)->topLeft() - QPoint(10 + drawn(50), 10 + drawn(50))
                               : QPoint(shown.left() + 10 + drawn(static_cast<uint32_t>(shown.width() - 60)),
                                        shown.top() + 10 + drawn(static_cast<uint32_t>(shown.height() - 60)));
    if (onto && !inside) return std::nullopt;
    const QRect around(corner, inside ? *inside : corner + QPoint(40 + drawn(400), 40 + drawn(300)));
    if (!shown.contains(around) || !clearOfBoxes(corner) || nearALine(corner, 20)) return std::nullopt;
    const QRect outer = around.adjusted(-3, -3, 3, 3);
    for (const int32_t box : boxes(window)) {
      const BoxPlace place = placeOf(window, box);
      if (outer.contains(QRect(place.x, place.y, place.width, place.height))) return std::nullopt;
    }
    for (const int32_t edge : edgesHeldIn(window)) {
      const std::vector<GPoint> points = pointsOf(window, edge);
      if (std::all_of(points.begin(), points.end(), [&](const GPoint& p) { return outer.contains(p.x, p.y); })) {
        return std::nullopt;
      }
    }
    return around;
  }

  // A band that selects nothing and Delete, which takes the active box or nothing: a box clicked
  // before the band, when the walk draws one to click, or the box the step before left active.
  std::optional<WalkMove> emptyBandDeleteMove(bool mayClick) {
    const std::optional<QRect> band = emptyBand();
    if (!band) return std::nullopt;
    const std::optional<int32_t> active = mayClick && draw(2) == 0 ? anyOf(boxElements()) : std::nullopt;
    const std::optional<QPoint> click = active ? pointOn(*active) : std::nullopt;
    const std::string clicked = click ? " the box " + std::to_string(*active) + " clicked at " + at(*click) + "," : "";
    return WalkMove{"Delete after" + clicked + " a band that selects nothing " + at(band->topLeft()) + "-" +
                        at(band->bottomRight()),
                    WalkEffect::Edit, [this, band, click] {
                      takingOutTheActiveBox([&] {
                        if (click) RoadTest::click(window, *click, Qt::LeftButton);
                        drag(window, band->topLeft(), band->bottomRight());
                        EXPECT_EQ(window->Control().GEDiagramGetSelectedCount(window->EditorDiagram, 0), 0)
                            << "the band selects";
                        pressKey(window, Qt::Key_Delete);
                      });
                    }};
  }

  // A band that selects nothing, then Delete, or Cut or Copy from the pop-up menu of a box: Delete
  // takes the active box (one clicked before the band, say) or nothing, Cut and Copy take the box
  // clicked.
  std::optional<WalkMove> emptyBandMove() {
    const std::optional<QRect> band = emptyBand();
    if (!band) return std::nullopt;
    const std::string where =
        " after a band that selects nothing " + at(band->topLeft()) + "-" + at(band->bottomRight());
    const auto bandDrawn = [this, band] {
      drag(window, band->topLeft(), band->bottomRight());
      EXPECT_EQ(window->Control().GEDiagramGetSelectedCount(window->EditorDiagram, 0), 0) << "the band selects";
    };
    const uint32_t which = draw(3);
    if (which == 0) return emptyBandDeleteMove(true);
    return popUpMove(which == 1 ? "Cut" : "Copy", which == 1 ? WalkEffect::Edit : WalkEffect::Nothing,
                     cutAndCopyBoxes(), bandDrawn, where);
  }

  // The box selected and taken by the item of its pop-up menu, the messages of its classes
  // answered; before the click, what the walk does first, told after the box.
  std::optional<WalkMove> popUpMove(const char* item, WalkEffect effect, const std::vector<int32_t>& choices,
                                    const std::function<void()>& first = {}, const std::string& told = {}) {
    const std::optional<int32_t> element = anyOf(choices);
    const std::optional<QPoint> place = element ? pointOn(*element) : std::nullopt;
    if (!place) return std::nullopt;
    return WalkMove{std::string(item) + " of the box " + std::to_string(*element) + " at " + at(*place) + told, effect,
                    [this, item, element, place, effect, first] {
                      const auto act = [&] {
                        if (first) {
                          first();
                        } else {
                          leaveSelection();
                          click(window, *place, Qt::LeftButton);
                        }
                        click(window, *place, Qt::RightButton);
                        choosePopUpItem(window, item);
                      };
                      if (effect == WalkEffect::Edit) {
                        takingOut({*element}, act);
                      } else {
                        act();
                      }
                    }};
  }

  std::optional<WalkMove> pasteMove() {
    const std::optional<QPoint> slot = freeSlot();
    if (!slot) return std::nullopt;
    return WalkMove{"Paste at " + at(*slot), WalkEffect::Edit, [this, slot] {
                      emptySelection(*slot);
                      paste(window, *slot);
                    }};
  }
  // A box clicked and then the empty place, as a user leaves a selection before pasting.
  void emptySelection(QPoint emptyPlace) {
    const std::vector<int32_t> shown = boxElements();
    const std::optional<QPoint> onBox = shown.empty() ? std::nullopt : pointOn(shown.front());
    if (onBox) click(window, *onBox, Qt::LeftButton);
    click(window, emptyPlace, Qt::LeftButton);
  }
  std::optional<WalkMove> renameMove(const std::vector<int32_t>& named) {
    const std::optional<int32_t> element = anyOf(named);
    const std::optional<QPoint> place = element ? pointOn(*element) : std::nullopt;
    if (!place) return std::nullopt;
    const std::string name = "Walked" + std::to_string(++names);
    return WalkMove{"the box " + std::to_string(*element) + " named " + name + " in its dialog", WalkEffect::Edit,
                    [this, place, name] { nameClass(window, *place, QString::fromStdString(name)); }};
  }
  std::string nextName(const char* stem) { return stem + std::to_string(++names); }

  // Undo and Redo from the window's Diagram menu or from the main window's tool bar, whose
  // button is enabled whenever the step can be taken, or from the Diagram menu of the other
  // window the walk edits, whose diagram the step need not have changed.
  std::optional<WalkMove> undoOrRedoMove(bool undo) {
    const uint32_t way = draw(other == nullptr ? 2 : 3);
    const bool byToolBar = way == 0;
    const char* what = undo ? "Undo" : "Redo";
    if (way == 2) {
      return WalkMove{std::string(what) + " in the other window", undo ? WalkEffect::Undo : WalkEffect::Redo,
                      [this, undo] { inTheOtherWindow([&] { chooseFromMenu(undo ? "Undo1" : "Redo1"); }); }};
    }
    return WalkMove{std::string(what) + (byToolBar ? " on the tool bar" : ""), undo ? WalkEffect::Undo : WalkEffect::Redo,
                    [this, undo, byToolBar] {
                      if (!byToolBar) return chooseFromMenu(undo ? "Undo1" : "Redo1");
                      host::TGEToolBar* bar = host::EditorToolBar();
                      ASSERT_NE(bar, nullptr);
                      QToolButton* button = undo ? bar->UndoButton : bar->RedoButton;
                      ASSERT_TRUE(button->isEnabled()) << "the tool bar's button is grey";
                      button->click();
                      QApplication::sendPostedEvents();
                      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    }};
  }

  std::optional<WalkMove> saveMove() {
    return WalkMove{"Save", WalkEffect::Nothing, [this] {
                      VL_Mavo_SaveAllDiagrams();
                      EXPECT_EQ(SaveRequest(11), 1);
                      EXPECT_EQ(filesBehindTheProject(), DiagramTexts{}) << "the files hold what the project holds";
                      saved = stateNow();
                    }};
  }

  // The project closed as the user closes it and opened again; the walk's diagram shown again.
  std::optional<WalkMove> reopenProjectMove() {
    const ProjectClosing closing = draw(2) == 0 ? ProjectClosing::AfterSave : ProjectClosing::Alone;
    return WalkMove{closing == ProjectClosing::AfterSave ? "the project saved, closed and opened again"
                                                         : "the project closed (saved: Yes) and opened again",
                    WalkEffect::NewHistory, [this, closing] {
                      const WalkedState shown = stateNow();
                      const bool changedSinceSaved = saved && *saved != shown;
                      const bool asked = closeAndOpenAgain(closing);
                      if (closing == ProjectClosing::AfterSave) {
                        EXPECT_FALSE(asked) << "closing right after a save asks to save";
                      } else if (changedSinceSaved) {
                        EXPECT_TRUE(asked) << "closing does not ask to save what changed since the last save";
                      }
                      window = reopenedWindow();
                      ASSERT_NE(window, nullptr);
                      enlarge(window);
                      saved = stateNow();
                    }};
  }

  // Diagram -> Print Diagram to a PDF file: the page settings and the pages taken as they are.
  std::optional<WalkMove> printMove() {
    return WalkMove{"Print Diagram to a PDF file", WalkEffect::Nothing, [this] {
                      const std::filesystem::path pdf = std::filesystem::current_path() / "walk.pdf";
                      std::filesystem::remove(pdf);
                      platform::setModalHook([](QDialog& form) {
                        if (auto* all = form.findChild<QPushButton*>(QStringLiteral("SelectAllBtn"))) all->click();
                        auto* ok = form.findChild<QPushButton*>(QStringLiteral("OKBtn"));
                        ASSERT_NE(ok, nullptr) << form.windowTitle().toStdString();
                        ok->click();
                      });
                      platform::PrintChoice choice;
                      choice.outputFile = platform::fromUtf8(pdf.string());
                      platform::testing::testUi().answerPrint(choice);
                      platform::testing::testUi().answerMessage(platform::ButtonOk, u"walk.pdf");
                      chooseFromMenu("PrintDiagram1");
                      platform::setModalHook({});
                      EXPECT_EQ(platform::testing::testUi().pendingAnswers(), 0u);
                      EXPECT_EQ(platform::testing::testUi().messages().size(), 1u);
                      EXPECT_TRUE(std::filesystem::exists(pdf));
                      platform::testing::testUi().clear();
                    }};
  }

  // The steps every diagram does the same way; the rest are the diagram's own.
  std::optional<WalkMove> commonMove(WalkKind kind) {
    switch (kind) {
      case WalkKind::Save:
        return saveMove();
      case WalkKind::ReopenProject:
        return reopenProjectMove();
      case WalkKind::Refresh:
        return WalkMove{"Refresh Diagram", WalkEffect::Nothing,
                        [this] { chooseFromMenu("RefreshDiagram1"); }};
      case WalkKind::Print:
        return printMove();
      case WalkKind::SaveAsDefaults:
        return WalkMove{"Save As Defaults", WalkEffect::Edit,
                        [this] { chooseFromMenu("SaveAsDefaults1"); }};
      case WalkKind::Undo:
        // The walk never undoes what it did not do.
        if (undoable.empty()) return std::nullopt;
        return undoOrRedoMove(true);
      case WalkKind::Redo:
        if (redoable.empty()) return std::nullopt;
        return undoOrRedoMove(false);
      case WalkKind::Paste:
        return pasteMove();
      case WalkKind::Delete:
        return draw(2) == 0 ? bandMove("Delete", WalkEffect::Edit) : clickedDeleteMove();
      case WalkKind::EmptyBand:
        return emptyBandMove();
      case WalkKind::DrawnAndActive: {
        std::optional<WalkMove> move = moveOf(draw(2) == 0 ? WalkKind::NewBox : WalkKind::NewInnerBox);
        if (move) move->undoneLater = true;
        return move;
      }
      case WalkKind::BandDeleted:
        return emptyBandDeleteMove(false);
      default:
        return moveOf(kind);
    }
  }

  WalkKind drawnKind(int total) {
    int left = static_cast<int>(draw(static_cast<uint32_t>(total)));
    for (const auto& [kind, usual] : kWalkWeights) {
      const int weight = weightOf(kind, usual);
      if (left < weight) return kind;
      left -= weight;
    }
    return WalkKind::Refresh;
  }

  WalkedState stateNow() {
    WalkedState state = walkedStateOf(window, comparesPlaces());
    if (other != nullptr) state.otherWindow = heldInModel(other);
    return state;
  }

  // The act done in the other window the walk edits, as if it were the walk's window: the user
  // brings that window to the front first, and the walk's window after.
  void inTheOtherWindow(const std::function<void()>& act) {
    ASSERT_NE(other, nullptr);
    std::swap(window, other);
    main.area->setActiveSubWindow(window);
    act();
    std::swap(window, other);
    main.area->setActiveSubWindow(window);
    QApplication::sendPostedEvents();
  }

  // The window shows what the model holds, which is the state expected, and the diagram keeps
  // its rules.
  void expectState(const WalkedState& expected, const char* when) {
    const WalkedState held = stateNow();
    EXPECT_TRUE(held == expected) << when << ":" << differencesBetween(expected, held);
    EXPECT_EQ(shownInWindow(window), held.symbols) << when << ": the window shows what the model holds";
    EXPECT_EQ(textsShownInWindow(window), held.texts) << when << ": the window shows the model's texts";
    EXPECT_EQ(ruleBreaches(), DiagramTexts{}) << when;
    if (other != nullptr) {
      EXPECT_EQ(shownInWindow(other), held.otherWindow) << when << ": the other window shows what the model holds";
    }
  }

  void take(const WalkMove& move) {
    const WalkedState before = stateNow();
    const TMyMDIForm* windowBefore = window;
    const int32_t editorStepBefore = window->LastUndoStep;
    const bool couldRedo = CanRedo(window->DiagramId) != 0;
    refusalShown.reset();
    move.act();
    QApplication::sendPostedEvents();
    if (HasFailure()) return;
    const WalkedState after = stateNow();
    EXPECT_TRUE(platform::testing::testUi().messages().empty()) << "a message shown";
    const WalkEffect effect = refusalShown ? WalkEffect::Refused : move.effect;
    if (refusalShown) steps.back() += " (refused: " + *refusalShown + ")";
    switch (effect) {
      case WalkEffect::Refused:
        expectState(before, "refused");
        if (window == windowBefore) {
          EXPECT_EQ(window->LastUndoStep, editorStepBefore) << "the refusal made a step of the window's editor";
        }
        EXPECT_EQ(CanRedo(window->DiagramId) != 0, couldRedo) << "the refusal changed what Redo can take";
        // The refusal made no step of the history: Undo takes back the step before it.
        if (undoable.empty() || CanUndo(window->DiagramId) == 0) break;
        chooseFromMenu("Undo1");
        expectState(undoable.back(), "the step before the refusal undone");
        chooseFromMenu("Redo1");
        expectState(before, "the step before the refusal redone");
        break;
      case WalkEffect::Nothing:
        expectState(before, "a step that changes nothing");
        break;
      case WalkEffect::NewHistory:
        expectState(before, "the project opened again shows what it showed before");
        undoable.clear();
        redoable.clear();
        historyStartsWithTheWalk = true;
        break;
      case WalkEffect::Edit:
        expectState(after, "done");
        // A step the editor made is one of the history too, whatever it changed (a line's route).
        if (after == before && (window != windowBefore || window->LastUndoStep == editorStepBefore)) {
          steps.back() += " (changed nothing)";
          break;
        }
        undoable.push_back(before);
        redoable.clear();
        if (move.undoneLater) break;
        chooseFromMenu("Undo1");
        expectState(before, "undone right after it");
        chooseFromMenu("Redo1");
        expectState(after, "redone right after its undo");
        break;
      case WalkEffect::Undo:
        expectState(undoable.back(), "undone");
        undoable.pop_back();
        redoable.push_back(before);
        break;
      case WalkEffect::Redo:
        expectState(redoable.back(), "redone");
        redoable.pop_back();
        undoable.push_back(before);
        break;
    }
    expectUndoOfferedAsTheWalkKeepsSteps();
  }

  // Undo is offered while a step the walk kept is left to undo, however many steps the window
  // made, and, where the history started with the walk, is grey at its first step.
  void expectUndoOfferedAsTheWalkKeepsSteps() {
    const bool offered = CanUndo(window->DiagramId) != 0;
    if (!undoable.empty()) {
      EXPECT_TRUE(offered) << "Undo is grey with " << undoable.size() << " steps of the walk left to undo";
    } else if (historyStartsWithTheWalk) {
      EXPECT_FALSE(offered) << "Undo is offered at the project's first step";
    }
  }


 private:
  std::mt19937 random;
  std::vector<std::string> steps;
  // The kinds of the steps of a run of Undos and Redos still to take.
  std::deque<WalkKind> planned;
  // The states before the steps that Undo takes back, the last on top; the states after the
  // undone steps that Redo brings again.
  std::vector<WalkedState> undoable, redoable;
  int names = 0;

 protected:
  // What the project's files hold since it was last saved or opened; none before.
  std::optional<WalkedState> saved;
  // Another window of the project the walk edits too; null when it edits one.
  TMyMDIForm* other = nullptr;
  // The message with which the program refused the step just taken, where the step's act may
  // meet a refusal it cannot foresee.
  std::optional<std::string> refusalShown;
  // Whether the history holds no step from before the walk: the project was made for the walk or
  // opened again during it.
  bool historyStartsWithTheWalk = false;
};

class OneHistoryWalkOnAProjectDiagram : public OneHistoryWalk {
 protected:
  bool start() override {
    createProjectFrom(walkedProjectTool());
    window = onlyWindow();
    historyStartsWithTheWalk = true;
    return window != nullptr;
  }

  TMyMDIForm* reopenedWindow() override { return onlyWindow(); }

  std::vector<int32_t> cutAndCopyBoxes() override { return boxElements({"Process"}); }

  std::vector<int32_t> containers() override {
    std::vector<int32_t> found;
    for (const int32_t element : outerBoxElements()) {
      if (!partnersOf(element, "component").empty()) found.push_back(element);
    }
    return found;
  }

  std::optional<WalkMove> moveOf(WalkKind kind) override {
    const std::vector<int32_t> processes = boxElements({"Process"});
    switch (kind) {
      case WalkKind::NewBox: return newBoxMove("Process");
      case WalkKind::NewInnerBox: return newInnerBoxMove("Process", processes);
      case WalkKind::NewLine: return newLineMove("Flow", processes);
      case WalkKind::LineOnLine: return lineOnLineMove("Note", processes, lineElements("Flow"));
      case WalkKind::ChangeOfParent: return changeOfParentMove(processes, processes, true);
      case WalkKind::LineEndMove: return lineEndMove(lineElements("Flow"), processes);
      case WalkKind::Cut: return bandMove("Cut", WalkEffect::Edit);
      case WalkKind::Copy: return bandMove("Copy", WalkEffect::Nothing);
      case WalkKind::Rename: return renameMove(processes);
      case WalkKind::Reopen: return reopenMove();
      default: return std::nullopt;
    }
  }

  std::optional<WalkMove> reopenMove() {
    return WalkMove{"the window closed and opened again", WalkEffect::Nothing, [this] {
                      window = reopened(window);
                      ASSERT_NE(window, nullptr);
                    }};
  }
};

class OneHistoryWalkOnATypeDiagram : public OneHistoryWalk {
 protected:
  bool start() override {
    window = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
    if (window == nullptr) return false;
    enlarge(window);
    drawBox(window, paletteButton(window, "Domain"), kFirstDomainAt);
    drawBox(window, paletteButton(window, "Domain"), kSecondDomainAt);
    other = specificationWindow();
    return other != nullptr;
  }

  TMyMDIForm* reopenedWindow() override {
    TMyMDIForm* project = onlyWindow();
    TMyMDIForm* types = project == nullptr ? nullptr : openPlanType(project);
    if (types != nullptr) other = specificationWindow(types);
    return types;
  }

  // The window of the specification diagram, whose "Diagram Type" box opens the walk's type
  // diagram: the window opened before it, enlarged.
  static TMyMDIForm* specificationWindow(TMyMDIForm* typeDiagram) {
    const std::vector<TMyMDIForm*>& windows = host::EditorWindows();
    const auto shown = std::find(windows.begin(), windows.end(), typeDiagram);
    if (shown == windows.end() || shown == windows.begin()) return nullptr;
    enlarge(*(shown - 1));
    return *(shown - 1);
  }
  TMyMDIForm* specificationWindow() const { return specificationWindow(window); }

  std::vector<int32_t> cutAndCopyBoxes() override { return boxElements({draw(2) == 0 ? "class" : "box"}); }

  // A supertype line's end moved may make a type its own supertype, or a cycle.
  std::vector<std::string> lineEndRefusals() const override { return {"The type \"", "Class \""}; }

  // Delete with nothing selected takes the active box or nothing: each class that goes may say
  // that classes stay.
  void takingOutTheActiveBox(const std::function<void()>& act) override {
    platform::testing::RecordingUi& ui = platform::testing::testUi();
    const size_t classes = boxElements({"class"}).size();
    for (size_t answer = 0; answer < classes; ++answer) ui.answerMessage(platform::ButtonOk, kClassesStay);
    act();
    EXPECT_LE(ui.messages().size(), classes);
    ui.clear();
  }

  std::vector<int32_t> containers() override { return boxElements({"domain"}); }

  DiagramTexts ruleBreaches() override {
    DiagramTexts breaches = typeLinkRuleBreaches(window);
    for (std::string& breach : classBoxAttributeBreaches(window)) breaches.push_back(std::move(breach));
    return breaches;
  }

  // Classes are named often, so that lines between them make metamodel links, and their
  // attribute tables are edited often.
  int weightOf(WalkKind kind, int usual) const override {
    switch (kind) {
      case WalkKind::Rename: return 7;
      case WalkKind::OtherWindow: return 2;
      case WalkKind::HeldClassRenamed: return 1;
      case WalkKind::NewProjectFromTool: return 1;
      case WalkKind::SuperclassAttribute: return 4;
      default: return usual;
    }
  }

  // The classes of the boxes that a line between classes stands for a link of: those named.
  std::vector<int32_t> namedClasses() const {
    std::vector<int32_t> named;
    for (const int32_t element : boxElements({"class"})) {
      if (metamodelClassOf(element) != 0) named.push_back(element);
    }
    return named;
  }

  std::optional<WalkMove> moveOf(WalkKind kind) override {
    const std::vector<int32_t> typeBoxes = boxElements({"box"});
    const std::vector<int32_t> domains = boxElements({"domain"});
    const std::vector<int32_t> classes = boxElements({"class"});
    const bool ofClasses = draw(2) == 0;
    switch (kind) {
      case WalkKind::NewBox: return newBoxMove("Box");
      case WalkKind::NewInnerBox: return newInnerBoxMove("Domain Class", domains);
      case WalkKind::NewLine: return ofClasses ? newClassLineMove(namedClasses()) : newTypeLineMove(typeBoxes);
      case WalkKind::LineOnLine: return lineOnLineMove("Line", typeBoxes, lineElements("line"));
      case WalkKind::ChangeOfParent: return changeOfParentMove(classes, domains, true);
      case WalkKind::LineEndMove: return lineEndMove(lineElements("line"), typeBoxes);
      case WalkKind::Cut:
        return draw(2) == 0 ? bandMove("Cut", WalkEffect::Edit)
                            : popUpMove("Cut", WalkEffect::Edit, ofClasses ? classes : typeBoxes);
      case WalkKind::Copy:
        return draw(2) == 0 ? bandMove("Copy", WalkEffect::Nothing)
                            : popUpMove("Copy", WalkEffect::Nothing, ofClasses ? classes : typeBoxes);
      case WalkKind::Rename: return leavingTheSelection(classDialogMove(classes));
      case WalkKind::OtherWindow: return otherWindowMove();
      case WalkKind::HeldClassRenamed: return heldClassRenamedMove();
      case WalkKind::NewProjectFromTool: return newProjectFromToolMove();
      case WalkKind::SuperclassAttribute: return leavingTheSelection(superclassAttributeMove());
      case WalkKind::Reopen:
        return WalkMove{"the window closed and opened again", WalkEffect::Nothing, [this] {
                          window = closeAndReopenPlanType(window);
                          ASSERT_NE(window, nullptr);
                          enlarge(window);
                        }};
      default: return std::nullopt;
    }
  }

  // Lines between classes: an association or a composition with roles typed into its form, or
  // a superclass.
  std::optional<WalkMove> newClassLineMove(const std::vector<int32_t>& classes) {
    const uint32_t which = draw(3);
    if (which == 2) return newLineMove("Domain SubclassOf", classes, {}, superclassRefusal);
    const std::string first = nextName("role"), second = nextName("role");
    const auto typeRoles = [first, second](QDialog& form) {
      const QList<QLineEdit*> roles = form.findChildren<QLineEdit*>();
      if (roles.size() == 2) {
        typeInto(roles[0], QString::fromStdString(first));
        typeInto(roles[1], QString::fromStdString(second));
      }
      clickButton(form, "Close");
    };
    return newLineMove(which == 0 ? "Domain Association" : "Domain Composition", classes, typeRoles);
  }

  // What the user does in the "Class" form of a class: names the class (or names it anew), or
  // in the attribute table of a named class adds an attribute, deletes the first, renames or
  // retypes one, or gives a row the name of another, which the program refuses.
  std::optional<WalkMove> classDialogMove(const std::vector<int32_t>& classes) {
    const uint32_t which = draw(8);
    if (which < 2) return renameMove(classes);
    const std::optional<int32_t> element = anyOf(namedClasses());
    const std::optional<QPoint> place = element ? pointOn(*element) : std::nullopt;
    if (!place) return std::nullopt;
    const std::string box = " of the class " + std::to_string(*element) + " in its dialog";
    if (which == 3) {
      return WalkMove{"the first attribute" + box + " deleted", WalkEffect::Edit,
                      [this, place] { deleteFirstClassAttribute(window, *place); }};
    }
    static const char* const kTypes[] = {"String", "Integer", "Boolean"};
    const std::string type = kTypes[draw(3)];
    if (which == 2) return attributeAddedMove(*place, nextName("attribute"), type, box, std::nullopt);
    const std::vector<ShownAttribute> attributes = attributesShownBy(*element);
    const std::optional<ShownAttribute> attribute = anyOf(attributes);
    if (!attribute) return std::nullopt;
    const std::string className = quotedTypeName(metamodelClassOf(*element));
    const std::string quoted = "\"" + attribute->name + "\"";
    if (which == 6) {
      return attributeAddedMove(*place, attribute->name, type, box,
                                "Class " + className + " has an attribute " + quoted + " already.");
    }
    if (which == 5) {
      if (type == attribute->type) return std::nullopt;
      return WalkMove{"the attribute " + attribute->name + box + " given the type " + type, WalkEffect::Edit,
                      [this, place, attribute, type] {
                        // Another class that declares the attribute too keeps its type.
                        const std::string kept =
                            "Attribute \"" + attribute->name + "\" keeps the type " + attribute->type + ": class ";
                        refusedMaybe({kept}, [&] {
                          retypeClassAttribute(window, *place, QString::fromStdString(attribute->name),
                                               QString::fromStdString(type));
                        });
                      }};
    }
    const std::optional<ShownAttribute> another = which == 7 ? anyOf(attributes) : std::nullopt;
    if (which == 7 && (!another || another->name == attribute->name)) return std::nullopt;
    const std::string name = another ? another->name : nextName("attribute");
    const std::optional<std::string> refusal =
        another ? std::optional<std::string>("The attribute " + quoted + " keeps its name: class " + className +
                                             " has an attribute \"" + name + "\" already.")
                : std::nullopt;
    return WalkMove{"the attribute " + attribute->name + box + " renamed " + name,
                    refusal ? WalkEffect::Refused : WalkEffect::Edit, [this, place, attribute, name, refusal] {
                      answering(refusal, [&] {
                        renameClassAttribute(window, *place, QString::fromStdString(attribute->name),
                                             QString::fromStdString(name));
                      });
                    }};
  }

  // A row added to the attribute table with the name and the type; refused with the message when
  // there is one.
  std::optional<WalkMove> attributeAddedMove(QPoint place, const std::string& name, const std::string& type,
                                             const std::string& box, const std::optional<std::string>& refusal) {
    return WalkMove{"the attribute " + name + ":" + type + " added" + box + (refusal ? " (refused)" : ""),
                    refusal ? WalkEffect::Refused : WalkEffect::Edit, [this, place, name, type, refusal] {
                      answering(refusal, [&] {
                        addClassAttribute(window, place, QString::fromStdString(name), QString::fromStdString(type));
                      });
                    }};
  }

  struct ShownAttribute {
    std::string name;
    std::string type;
  };

  // The attributes the class box shows, each "name:type" a line of its attribute compartment.
  static std::vector<ShownAttribute> attributesShownBy(int32_t classBox) {
    std::vector<ShownAttribute> shown;
    for (const int32_t compartment : partnersOf(classBox, "compartment")) {
      std::istringstream lines(main_test_kit::attrOf(compartment, "input"));
      for (std::string line; std::getline(lines, line);) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos) shown.push_back({line.substr(0, colon), line.substr(colon + 1)});
      }
    }
    return shown;
  }

  // A class box and the box of a class above it, at any height, both named.
  struct ClassAndSuperclass {
    int32_t subclass;
    int32_t superclass;
  };

  std::vector<ClassAndSuperclass> classesAndSuperclasses() const {
    std::vector<ClassAndSuperclass> pairs;
    const std::vector<int32_t> named = namedClasses();
    for (const int32_t subclass : named) {
      for (const int32_t superclass : named) {
        for (int32_t above = GetExtendsId(metamodelClassOf(subclass)); above != 0; above = GetExtendsId(above)) {
          if (above == metamodelClassOf(superclass)) pairs.push_back({subclass, superclass});
        }
      }
    }
    return pairs;
  }

  static bool declares(int32_t cls, const std::string& attribute) {
    const std::vector<std::string> own = declaredAttributeNames(cls);
    return std::find(own.begin(), own.end(), attribute) != own.end();
  }
  // The class has the attribute, its own or one a class above it declares.
  static bool hasAttribute(int32_t cls, const std::string& attribute) {
    return GetPropertyTypeIdByName(cls, platform::fromUtf8(attribute).c_str()) != 0;
  }
  // The nearest class above the class that declares the attribute; 0 when none does.
  static int32_t declaringAbove(int32_t cls, const std::string& attribute) {
    for (int32_t above = GetExtendsId(cls); above != 0; above = GetExtendsId(above)) {
      if (declares(above, attribute)) return above;
    }
    return 0;
  }
  // The first class of the metamodel, other than the class, that declares the attribute; 0 when
  // none does.
  static int32_t otherClassDeclaring(int32_t cls, const std::string& attribute) {
    OxuIdList* list = GetObjectTypeIdList();
    const std::vector<int32_t> classes = list->items();
    list->Destroy();
    for (const int32_t other : classes) {
      if (other != cls && declares(other, attribute)) return other;
    }
    return 0;
  }

  // Where no class has a superclass the diagram shows, a step towards one: a SubclassOf line
  // between two named classes, a class named, or a class drawn in a domain.
  std::optional<WalkMove> towardsASubclassMove() {
    const std::vector<int32_t> named = namedClasses();
    if (named.size() >= 2) return newLineMove("Domain SubclassOf", named, {}, superclassRefusal);
    std::vector<int32_t> unnamed;
    for (const int32_t element : boxElements({"class"})) {
      if (metamodelClassOf(element) == 0) unnamed.push_back(element);
    }
    if (!unnamed.empty()) return renameMove(unnamed);
    return newInnerBoxMove("Domain Class", boxElements({"domain"}));
  }

  // In the dialog of a class or of a class above it, an attribute of the other added (a new one
  // where the other has none), or one the other has too renamed, given another type or deleted:
  // the class that inherits an attribute has it and takes no row of its name, and the type of an
  // attribute that another class declares too stays.
  std::optional<WalkMove> superclassAttributeMove() {
    const std::optional<ClassAndSuperclass> pair = anyOf(classesAndSuperclasses());
    if (!pair) return towardsASubclassMove();
    const bool inTheSubclass = draw(2) == 0;
    const int32_t box = inTheSubclass ? pair->subclass : pair->superclass;
    const int32_t other = inTheSubclass ? pair->superclass : pair->subclass;
    const std::optional<QPoint> place = pointOn(box);
    if (!place) return std::nullopt;
    const std::string inItsDialog = " in the dialog of the class " + std::to_string(box) + ", " +
                                    (inTheSubclass ? "a subclass of " : "a superclass of ") + std::to_string(other);
    // An attribute the class declares that the other has too.
    std::vector<ShownAttribute> shared;
    for (const ShownAttribute& attribute : attributesShownBy(box)) {
      if (hasAttribute(metamodelClassOf(other), attribute.name)) shared.push_back(attribute);
    }
    const uint32_t which = draw(4);
    const std::optional<ShownAttribute> attribute = anyOf(shared);
    if (which == 0 || !attribute) return otherClassAttributeAddedMove(box, other, *place, inItsDialog);
    if (which == 1) return sharedAttributeRetypedMove(box, *place, *attribute, inItsDialog);
    if (which == 2) return sharedAttributeRenamedMove(box, other, *place, *attribute, inItsDialog);
    return WalkMove{"the attribute " + attribute->name + inItsDialog + " deleted", WalkEffect::Edit,
                    [this, place, attribute] {
                      deleteClassAttribute(window, *place, QString::fromStdString(attribute->name));
                    }};
  }

  // An attribute the other class shows added: refused where the class has one of its name, its
  // own or one it inherits.
  std::optional<WalkMove> otherClassAttributeAddedMove(int32_t box, int32_t other, QPoint place,
                                                       const std::string& inItsDialog) {
    static const char* const kTypes[] = {"String", "Integer", "Boolean"};
    const std::optional<ShownAttribute> attribute = anyOf(attributesShownBy(other));
    if (!attribute) return attributeAddedMove(place, nextName("attribute"), kTypes[draw(3)], inItsDialog, std::nullopt);
    const int32_t cls = metamodelClassOf(box);
    const std::string has = "Class " + quotedTypeName(cls) + " has an attribute \"" + attribute->name + "\" already";
    std::optional<std::string> refusal;
    if (declares(cls, attribute->name)) refusal = has + ".";
    if (const int32_t above = declaringAbove(cls, attribute->name); !refusal && above != 0) {
      refusal = has + ": it inherits it from class " + quotedTypeName(above) + ".";
    }
    // A refused row is refused whatever its type; a row taken has the attribute's.
    const std::string type = refusal ? kTypes[draw(3)] : attribute->type;
    return attributeAddedMove(place, attribute->name, type, inItsDialog, refusal);
  }

  // Another type that the attribute keeps where another class declares it too.
  std::optional<WalkMove> sharedAttributeRetypedMove(int32_t box, QPoint place, const ShownAttribute& attribute,
                                                     const std::string& inItsDialog) {
    static const char* const kTypes[] = {"String", "Integer", "Boolean"};
    const std::string type = kTypes[draw(3)];
    if (type == attribute.type) return std::nullopt;
    const int32_t declaring = otherClassDeclaring(metamodelClassOf(box), attribute.name);
    const std::optional<std::string> refusal =
        declaring == 0 ? std::nullopt
                       : std::optional<std::string>("Attribute \"" + attribute.name + "\" keeps the type " +
                                                    attribute.type + ": class " + quotedTypeName(declaring) +
                                                    " has it too.");
    return WalkMove{"the attribute " + attribute.name + inItsDialog + " given the type " + type,
                    refusal ? WalkEffect::Refused : WalkEffect::Edit, [this, place, attribute, type, refusal] {
                      answering(refusal, [&] {
                        retypeClassAttribute(window, place, QString::fromStdString(attribute.name),
                                             QString::fromStdString(type));
                      });
                    }};
  }

  // A new name, or the name of an attribute the other class shows: refused where the class has
  // one of that name, its own or one it inherits, or where that attribute has another type.
  std::optional<WalkMove> sharedAttributeRenamedMove(int32_t box, int32_t other, QPoint place,
                                                     const ShownAttribute& attribute, const std::string& inItsDialog) {
    const std::optional<ShownAttribute> taken = draw(2) == 0 ? anyOf(attributesShownBy(other)) : std::nullopt;
    if (taken && taken->name == attribute.name) return std::nullopt;
    const std::string name = taken ? taken->name : nextName("attribute");
    const int32_t cls = metamodelClassOf(box);
    const std::string keeps = "The attribute \"" + attribute.name + "\" keeps its name: ";
    std::optional<std::string> refusal;
    if (taken && hasAttribute(cls, name)) {
      refusal = keeps + "class " + quotedTypeName(cls) + " has an attribute \"" + name + "\" already.";
    } else if (taken && taken->type != attribute.type) {
      refusal = keeps + "\"" + name + "\" is an attribute of another type (" + taken->type + ") already.";
    }
    return WalkMove{"the attribute " + attribute.name + inItsDialog + " renamed " + name,
                    refusal ? WalkEffect::Refused : WalkEffect::Edit, [this, place, attribute, name, refusal] {
                      answering(refusal, [&] {
                        renameClassAttribute(window, place, QString::fromStdString(attribute.name),
                                             QString::fromStdString(name));
                      });
                    }};
  }

  // The move's act after a click on an empty place: a double click on a box that a band selected
  // with others opens no dialog.
  std::optional<WalkMove> leavingTheSelection(std::optional<WalkMove> move) {
    if (move) {
      move->act = [this, act = move->act] {
        leaveSelection();
        act();
      };
    }
    return move;
  }

  // A class that has an object, named anew in its dialog: the program refuses, and the Name field
  // shows the class's name again. The object is made and deleted outside the history.
  std::optional<WalkMove> heldClassRenamedMove() {
    const std::optional<int32_t> element = anyOf(namedClasses());
    const std::optional<QPoint> place = element ? pointOn(*element) : std::nullopt;
    if (!place) return std::nullopt;
    const std::string name = nextName("Walked");
    return WalkMove{"the box " + std::to_string(*element) + ", whose class has an object, named " + name +
                        " in its dialog",
                    WalkEffect::Refused, [this, element, place, name] {
                      const int32_t cls = metamodelClassOf(*element);
                      DisableUndo();
                      const int32_t object = CreateObject(cls);
                      EnableUndo();
                      ASSERT_NE(object, 0);
                      const std::string className = quotedTypeName(cls);
                      std::vector<std::string> shownAfter, expected;
                      platform::setModalHook([&](QDialog& form) {
                        const auto* table = form.findChild<QTableWidget*>();
                        for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
                          if (table != nullptr && table->isAncestorOf(field)) continue;
                          typeInto(field, QString::fromStdString(name));
                          shownAfter.push_back("\"" + field->text().toStdString() + "\"");
                          expected.push_back(className);
                        }
                        clickButton(form, "Close");
                      });
                      leaveSelection();
                      answering("Class " + className + " keeps its name: object " + std::to_string(object) +
                                    " of class " + className + " is one of its objects.",
                                [&] { doubleClick(window, *place); });
                      platform::setModalHook({});
                      EXPECT_FALSE(expected.empty()) << "the dialog shows no Name field";
                      EXPECT_EQ(shownAfter, expected) << "the Name field after the refusal";
                      DisableUndo();
                      DeleteObjectHard(object);
                      EnableUndo();
                    }};
  }

  // A "Diagram Type" box drawn in the window of the specification diagram.
  std::optional<WalkMove> otherWindowMove() {
    std::optional<WalkMove> move;
    inTheOtherWindow([&] { move = newBoxMove("Diagram Type"); });
    if (!move) return std::nullopt;
    move->name += " in the other window";
    move->act = [this, act = move->act] { inTheOtherWindow(act); };
    return move;
  }

  // The tool saved and closed, a new project made from it, whose metamodel holds the classes the
  // tool showed, and the tool opened again.
  std::optional<WalkMove> newProjectFromToolMove() {
    return WalkMove{"a new project made from the tool", WalkEffect::NewHistory, [this] {
                      const DiagramTexts shown = classesOfTheTool(metamodelHeld());
                      const std::filesystem::path tool(main.repository);
                      saveAndClose();
                      const std::filesystem::path project = std::filesystem::current_path() / "Project";
                      std::filesystem::remove_all(project);
                      createProjectFrom(tool);
                      EXPECT_EQ(classesOfTheTool(metamodelHeld()), shown)
                          << "the classes of the project made from the tool";
                      saveAndClose();
                      openProject(tool, platform::runtimeFolder());
                      window = reopenedWindow();
                      ASSERT_NE(window, nullptr);
                      enlarge(window);
                      saved = stateNow();
                    }};
  }

  // The facts of the classes the walk named.
  static DiagramTexts classesOfTheTool(const DiagramTexts& metamodel) {
    DiagramTexts classes;
    for (const std::string& fact : metamodel) {
      if (fact.rfind("class Walked", 0) == 0) classes.push_back(fact);
    }
    return classes;
  }

  // Lines between box types: a line type, or a supertype.
  std::optional<WalkMove> newTypeLineMove(const std::vector<int32_t>& typeBoxes) {
    if (draw(3) == 0) return newLineMove("SubType", typeBoxes, {}, supertypeRefusal);
    return newLineMove("Line", typeBoxes);
  }

  // A class has one superclass, and no class is a subclass of itself at any depth.
  static std::optional<std::string> superclassRefusal(int32_t fromBox, int32_t toBox) {
    const int32_t subclass = metamodelClassOf(fromBox), superclass = metamodelClassOf(toBox);
    const std::string sub = quotedTypeName(subclass), super = quotedTypeName(superclass);
    if (subclass == superclass) return "Class " + sub + " cannot be its own superclass.";
    for (int32_t above = GetExtendsId(superclass); above != 0; above = GetExtendsId(above)) {
      if (above == subclass) {
        return "Class " + sub + " cannot be a subclass of " + super + ", which is a subclass of " + sub + ".";
      }
    }
    const int32_t present = GetExtendsId(subclass);
    if (present == 0 || present == superclass) return std::nullopt;
    return "Class " + sub + " has the superclass " + quotedTypeName(present) + " already: a class has one superclass.";
  }

  // No type is a subtype of itself at any depth.
  static std::optional<std::string> supertypeRefusal(int32_t fromBox, int32_t toBox) {
    const std::vector<int32_t> subtypes = partnersOf(fromBox, "target_type");
    const std::vector<int32_t> supertypes = partnersOf(toBox, "target_type");
    if (subtypes.empty() || supertypes.empty()) return std::nullopt;
    const int32_t subtype = subtypes.front(), supertype = supertypes.front();
    const std::string sub = quotedCaption(subtype), super = quotedCaption(supertype);
    if (subtype == supertype) return "The type " + sub + " cannot be its own supertype.";
    std::vector<int32_t> above{supertype};
    for (size_t next = 0; next < above.size(); ++next) {
      for (const int32_t type : partnersOf(above[next], "supertype")) {
        if (type == subtype) {
          return "The type " + sub + " cannot be a subtype of " + super + ", which is a subtype of " + sub + ".";
        }
        if (std::find(above.begin(), above.end(), type) == above.end()) above.push_back(type);
      }
    }
    return std::nullopt;
  }

  static std::string quotedTypeName(int32_t type) {
    platform::BstrHolder name;
    GetTypeName(name.out(), type);
    return "\"" + platform::toUtf8(name.text()) + "\"";
  }
  static std::string quotedCaption(int32_t type) { return "\"" + main_test_kit::attrOf(type, "caption") + "\""; }

  // Each class that goes says that classes stay in the metamodel.
  void takingOut(const std::vector<int32_t>& elements, const std::function<void()>& act) override {
    answeringClassDeletions(elements, act);
  }
};

TEST_P(OneHistoryWalkOnAProjectDiagram, EveryStepIsOneStepOfBothHistoriesOrOfNeither) { walk(); }
TEST_P(OneHistoryWalkOnATypeDiagram, EveryStepIsOneStepOfBothHistoriesOrOfNeither) { walk(); }

// Seeds whose walks paste, cut, draw lines onto lines, name boxes, drag boxes out of their
// containers, draw bands that select nothing before Delete, Cut and Copy, and open the window
// again; those of the type diagram also add and rename attributes, edit and undo in the window of
// the specification diagram, make new projects from the tool, and add, rename and retype
// attributes of subclasses and superclasses in either class's dialog.
INSTANTIATE_TEST_SUITE_P(OneHistoryWalkSeeds, OneHistoryWalkOnAProjectDiagram,
                         ::testing::ValuesIn(walkSeeds({8u, 14u, 18u, 34u, 52u, 59u, 74u})));
INSTANTIATE_TEST_SUITE_P(OneHistoryWalkSeeds, OneHistoryWalkOnATypeDiagram,
                         ::testing::ValuesIn(walkSeeds({9u, 25u, 34u, 69u, 83u, 143u, 160u, 484u, 776u})));

}  // namespace
}  // namespace host_testing
