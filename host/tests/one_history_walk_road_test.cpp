// Seeded random walks through the real control and host, on a project diagram of a tool with
// boxes within boxes, lines ending on lines and clipboard menus, and on a tool's type diagram:
// edits, Copy, Cut, Paste, saves, the window closed and opened again, names given in dialogs,
// Undo, Redo and refreshes in the order the seed draws them. After every step the window shows
// what the model holds; every step that changes the model is one step of the history, which an
// Undo right after it takes back whole and its Redo brings again; a step that changes nothing
// leaves the history as it was, so that later Undos and Redos go back and forth over exactly the
// states the walk went through. A failure names the seed and the steps taken.
#include <QApplication>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

// What the walk compares after a step, an Undo or a Redo: the boxes in their containers and the
// lines with their ends, the types of the elements and their texts, as the model holds them.
struct WalkedState {
  DiagramTexts symbols;
  DiagramTexts types;
  DiagramTexts texts;
  bool operator==(const WalkedState&) const = default;
};

void PrintTo(const WalkedState& state, std::ostream* out) {
  for (const DiagramTexts* part : {&state.symbols, &state.types, &state.texts}) {
    for (const std::string& text : *part) *out << "\n  " << text;
  }
}

std::string walkedTypeOf(int32_t element) {
  const std::vector<int32_t> types = partnersOf(element, "elemType");
  return types.empty() ? std::string("none") : main_test_kit::attrOf(types.front(), "id");
}

// Where the window shows the boxes: a box moved and nothing else is a step too, which the walk
// sees here.
DiagramTexts shownPlacesIn(TMyMDIForm* window) {
  host::EditorControl& control = window->Control();
  DiagramTexts places;
  for (int32_t index = 0; index < control.GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
    const int32_t box = control.GEDiagramGetBox(window->EditorDiagram, index);
    places.push_back("box " + std::to_string(control.GESymbolGetExtId(box)) + " at " +
                     std::to_string(control.GESymbolGetPositionX(box)) + "," +
                     std::to_string(control.GESymbolGetPositionY(box)) + " size " +
                     std::to_string(control.GEBoxGetSizeX(box)) + "x" + std::to_string(control.GEBoxGetSizeY(box)));
  }
  std::sort(places.begin(), places.end());
  return places;
}

WalkedState walkedStateOf(TMyMDIForm* window) {
  DiagramTexts types;
  for (const int32_t element : partnersOf(window->DiagramId, "element")) {
    types.push_back("element " + std::to_string(element) + " of type " + walkedTypeOf(element));
  }
  std::sort(types.begin(), types.end());
  return {heldInModel(window), types, textsHeldInModel(window)};
}

// The road tool with "Process" boxes that may stand inside each other and show a "Name" their
// form edits, "Flow" lines between them, "Note" lines from a box onto a Flow, and Cut, Copy and
// Paste in the project diagram's menus.
main_test_kit::ToolTable walkedProjectTool() {
  main_test_kit::ToolTable table = roadTool();
  table.elemTypes.front().attributes["l2ClickEvent"] = "properties_test";
  table.elemTypes.push_back({"EdgeType", "Note", "projectDiagram", {}, {}});
  table.pairs.push_back({"Note", "Process", "Flow"});
  table.palette.push_back({"projectDiagram", "Note", "Note"});
  table.styles.push_back({"Note", "NoteStyle"});
  table.containers.push_back({"Process", "Process"});
  table.compartTypes.push_back({"Process", "Name", {{"caption", "Name"}, {"procCompose", "default_compose"}}});
  table.compartStyles.push_back({"Name", "NameStyle"});
  table.propertyForms.push_back({"Process", "Name", "InputRow"});
  table.diagramMenus = {{"projectDiagram", "RClickCollection", "Cut", "cut"},
                        {"projectDiagram", "RClickCollection", "Copy", "copy"},
                        {"projectDiagram", "RClickEmpty", "Paste", "paste"}};
  return table;
}

enum class WalkKind {
  NewBox, NewInnerBox, NewLine, LineOnLine, ChangeOfParent, LineEndMove, Delete, Cut, Copy, Paste,
  Save, Reopen, Rename, Undo, Redo, Refresh,
};

// How often the walk draws each kind of step: building comes more often than taking apart, so
// that the diagram grows.
constexpr std::pair<WalkKind, int> kWalkWeights[] = {
    {WalkKind::NewBox, 4}, {WalkKind::NewInnerBox, 2}, {WalkKind::NewLine, 3}, {WalkKind::LineOnLine, 2},
    {WalkKind::ChangeOfParent, 2}, {WalkKind::LineEndMove, 2}, {WalkKind::Delete, 2}, {WalkKind::Cut, 2},
    {WalkKind::Copy, 3}, {WalkKind::Paste, 2}, {WalkKind::Save, 1}, {WalkKind::Reopen, 1},
    {WalkKind::Rename, 2}, {WalkKind::Undo, 3}, {WalkKind::Redo, 2}, {WalkKind::Refresh, 1},
};

constexpr int kWalkSteps = 36;

// What a step does to the history.
enum class WalkEffect { Edit, Nothing, Undo, Redo };

struct WalkMove {
  std::string name;
  WalkEffect effect;
  std::function<void()> act;
};

class OneHistoryWalk : public EditingRoadTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  // The window with the diagram the walk starts on; false when it did not open.
  virtual bool start() = 0;
  // The diagram's own way of doing a kind of step with targets the walk draws; none when the
  // diagram offers nothing for it now.
  virtual std::optional<WalkMove> moveOf(WalkKind kind) = 0;
  // The act takes the element out of the diagram, the messages it owes answered.
  virtual void takingOut(int32_t element, const std::function<void()>& act) { act(); }

  void walk() {
    ASSERT_TRUE(start());
    enlarge(window);
    random.seed(GetParam());
    int total = 0;
    for (const auto& [kind, weight] : kWalkWeights) total += weight;
    for (int taken = 0; taken < kWalkSteps && !HasFailure();) {
      std::optional<WalkMove> move = commonMove(drawnKind(total));
      if (!move) continue;
      steps.push_back(std::to_string(++taken) + ". " + move->name);
      SCOPED_TRACE(walkedSoFar());
      take(*move);
    }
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

  // The elements the window shows as boxes, whose type is one of the ids (any when empty).
  std::vector<int32_t> boxElements(const std::vector<std::string>& types = {}) const {
    std::vector<int32_t> found;
    for (const int32_t element : elementsOf(window, boxes(window))) {
      if (types.empty() || std::find(types.begin(), types.end(), walkedTypeOf(element)) != types.end()) {
        found.push_back(element);
      }
    }
    return found;
  }
  std::vector<int32_t> lineElements(const std::string& type) const {
    std::vector<int32_t> found;
    for (const int32_t edge : edgesHeldIn(window)) {
      if (walkedTypeOf(edge) == type && lineOf(window, edge) != 0) found.push_back(edge);
    }
    return found;
  }

  static double distanceTo(QPoint place, const std::vector<GPoint>& points) {
    double nearest = 1e9;
    for (size_t index = 1; index < points.size(); ++index) {
      const QPointF a(points[index - 1].x, points[index - 1].y), b(points[index].x, points[index].y), p(place);
      const QPointF ab = b - a;
      const double length = QPointF::dotProduct(ab, ab);
      const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0);
      const QPointF foot = a + t * ab;
      nearest = std::min(nearest, std::hypot(foot.x() - p.x(), foot.y() - p.y()));
    }
    return nearest;
  }
  bool nearALine(QPoint place, double within) const {
    for (const int32_t edge : edgesHeldIn(window)) {
      if (lineOf(window, edge) != 0 && distanceTo(place, pointsOf(window, edge)) < within) return true;
    }
    return false;
  }
  std::optional<BoxPlace> placeOfElement(int32_t element) const {
    for (const int32_t box : boxes(window)) {
      if (elementsOf(window, {box}).front() == element) return placeOf(window, box);
    }
    return std::nullopt;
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
    for (const QPoint candidate : candidates) {
      if (elementAt(window, candidate) == element && !nearALine(candidate, 10)) return candidate;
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
    for (const QPoint slot : places) {
      const QRect room(slot - QPoint(80, 40), QSize(160, 80));
      bool free = !nearALine(slot, 40);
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
  std::optional<WalkMove> newLineMove(const char* button, const std::vector<int32_t>& ends) {
    const std::optional<int32_t> from = anyOf(ends), to = anyOf(ends);
    if (!from || !to || *from == *to) return std::nullopt;
    const std::optional<QPoint> start = pointOn(*from), end = pointOn(*to);
    if (!start || !end) return std::nullopt;
    return WalkMove{std::string("a new ") + button + " from " + std::to_string(*from) + " to " + std::to_string(*to),
                    WalkEffect::Edit, [this, button, start, end] { drawLine(window, button, *start, *end); }};
  }
  std::optional<WalkMove> lineOnLineMove(const char* button, const std::vector<int32_t>& starts,
                                         const std::vector<int32_t>& lines) {
    const std::optional<int32_t> from = anyOf(starts), onto = anyOf(lines);
    const std::optional<QPoint> start = from ? pointOn(*from) : std::nullopt;
    if (!start || !onto) return std::nullopt;
    const QPoint end = pointAlong(pointsOf(window, *onto), 0.3 + 0.1 * draw(5));
    return WalkMove{std::string("a new ") + button + " from " + std::to_string(*from) + " onto the line " +
                        std::to_string(*onto) + " at " + at(end),
                    WalkEffect::Edit, [this, button, start, end] { drawLine(window, button, *start, end); }};
  }
  // The box dragged onto another box, or out to an empty place when there is no other.
  std::optional<WalkMove> changeOfParentMove(const std::vector<int32_t>& moved, const std::vector<int32_t>& targets,
                                             bool toEmptyPlaces) {
    const std::optional<int32_t> box = anyOf(moved), target = anyOf(targets);
    const std::optional<QPoint> from = box ? pointOn(*box) : std::nullopt;
    if (!from) return std::nullopt;
    if (toEmptyPlaces && (!target || draw(3) == 0)) {
      const std::optional<QPoint> slot = freeSlot();
      if (!slot) return std::nullopt;
      return WalkMove{"the box " + std::to_string(*box) + " dragged out to " + at(*slot), WalkEffect::Edit,
                      [this, from, slot] { drag(window, *from, *slot); }};
    }
    const std::optional<QPoint> to = target && *target != *box ? pointOn(*target) : std::nullopt;
    if (!to) return std::nullopt;
    return WalkMove{"the box " + std::to_string(*box) + " dragged into " + std::to_string(*target) + " at " + at(*to),
                    WalkEffect::Edit, [this, from, to] { drag(window, *from, *to); }};
  }
  std::optional<WalkMove> lineEndMove(const std::vector<int32_t>& lines, const std::vector<int32_t>& targets) {
    const std::optional<int32_t> line = anyOf(lines), target = anyOf(targets);
    const std::optional<QPoint> to = target ? pointOn(*target) : std::nullopt;
    if (!line || !to) return std::nullopt;
    const bool start = draw(2) == 0;
    return WalkMove{std::string("the ") + (start ? "start" : "end") + " of the line " + std::to_string(*line) +
                        " dragged onto " + std::to_string(*target),
                    WalkEffect::Edit, [this, line, start, to] { dragEnd(window, *line, start, *to); }};
  }
  // A symbol selected and deleted, with the messages its classes owe answered.
  std::optional<WalkMove> deleteMove() {
    std::vector<int32_t> elements = boxElements();
    for (const int32_t edge : edgesHeldIn(window)) elements.push_back(edge);
    const std::optional<int32_t> element = anyOf(elements);
    if (!element) return std::nullopt;
    if (lineOf(window, *element) != 0) {
      return WalkMove{"the line " + std::to_string(*element) + " deleted", WalkEffect::Edit,
                      [this, element] { deleteLine(window, *element); }};
    }
    const std::optional<QPoint> place = pointOn(*element);
    if (!place) return std::nullopt;
    return WalkMove{"the box " + std::to_string(*element) + " deleted at " + at(*place), WalkEffect::Edit,
                    [this, element, place] {
                      takingOut(*element, [&] {
                        click(window, *place, Qt::LeftButton);
                        pressKey(window, Qt::Key_Delete);
                      });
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

  // The steps every diagram does the same way; the rest are the diagram's own.
  std::optional<WalkMove> commonMove(WalkKind kind) {
    switch (kind) {
      case WalkKind::Save:
        return WalkMove{"Save", WalkEffect::Nothing, [] {
                          VL_Mavo_SaveAllDiagrams();
                          EXPECT_EQ(SaveRequest(11), 1);
                        }};
      case WalkKind::Refresh:
        return WalkMove{"Refresh Diagram", WalkEffect::Nothing,
                        [this] { chooseFromDiagramMenu(window, "RefreshDiagram1"); }};
      case WalkKind::Undo:
        // The walk never undoes what it did not do; the history keeps only the latest steps.
        if (!undoable.empty() && CanUndo(window->DiagramId) == 0) undoable.clear();
        if (undoable.empty()) return std::nullopt;
        return WalkMove{"Undo", WalkEffect::Undo, [this] { chooseFromDiagramMenu(window, "Undo1"); }};
      case WalkKind::Redo:
        if (redoable.empty()) return std::nullopt;
        return WalkMove{"Redo", WalkEffect::Redo, [this] { chooseFromDiagramMenu(window, "Redo1"); }};
      case WalkKind::Paste:
        return pasteMove();
      case WalkKind::Delete:
        return deleteMove();
      default:
        return moveOf(kind);
    }
  }

  WalkKind drawnKind(int total) {
    int left = static_cast<int>(draw(static_cast<uint32_t>(total)));
    for (const auto& [kind, weight] : kWalkWeights) {
      if (left < weight) return kind;
      left -= weight;
    }
    return WalkKind::Refresh;
  }

  // The window shows what the model holds, which is the state expected.
  void expectState(const WalkedState& expected, const char* when) {
    const WalkedState held = walkedStateOf(window);
    EXPECT_EQ(held, expected) << when;
    EXPECT_EQ(shownInWindow(window), held.symbols) << when << ": the window shows what the model holds";
    EXPECT_EQ(textsShownInWindow(window), held.texts) << when << ": the window shows the model's texts";
  }

  void take(const WalkMove& move) {
    const WalkedState before = walkedStateOf(window);
    const DiagramTexts placesBefore = shownPlacesIn(window);
    const TMyMDIForm* windowBefore = window;
    const int32_t editorStepBefore = window->LastUndoStep;
    move.act();
    QApplication::sendPostedEvents();
    if (HasFailure()) return;
    const WalkedState after = walkedStateOf(window);
    const DiagramTexts placesAfter = shownPlacesIn(window);
    EXPECT_TRUE(platform::testing::testUi().messages().empty()) << "a message shown";
    switch (move.effect) {
      case WalkEffect::Nothing:
        expectState(before, "a step that changes nothing");
        break;
      case WalkEffect::Edit:
        expectState(after, "done");
        // A step the editor made is one of the history too, whatever it changed (a line's route).
        if (after == before && placesAfter == placesBefore &&
            (window != windowBefore || window->LastUndoStep == editorStepBefore)) {
          steps.back() += " (changed nothing)";
          break;
        }
        undoable.push_back(before);
        redoable.clear();
        chooseFromDiagramMenu(window, "Undo1");
        expectState(before, "undone right after it");
        chooseFromDiagramMenu(window, "Redo1");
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
  }

  TMyMDIForm* window = nullptr;

 private:
  std::mt19937 random;
  std::vector<std::string> steps;
  // The states before the steps that Undo takes back, the last on top; the states after the
  // undone steps that Redo brings again.
  std::vector<WalkedState> undoable, redoable;
  int names = 0;
};

class OneHistoryWalkOnAProjectDiagram : public OneHistoryWalk {
 protected:
  bool start() override {
    createProjectFrom(walkedProjectTool());
    window = onlyWindow();
    return window != nullptr;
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
      case WalkKind::Cut: return clipboardMove("Cut", WalkEffect::Edit);
      case WalkKind::Copy: return clipboardMove("Copy", WalkEffect::Nothing);
      case WalkKind::Rename: return renameMove(processes);
      case WalkKind::Reopen: return reopenMove();
      default: return std::nullopt;
    }
  }

  // The boxes and lines within a rubber band from an empty place, taken by the selection's item.
  std::optional<WalkMove> clipboardMove(const char* item, WalkEffect effect) {
    const std::optional<QPoint> corner = freeSlot();
    if (!corner) return std::nullopt;
    const QRect band(*corner, QSize(150 + 100 * static_cast<int>(draw(5)), 100 + 100 * static_cast<int>(draw(4))));
    std::vector<int32_t> inside;
    for (const int32_t element : boxElements()) {
      const BoxPlace place = *placeOfElement(element);
      if (band.contains(QRect(place.x, place.y, place.width, place.height))) inside.push_back(element);
    }
    const std::optional<int32_t> clicked = anyOf(inside);
    const std::optional<QPoint> on = clicked ? pointOn(*clicked) : std::nullopt;
    if (!on) return std::nullopt;
    return WalkMove{std::string(item) + " of what lies within " + at(band.topLeft()) + "-" + at(band.bottomRight()),
                    effect, [this, band, on, item] { cut(window, band, *on, item); }};
  }

  std::optional<WalkMove> reopenMove() {
    return WalkMove{"the window closed and opened again", WalkEffect::Nothing, [this] {
                      const int32_t diagram = window->DiagramId;
                      window->close();
                      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      window = static_cast<TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram, 0));
                      QApplication::sendPostedEvents();
                      ASSERT_NE(window, nullptr);
                      enlarge(window);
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
    return true;
  }

  std::optional<WalkMove> moveOf(WalkKind kind) override {
    const std::vector<int32_t> typeBoxes = boxElements({"box"});
    const std::vector<int32_t> domains = boxElements({"domain"});
    const std::vector<int32_t> classes = boxElements({"class"});
    const bool ofClasses = draw(2) == 0;
    switch (kind) {
      case WalkKind::NewBox: return newBoxMove("Box");
      case WalkKind::NewInnerBox: return newInnerBoxMove("Domain Class", domains);
      case WalkKind::NewLine:
        return ofClasses ? newLineMove("Domain Association", classes) : newLineMove("Line", typeBoxes);
      case WalkKind::LineOnLine: return lineOnLineMove("Line", typeBoxes, lineElements("line"));
      case WalkKind::ChangeOfParent: return changeOfParentMove(classes, domains, false);
      case WalkKind::LineEndMove: return lineEndMove(lineElements("line"), typeBoxes);
      case WalkKind::Cut: return popUpMove("Cut", WalkEffect::Edit, ofClasses ? classes : typeBoxes);
      case WalkKind::Copy: return popUpMove("Copy", WalkEffect::Nothing, ofClasses ? classes : typeBoxes);
      case WalkKind::Rename: return renameMove(classes);
      case WalkKind::Reopen:
        return WalkMove{"the window closed and opened again", WalkEffect::Nothing, [this] {
                          window = closeAndReopenPlanType(window);
                          ASSERT_NE(window, nullptr);
                          enlarge(window);
                        }};
      default: return std::nullopt;
    }
  }

  // Each class that goes says that classes stay in the metamodel.
  void takingOut(int32_t element, const std::function<void()>& act) override {
    answeringClassDeletions(window, element, act);
  }

  // The box selected and taken by the item of its pop-up menu, the messages of its classes
  // answered.
  std::optional<WalkMove> popUpMove(const char* item, WalkEffect effect, const std::vector<int32_t>& choices) {
    const std::optional<int32_t> element = anyOf(choices);
    const std::optional<QPoint> place = element ? pointOn(*element) : std::nullopt;
    if (!place) return std::nullopt;
    return WalkMove{std::string(item) + " of the box " + std::to_string(*element) + " at " + at(*place), effect,
                    [this, item, element, place, effect] {
                      const auto act = [&] {
                        click(window, *place, Qt::LeftButton);
                        click(window, *place, Qt::RightButton);
                        choosePopUpItem(window, item);
                      };
                      if (effect == WalkEffect::Edit) {
                        takingOut(*element, act);
                      } else {
                        act();
                      }
                    }};
  }
};

TEST_P(OneHistoryWalkOnAProjectDiagram, EveryStepIsOneStepOfBothHistoriesOrOfNeither) { walk(); }
TEST_P(OneHistoryWalkOnATypeDiagram, EveryStepIsOneStepOfBothHistoriesOrOfNeither) { walk(); }

// Seeds whose walks paste, cut, draw lines onto lines, name boxes and open the window again;
// those of the project diagram 2 and 3 paste after an undo that dropped the control's selection.
INSTANTIATE_TEST_SUITE_P(OneHistoryWalkSeeds, OneHistoryWalkOnAProjectDiagram, ::testing::Values(1u, 2u, 3u, 9u, 13u, 25u, 29u));
INSTANTIATE_TEST_SUITE_P(OneHistoryWalkSeeds, OneHistoryWalkOnATypeDiagram, ::testing::Values(3u, 6u, 11u, 17u, 20u, 33u));

}  // namespace
}  // namespace host_testing
