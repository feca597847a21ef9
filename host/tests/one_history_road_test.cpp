// The window's undo steps and the project's are one history: a save, a window closed and opened
// again, a copy, a cut and a dialog's naming neither add a step to one of them alone nor lose
// one, so that Undo and Redo after them do what they did before, in the model and in the window.
#include <QApplication>
#include <QRect>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "host/trovi.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "repository/project_state.h"
#include "support/editing_road.h"
#include "support/walked_state.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

// What a diagram holds, as the model has it and as the window shows it.
struct Held {
  DiagramTexts symbols;
  DiagramTexts texts;
  bool operator==(const Held&) const = default;
};

Held heldBy(TMyMDIForm* window) { return {heldInModel(window), textsHeldInModel(window)}; }
Held shownBy(TMyMDIForm* window) { return {shownInWindow(window), textsShownInWindow(window)}; }

void PrintTo(const Held& held, std::ostream* out) {
  for (const std::string& text : held.symbols) *out << "\n  " << text;
  for (const std::string& text : held.texts) *out << "\n  " << text;
}


class OneHistoryRoadTest : public EditingRoadTest {
 protected:
  // The project saved as the user saves it.
  static void save() {
    VL_Mavo_SaveAllDiagrams();
    ASSERT_EQ(SaveRequest(11), 1);
  }

  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }

  // The model holds what was expected, and the window shows it.
  void expectHeld(const Held& expected, const char* when) {
    EXPECT_EQ(heldBy(window), expected) << when;
    EXPECT_EQ(shownBy(window), heldBy(window)) << when;
  }

  // Where the window shows each box, by its element.
  static std::vector<std::string> boxPlacesShownIn(TMyMDIForm* window) {
    std::vector<std::string> places;
    for (const int32_t box : boxes(window)) {
      const BoxPlace place = placeOf(window, box);
      places.push_back("box " + std::to_string(elementsOf(window, {box}).front()) + " at " + std::to_string(place.x) +
                       "," + std::to_string(place.y) + " size " + std::to_string(place.width) + "x" +
                       std::to_string(place.height));
    }
    std::sort(places.begin(), places.end());
    return places;
  }

  // Undo and Redo, twice each, give back what the model held and where the window showed the
  // boxes before and after a step; `where` names the window in the messages.
  void expectUndoAndRedoGiveBack(const Held& before, const std::vector<std::string>& placesBefore, const Held& after,
                                 const std::vector<std::string>& placesAfter, const std::string& where) {
    const std::string undone = "undone" + where, redone = "redone" + where;
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      undo();
      expectHeld(before, undone.c_str());
      EXPECT_EQ(boxPlacesShownIn(window), placesBefore) << undone;
      redo();
      expectHeld(after, redone.c_str());
      EXPECT_EQ(boxPlacesShownIn(window), placesAfter) << redone;
    }
  }

  // The class drawn in the first of two domains on a tool's type diagram.
  void startWithTwoDomainsAndAClass() {
    window = EditingRoadTest::startWithTwoDomainsAndAClass();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(partnersOf(elementAt(window, kClassAt), "container"), std::vector<int32_t>{elementAt(window, kFirstDomainAt)});
  }

  static constexpr QPoint kEmptyPlace{600, 400};
  static constexpr QPoint kContainerAt{890, 840};

  // Three boxes and the lines of one running beside the other two, drawn in a project made from
  // the tool; the element of that box, 0 when the drawing failed.
  int32_t drawBoxesBesideLines(const main_test_kit::ToolTable& tool) {
    constexpr QPoint kLowerAt{1050, 840}, kUpperAt{1050, 620}, kDraggedAt{410, 840}, kBesideUpper{1037, 613};
    createProjectFrom(tool);
    window = onlyWindow();
    if (window == nullptr) return 0;
    enlarge(window);
    QToolButton* process = paletteButton(window, "Process");
    drawBox(window, process, kLowerAt);
    drawBox(window, process, kDraggedAt);
    const int32_t lower = elementAt(window, kLowerAt), dragged = elementAt(window, kDraggedAt);
    if (drawLine(window, "Flow", {1008, 840}, {390, 836}) == 0) return 0;
    drawBox(window, process, kUpperAt);
    const int32_t upper = elementAt(window, kUpperAt);
    if (drawLine(window, "Flow", {420, 836}, {1037, 620}) == 0) return 0;
    click(window, kEmptyPlace, Qt::LeftButton);
    drag(window, centreOfElement(window, dragged), kBesideUpper);
    QApplication::sendPostedEvents();
    if (edgeBetween(window, dragged, upper) == 0 || edgeBetween(window, lower, dragged) == 0) return 0;
    return dragged;
  }

  // A note from the lowest box drawn onto the middle of the line from the dragged box to the
  // upper one; whether it was drawn.
  bool drawNoteBesideLines(int32_t dragged) {
    const int32_t flow = edgeBetween(window, dragged, elementAt(window, {1050, 620}));
    return flow != 0 && drawLine(window, "Note", {1022, 834}, pointAlong(pointsOf(window, flow), 0.5)) != 0;
  }

  void dragFarAway(int32_t element) {
    click(window, kEmptyPlace, Qt::LeftButton);
    drag(window, centreOfElement(window, element), {90, 70});
    QApplication::sendPostedEvents();
  }

  // The window closed and opened again as the user does it: it keeps no editor state of the
  // steps made before.
  void closeAndReopenWindow() {
    window = reopened(window);
    ASSERT_NE(window, nullptr);
  }

  // A "Process" drawn at kContainerAt and another drawn inside it, in a project made from the
  // nesting road tool; the element of the inner one, none when the drawing failed.
  std::optional<int32_t> drawContainerWithABoxInside() {
    createProjectFrom(nestingNoteRoadTool());
    window = onlyWindow();
    if (window == nullptr) return std::nullopt;
    enlarge(window);
    QToolButton* process = paletteButton(window, "Process");
    drawBox(window, process, kContainerAt);
    const int32_t container = elementAt(window, kContainerAt);
    // The box drawn inside does not stand centred where it was drawn: the layout puts it in the
    // container, which grows around it.
    process->click();
    drag(window, kContainerAt + QPoint(25, 6), kContainerAt + QPoint(25, 6));
    const std::vector<int32_t> inside = partnersOf(container, "component");
    if (inside.size() != 1) return std::nullopt;
    return inside.front();
  }

  TMyMDIForm* window = nullptr;
};

struct Edit {
  const char* name;
  std::function<void(TMyMDIForm*)> act;
};

// An edit is undone, the diagram stored, the edit redone, the diagram stored again and the edit
// undone once more: each Undo and Redo does what it did without the storing, in the model and in
// the window, and the tool bar offers what the history holds.
TEST_F(OneHistoryRoadTest, StoringTheDiagramBetweenUndoAndRedoKeepsTheStep) {
  const std::vector<Edit> edits = {
      {"a class moved into the other domain", [](TMyMDIForm* w) { drag(w, kClassAt, kSecondDomainAt); }},
      {"a class named", [](TMyMDIForm* w) { nameClass(w, kClassAt, "Pad"); }},
      {"a domain with its class deleted",
       [](TMyMDIForm* w) {
         const int32_t domain = elementAt(w, kFirstDomainAt);
         answeringClassDeletions(w, domain, [&] { deleteBox(w, domain); });
       }},
  };
  const std::vector<std::pair<const char*, bool>> storings = {{"a save", false}, {"the window closed and opened again", true}};
  for (const Edit& edit : edits) {
    for (const auto& [storing, reopens] : storings) {
      SCOPED_TRACE(std::string(edit.name) + ", " + storing);
      startWithTwoDomainsAndAClass();
      const auto store = [&, reopens = reopens] {
        if (reopens) {
          window = closeAndReopenPlanType(window);
          ASSERT_NE(window, nullptr);
          enlarge(window);
        } else {
          save();
        }
      };
      const Held before = heldBy(window);
      edit.act(window);
      QApplication::sendPostedEvents();
      const Held after = heldBy(window);
      ASSERT_NE(after, before);
      undo();
      expectHeld(before, "undone");
      store();
      expectHeld(before, "undone and stored");
      EXPECT_NE(CanRedo(window->DiagramId), 0) << "the redo is still offered";
      redo();
      expectHeld(after, "redone after storing");
      EXPECT_EQ(CanRedo(window->DiagramId), 0);
      store();
      expectHeld(after, "redone and stored");
      undo();
      expectHeld(before, "undone after storing");
      redo();
      expectHeld(after, "redone again");
      EXPECT_TRUE(platform::testing::testUi().messages().empty());
      saveAndClose();
    }
  }
}

// One Undo takes back the naming of a new class in the tool and in its box together, so that the
// name is free again, and Redo brings both back.
TEST_F(OneHistoryRoadTest, UndoOfAClassesNamingTakesTheClassOutOfTheTool) {
  startWithTwoDomainsAndAClass();
  const Held nameless = heldBy(window);
  nameClass(window, kClassAt, "Pad");
  QApplication::sendPostedEvents();
  const Held named = heldBy(window);
  ASSERT_NE(named, nameless);
  ASSERT_NE(GetObjectTypeIdByName(u"Pad"), 0);
  undo();
  expectHeld(nameless, "undone");
  EXPECT_EQ(GetObjectTypeIdByName(u"Pad"), 0);
  redo();
  expectHeld(named, "redone");
  EXPECT_NE(GetObjectTypeIdByName(u"Pad"), 0);
  undo();
  nameClass(window, kClassAt, "Pad");
  QApplication::sendPostedEvents();
  expectHeld(named, "named again");
  EXPECT_NE(GetObjectTypeIdByName(u"Pad"), 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A class named again: one Undo gives the class and the box their former name back, Redo the new.
TEST_F(OneHistoryRoadTest, UndoOfAClassesRenamingBringsTheFormerClassBack) {
  startWithTwoDomainsAndAClass();
  nameClass(window, kClassAt, "Pad");
  QApplication::sendPostedEvents();
  const Held pad = heldBy(window);
  nameClass(window, kClassAt, "Pod");
  QApplication::sendPostedEvents();
  const Held pod = heldBy(window);
  ASSERT_NE(pod, pad);
  const auto classes = [] { return std::pair(GetObjectTypeIdByName(u"Pad") != 0, GetObjectTypeIdByName(u"Pod") != 0); };
  ASSERT_EQ(classes(), std::pair(false, true));
  undo();
  expectHeld(pad, "undone");
  EXPECT_EQ(classes(), std::pair(true, false));
  redo();
  expectHeld(pod, "redone");
  EXPECT_EQ(classes(), std::pair(false, true));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// The road tool whose project diagram offers "Cut" and "Copy" on a right click on a selection and
// "Paste" on a right click on the empty diagram.
main_test_kit::ToolTable clipboardRoadTool() {
  main_test_kit::ToolTable table = roadTool();
  table.diagramMenus = {{"projectDiagram", "RClickCollection", "Cut", "cut"},
                        {"projectDiagram", "RClickCollection", "Copy", "copy"},
                        {"projectDiagram", "RClickEmpty", "Paste", "paste"}};
  return table;
}

// Copy changes nothing the user sees and is no step; Cut is one step. After either, then Undo,
// the next box drawn is in the model and in the window, and each Undo takes back one step of both.
TEST_F(OneHistoryRoadTest, CopyIsNoStepAndCutIsOneStepOfBothHistories) {
  constexpr QPoint kFirstAt{150, 120}, kSecondAt{420, 120}, kThirdAt{300, 400};
  const QRect around(QPoint(40, 40), QPoint(560, 220));
  for (const char* item : {"Copy", "Cut"}) {
    SCOPED_TRACE(item);
    createProjectFrom(clipboardRoadTool());
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    QToolButton* process = paletteButton(window, "Process");
    const Held empty = heldBy(window);
    drawBox(window, process, kFirstAt);
    const Held one = heldBy(window);
    drawBox(window, process, kSecondAt);
    const Held two = heldBy(window);
    cut(window, around, kFirstAt, item);
    const bool cuts = std::string(item) == "Cut";
    expectHeld(cuts ? empty : two, "cut or copied");
    undo();
    expectHeld(cuts ? two : one, "undone once");
    if (cuts) {
      redo();
      expectHeld(empty, "the cut redone");
      undo();
      expectHeld(two, "the cut undone again");
    }
    drawBox(window, process, kThirdAt);
    EXPECT_EQ(shownBy(window), heldBy(window)) << "a box drawn after the undo";
    undo();
    expectHeld(cuts ? two : one, "the new box undone");
    undo();
    expectHeld(cuts ? one : empty, "undone once more");
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
    saveAndClose();
  }
}

// The clipboard road tool whose Process boxes may stand inside each other; with a "Name"
// compartment their size follows, or without one they keep the size they have.
main_test_kit::ToolTable containingClipboardTool(bool named) {
  main_test_kit::ToolTable table = clipboardRoadTool();
  table.containers.push_back({"Process", "Process"});
  if (named) {
    table.compartTypes.push_back({"Process", "Name", {{"caption", "Name"}, {"procCompose", "default_compose"}}});
    table.compartStyles.push_back({"Name", "NameStyle"});
  }
  return table;
}

// A rubber band about a box and the box it holds copies both, the inner one as a box of its own,
// so that the paste lays the two on each other and the refresh after it moves them apart. The
// paste's Undo and Redo give back what the window showed after the paste, whether the window is
// closed and opened again before the Undo, between Undo and Redo (where it shows the model anew)
// or after the Redo.
TEST_F(OneHistoryRoadTest, APastedBoxAndTheBoxItHeldComeBackWhereThePasteLeftThem) {
  constexpr QPoint kOuterAt{300, 300}, kInnerAt{337, 306}, kPasteAt{700, 200};
  const QRect around(QPoint(230, 260), QPoint(420, 340));
  enum class Reopened { Never, BeforeTheUndo, BeforeTheRedo, AfterTheRedo };
  const std::pair<const char*, Reopened> orders[] = {
      {"undone and redone", Reopened::Never},
      {"the window opened again, undone and redone", Reopened::BeforeTheUndo},
      {"undone, the window opened again, redone", Reopened::BeforeTheRedo},
      {"undone, redone, the window opened again", Reopened::AfterTheRedo}};
  const auto expectShown = [this](const WalkedState& expected, const char* when) {
    const WalkedState shown = walkedStateOf(window, true);
    EXPECT_TRUE(shown == expected) << when << ":" << differencesBetween(expected, shown);
  };
  for (const bool named : {false, true}) {
    for (const auto& [order, reopened] : orders) {
      SCOPED_TRACE(std::string(named ? "named boxes, " : "plain boxes, ") + order);
      createProjectFrom(containingClipboardTool(named));
      window = onlyWindow();
      ASSERT_NE(window, nullptr);
      enlarge(window);
      const auto reopenWhen = [this, reopened = reopened](Reopened now) {
        if (reopened != now) return;
        window = EditingRoadTest::reopened(window);
      };
      QToolButton* process = paletteButton(window, "Process");
      drawBox(window, process, kOuterAt);
      process->click();
      drag(window, kInnerAt, kInnerAt);
      const std::vector<int32_t> drawn = elementsOf(window, boxes(window));
      ASSERT_EQ(drawn.size(), 2u);
      ASSERT_EQ(partnersOf(drawn[1], "container"), std::vector<int32_t>{drawn[0]});
      cut(window, around, kOuterAt, "Copy");
      click(window, kPasteAt, Qt::LeftButton);
      const WalkedState before = walkedStateOf(window, true);
      paste(window, kPasteAt);
      const WalkedState pasted = walkedStateOf(window, true);
      ASSERT_EQ(boxes(window).size(), 4u);
      reopenWhen(Reopened::BeforeTheUndo);
      ASSERT_NE(window, nullptr);
      undo();
      expectShown(before, "undone");
      reopenWhen(Reopened::BeforeTheRedo);
      ASSERT_NE(window, nullptr);
      redo();
      expectShown(pasted, "redone");
      reopenWhen(Reopened::AfterTheRedo);
      ASSERT_NE(window, nullptr);
      expectShown(pasted, "at the end");
      EXPECT_TRUE(platform::testing::testUi().messages().empty());
      saveAndClose();
    }
  }
}

// On a type diagram a class cut by its pop-up item is one step; after Undo, Redo and Undo a new
// class is drawn into the model and the window alike.
TEST_F(OneHistoryRoadTest, AClassCutOnATypeDiagramIsOneStep) {
  startWithTwoDomainsAndAClass();
  constexpr QPoint kSecondClassAt{700, 550};
  const Held withClass = heldBy(window);
  click(window, kClassAt, Qt::LeftButton);
  click(window, kClassAt, Qt::RightButton);
  platform::testing::testUi().answerMessage(platform::ButtonOk, kClassesStay);
  choosePopUpItem(window, "Cut");
  platform::testing::testUi().clear();
  const Held cutOut = heldBy(window);
  ASSERT_NE(cutOut, withClass);
  expectHeld(cutOut, "cut");
  undo();
  expectHeld(withClass, "undone");
  redo();
  expectHeld(cutOut, "redone");
  undo();
  expectHeld(withClass, "undone again");
  drawBox(window, paletteButton(window, "Domain Class"), kSecondClassAt);
  EXPECT_EQ(shownBy(window), heldBy(window)) << "a class drawn after the undo";
  undo();
  expectHeld(withClass, "the new class undone");
}

// A class drawn into a domain, its box of an odd height centred on the place: Undo and Redo give
// every box back the place the window showed it at, the new class's and those of the classes
// that share its domain, and do so again and again.
TEST_F(OneHistoryRoadTest, UndoAndRedoOfANewClassGiveTheBoxesBackTheirPlaces) {
  const std::vector<std::pair<const char*, QPoint>> newClasses = {
      {"beside the class in its domain", {350, 733}},
      {"above the class in its domain", {300, 450}},
      {"into the other domain", {800, 666}},
  };
  for (const auto& [where, at] : newClasses) {
    SCOPED_TRACE(where);
    startWithTwoDomainsAndAClass();
    const std::vector<std::string> before = boxPlacesShownIn(window);
    drawBox(window, paletteButton(window, "Domain Class"), at);
    QApplication::sendPostedEvents();
    const std::vector<std::string> after = boxPlacesShownIn(window);
    ASSERT_EQ(after.size(), before.size() + 1);
    for (int round = 0; round < 2; ++round) {
      undo();
      EXPECT_EQ(boxPlacesShownIn(window), before) << "undone";
      redo();
      EXPECT_EQ(boxPlacesShownIn(window), after) << "redone";
    }
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
    saveAndClose();
  }
}

// What changes nothing the user sees is no step: after it one Undo takes back the last edit in the
// model and the window together, and after an Undo it leaves the Redo as it was. On a plan of the
// README's tool, with a Goal drawn anew before each.
TEST_F(OneHistoryRoadTest, WhatChangesNothingIsNoStep) {
  window = drawnMonday();
  ASSERT_NE(window, nullptr);
  enlarge(window);
  const std::vector<std::pair<const char*, std::function<void()>>> unchanging = {
      {"a form opened and closed unchanged", [&] { EXPECT_FALSE(openAndCloseForm(window, kTaskAt).empty()); }},
      {"a refresh", [&] { chooseFromDiagramMenu(window, "RefreshDiagram1"); }},
      {"a save", [] { save(); }},
      {"the window closed and opened again",
       [&] {
         TMyMDIForm* project = host::EditorWindows().front();
         window->close();
         QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         window = openMonday(project);
         ASSERT_NE(window, nullptr);
         enlarge(window);
       }},
  };
  int32_t column = 0;
  for (const auto& [name, act] : unchanging) {
    SCOPED_TRACE(name);
    const Held before = heldBy(window);
    drawBox(window, paletteButton(window, "Goal"), QPoint(150 + 200 * column++, 600));
    const Held after = heldBy(window);
    ASSERT_NE(after, before);
    act();
    expectHeld(after, "done");
    undo();
    expectHeld(before, "the edit undone");
    act();
    expectHeld(before, "done after the undo");
    redo();
    expectHeld(after, "the edit redone");
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
}

// A box drawn after Undo took the diagram back to empty is in the model and in the window.
TEST_F(OneHistoryRoadTest, ABoxDrawnAfterUndoingToAnEmptyDiagramIsShown) {
  createProjectFrom(roadTool());
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  QToolButton* process = paletteButton(window, "Process");
  const Held empty = heldBy(window);
  drawBox(window, process, {150, 120});
  undo();
  expectHeld(empty, "undone");
  drawBox(window, process, {420, 300});
  EXPECT_NE(heldBy(window), empty);
  EXPECT_EQ(shownBy(window), heldBy(window)) << "drawn after the undo";
}

// A domain deleted, its window closed and opened again: Undo brings the domain back to the
// window where it stood, and Redo takes it away again.
TEST_F(OneHistoryRoadTest, AWindowOpenedAgainShowsWhatUndoBringsBackWhereItStood) {
  startWithTwoDomainsAndAClass();
  const int32_t domain = elementAt(window, kFirstDomainAt);
  const auto placeOfDomain = [&]() -> std::optional<BoxPlace> {
    for (const int32_t box : boxes(window)) {
      if (elementsOf(window, {box}).front() == domain) return placeOf(window, box);
    }
    return std::nullopt;
  };
  const std::optional<BoxPlace> stood = placeOfDomain();
  ASSERT_TRUE(stood);
  const Held before = heldBy(window);
  answeringClassDeletions(window, domain, [&] { deleteBox(window, domain); });
  const Held after = heldBy(window);
  window = closeAndReopenPlanType(window);
  ASSERT_NE(window, nullptr);
  enlarge(window);
  undo();
  expectHeld(before, "undone in the window opened again");
  EXPECT_EQ(placeOfDomain(), stood);
  redo();
  expectHeld(after, "redone");
}

// Lines each ending on the line before, in a window opened again: the Undo of the deletion that
// took them brings every line of the chain back into the window, however long the chain.
TEST_F(OneHistoryRoadTest, AWindowOpenedAgainShowsEveryLineOfAChainThatUndoBringsBack) {
  window = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(window, nullptr);
  enlarge(window);
  const QPoint boxes[] = {kFirstBoxAt, kSecondBoxAt, kThirdBoxAt, kSecondTaskAt, kFreePlace};
  for (const QPoint at : boxes) drawBox(window, paletteButton(window, "Box"), at);
  int32_t onto = elementsOf(window, {drawLine(window, "Line", kFirstBoxAt, kSecondBoxAt)}).front();
  for (const QPoint from : {kThirdBoxAt, kSecondTaskAt, kFreePlace}) {
    const int32_t line = drawLine(window, "Line", from, pointAlong(pointsOf(window, onto), 0.5));
    ASSERT_NE(line, 0);
    onto = elementsOf(window, {line}).front();
  }
  const Held chain = heldBy(window);
  deleteBox(window, elementAt(window, kFirstBoxAt));
  ASSERT_NE(heldBy(window), chain);
  window = closeAndReopenPlanType(window);
  ASSERT_NE(window, nullptr);
  enlarge(window);
  undo();
  expectHeld(chain, "undone in the window opened again");
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// What Undo and Redo did to the tool's classes is what the next save writes: a class's naming
// undone and saved, redone and saved, its renaming undone and saved, then the project closed and
// opened again holds the class the window showed, and the name undone is free again.
TEST_F(OneHistoryRoadTest, ASaveAfterUndoOrRedoWritesTheToolsClasses) {
  startWithTwoDomainsAndAClass();
  const auto savedClassNamed = [this](const char* name) {
    std::ifstream file(std::filesystem::path(main.repository) / "metamodel.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.find('"' + std::string(name) + '"') != std::string::npos;
  };
  const auto classes = [] { return std::pair(GetObjectTypeIdByName(u"Jar") != 0, GetObjectTypeIdByName(u"Cup") != 0); };
  nameClass(window, kClassAt, "Jar");
  QApplication::sendPostedEvents();
  const Held jar = heldBy(window);
  undo();
  save();
  EXPECT_FALSE(savedClassNamed("Jar")) << "saved after the Undo";
  redo();
  save();
  EXPECT_TRUE(savedClassNamed("Jar")) << "saved after the Redo";
  nameClass(window, kClassAt, "Cup");
  QApplication::sendPostedEvents();
  save();
  undo();
  expectHeld(jar, "the renaming undone");
  EXPECT_NE(ProjectModified(), 0) << "the undone renaming is not saved yet";
  save();
  ASSERT_EQ(classes(), std::pair(true, false));

  saveCloseAndReopen();
  EXPECT_EQ(classes(), std::pair(true, false)) << "opened again";
  window = openPlanType(onlyWindow());
  ASSERT_NE(window, nullptr);
  enlarge(window);
  expectHeld(jar, "opened again");
  nameClass(window, kClassAt, "Cup");
  QApplication::sendPostedEvents();
  EXPECT_EQ(classes(), std::pair(false, true));
  EXPECT_TRUE(platform::testing::testUi().messages().empty()) << "the name undone is free";
}

// A box dragged away from the lines that run beside two others, one of which has a note on a line
// of the dragged box: the step moves the other two a few pixels apart. Undo and Redo, each as
// often as the user likes, give back exactly the places the window showed before and after it.
TEST_F(OneHistoryRoadTest, UndoAndRedoOfADragGiveBackThePlacesTheWindowShowed) {
  const int32_t dragged = drawBoxesBesideLines(noteRoadTool());
  ASSERT_NE(dragged, 0);
  ASSERT_TRUE(drawNoteBesideLines(dragged));

  const Held before = heldBy(window);
  const std::vector<std::string> placesBefore = boxPlacesShownIn(window);
  dragFarAway(dragged);
  const Held after = heldBy(window);
  const std::vector<std::string> placesAfter = boxPlacesShownIn(window);
  ASSERT_NE(placesAfter, placesBefore);
  expectUndoAndRedoGiveBack(before, placesBefore, after, placesAfter, "");
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A window closed and opened again after a step shows the model anew when Undo or Redo goes over
// that step: it gives back exactly the places the window showed before and after the step, as
// the window that made the step does. A container deleted with the box inside it, which made it
// larger than its style's size, comes back at that size, not fitted around the box again; a named
// container whose inner box loses its name keeps the size and place it showed, not fitted anew
// about its own name and that box; a line with a note on it, whose end goes back and forth
// between boxes, leaves every box where it stood, not where the layout of its new ends or the
// layout library's normalisation would put it.
TEST_F(OneHistoryRoadTest, AWindowOpenedAgainGivesBackThePlacesTheWindowShowedAtUndoAndRedo) {
  struct Case {
    const char* name;
    // Draws the diagram and gives back its step; none when the drawing failed.
    std::function<std::function<void()>()> draw;
  };
  const std::vector<Case> cases = {
      {"a container with a named box inside it deleted",
       [this]() -> std::function<void()> {
         const std::optional<int32_t> inside = drawContainerWithABoxInside();
         if (!inside) return {};
         // Its name makes it taller, and the container with it.
         nameClass(window, centreOfElement(window, *inside), "Inside");
         // A rubber band about the container selects it with what it holds.
         return [this] {
           drag(window, {800, 790}, {980, 890});
           pressKey(window, Qt::Key_Delete);
         };
       }},
      {"the box inside a named container named",
       [this]() -> std::function<void()> {
         const std::optional<int32_t> inside = drawContainerWithABoxInside();
         if (!inside) return {};
         // Named at its lower edge, below the box it holds: the container shows its name over
         // that box, at the size the box gave it.
         nameClass(window, kContainerAt + QPoint(0, 15), "Outer");
         const std::string named = "element " + std::to_string(partnersOf(*inside, "container").front()) + ": [Outer]";
         const DiagramTexts texts = textsHeldInModel(window);
         if (std::find(texts.begin(), texts.end(), named) == texts.end()) return {};
         return [this, inside] { nameClass(window, centreOfElement(window, *inside), "Inside"); };
       }},
      {"the end of a line with a note on it dragged onto another box",
       [this]() -> std::function<void()> {
         const int32_t dragged = drawBoxesBesideLines(nestingNoteRoadTool());
         if (dragged == 0 || !drawNoteBesideLines(dragged)) return {};
         const int32_t flow = edgeBetween(window, dragged, elementAt(window, {1050, 620}));
         if (flow == 0) return {};
         return [this, flow] { dragEnd(window, flow, false, {1050, 840}); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::function<void()> step = c.draw();
    ASSERT_TRUE(step);
    const Held before = heldBy(window);
    const std::vector<std::string> placesBefore = boxPlacesShownIn(window);
    step();
    const Held after = heldBy(window);
    const std::vector<std::string> placesAfter = boxPlacesShownIn(window);
    ASSERT_NE(after, before);
    closeAndReopenWindow();
    ASSERT_EQ(boxPlacesShownIn(window), placesAfter) << "opened again";
    expectUndoAndRedoGiveBack(before, placesBefore, after, placesAfter, " in the window opened again");
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
    saveAndClose();
  }
}

}  // namespace
}  // namespace host_testing
