// One user action is one undo step of the window and the project together; the Undo and Redo
// a user reaches (the window's menu, the tool bar, the keys) act alike, whatever dialog came
// before them; and Undo and Redo in a window opened again give back the places they gave before.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "toolbar/editor_tool_bar.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using platform::testing::testUi;

class UserActionStepsRoadTest : public EditingRoadTest {
 protected:
  void TearDown() override {
    platform::setModalHook({});
    EditingRoadTest::TearDown();
  }

  void startWithTwoDomainsAndAClass() {
    window = EditingRoadTest::startWithTwoDomainsAndAClass();
    ASSERT_NE(window, nullptr);
  }

  // The model holds what was expected, and the window shows it.
  void expectHolding(const DiagramHolding& expected, const std::string& when) {
    EXPECT_EQ(holdingInModel(window), expected) << when;
    EXPECT_EQ(holdingShownIn(window), holdingInModel(window)) << when;
  }

  // The window's menu opened as the user opens it, showing its items as they are now, and the
  // item clicked.
  static void chooseFromShownMenu(TMyMDIForm* window, const char* menuName, const char* item) {
    auto* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr) << menuName;
    QAction* action = window->MenuItem(item);
    ASSERT_NE(action, nullptr) << item;
    menu->popup(QPoint(0, 0));
    QApplication::sendPostedEvents();
    ASSERT_TRUE(action->isEnabled()) << item;
    menu->hide();
    action->trigger();
    QApplication::sendPostedEvents();
  }

  // "Print Diagram" to a PDF file: its page set-up and page selection, the file named, and the
  // message that names the file.
  static void printToPdf(TMyMDIForm* window) {
    platform::setModalHook([](QDialog& form) {
      if (auto* all = form.findChild<QPushButton*>(QStringLiteral("SelectAllBtn"))) all->click();
      form.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    platform::PrintChoice choice;
    choice.outputFile = platform::fromUtf8((std::filesystem::current_path() / "printed.pdf").string());
    testUi().answerPrint(choice);
    testUi().answerMessage(platform::ButtonOk, u"printed.pdf");
    chooseFromShownMenu(window, "Diagram1", "PrintDiagram1");
    platform::setModalHook({});
  }

  static constexpr QPoint kSecondClassAt{750, 550};
  static constexpr uint32_t kChosenBackdrop = 0x3366CC;

  // Where each symbol of the window stands: a box's place and size, a line's points, one text a
  // symbol, named by its element.
  static DiagramTexts geometryOf(TMyMDIForm* window) {
    DiagramTexts places;
    for (const int32_t box : boxes(window)) {
      const BoxPlace place = placeOf(window, box);
      places.push_back("box " + std::to_string(elementsOf(window, {box}).front()) + " at " +
                       std::to_string(place.x) + "," + std::to_string(place.y) + " " + std::to_string(place.width) + "x" +
                       std::to_string(place.height));
    }
    for (const int32_t edge : edgesHeldIn(window)) {
      std::string text = "line " + std::to_string(edge) + " through";
      for (const GPoint& point : pointsOf(window, edge)) text += " " + std::to_string(point.x) + "," + std::to_string(point.y);
      places.push_back(text);
    }
    std::sort(places.begin(), places.end());
    return places;
  }

  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }

  TMyMDIForm* window = nullptr;
};

// The recording responder's answers, each box shown modally first as the program shows it, so
// that the windows lose their activation to it and get it back as they do for a user.
class ModalBoxes final : public platform::UiServices {
 public:
  ModalBoxes() { platform::setUiServices(this); }
  ~ModalBoxes() override { platform::setUiServices(&testUi()); }
  ModalBoxes(const ModalBoxes&) = delete;
  ModalBoxes& operator=(const ModalBoxes&) = delete;

  platform::MessageButton messageBox(const platform::MessageRequest& request) override {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdU16String(request.text));
    QTimer::singleShot(0, &box, [&box] { box.accept(); });
    box.exec();
    return testUi().messageBox(request);
  }
  std::optional<WideString> chooseOpenFile(const platform::FileDialogRequest& request) override {
    return testUi().chooseOpenFile(request);
  }
  std::optional<WideString> chooseSaveFile(const platform::FileDialogRequest& request) override {
    return testUi().chooseSaveFile(request);
  }
  std::optional<WideString> chooseFolder(const platform::FileDialogRequest& request) override {
    return testUi().chooseFolder(request);
  }
  bool chooseFont(platform::FontChoice& font) override { return testUi().chooseFont(font); }
  bool chooseColor(uint32_t& color) override { return testUi().chooseColor(color); }
  bool choosePrint(platform::PrintChoice& print) override { return testUi().choosePrint(print); }
  bool choosePageSetup(platform::PageSetupChoice& page) override { return testUi().choosePageSetup(page); }
  void setWaitCursor(bool waiting) override { testUi().setWaitCursor(waiting); }
};

// Each road to a modal dialog of a window, answered as a user answers it.
struct DialogRoad {
  const char* name;
  std::function<void(TMyMDIForm*)> open;
};

// After each dialog an enabled Undo and Redo of the tool bar act as the menu's do: the last step
// is taken back and made again, in the model and in the window. Each dialog on a tool of its own,
// its boxes shown modally as the program shows them.
TEST_F(UserActionStepsRoadTest, TheToolBarsUndoAndRedoActAfterEveryDialog) {
  const std::vector<DialogRoad> roads = {
      {"Print Diagram to a PDF file", &printToPdf},
      {"Save As Picture",
       [](TMyMDIForm* w) {
         testUi().answerSaveFile(platform::fromUtf8((std::filesystem::current_path() / "picture.bmp").string()));
         chooseFromShownMenu(w, "Diagram1", "SaveAsPicture1");
       }},
      {"Zoom, Custom...",
       [](TMyMDIForm* w) {
         platform::setModalHook([](QDialog& form) { clickButton(form, "&Close"); });
         chooseFromShownMenu(w, "Diagram1", "ZoomCustom1");
         platform::setModalHook({});
       }},
      {"Information",
       [](TMyMDIForm* w) {
         testUi().answerMessage(platform::ButtonOk, u"Diagram contains");
         chooseFromShownMenu(w, "Commands1", "Information1");
       }},
      {"the Class dialog opened and closed", [](TMyMDIForm* w) { EXPECT_FALSE(openAndCloseForm(w, kClassAt).empty()); }},
  };
  const ModalBoxes modal;
  for (const DialogRoad& road : roads) {
    SCOPED_TRACE(road.name);
    startWithTwoDomainsAndAClass();
    host::TGEToolBar* bar = host::EditorToolBar();
    ASSERT_NE(bar, nullptr);
    const DiagramHolding before = holdingInModel(window);
    drawBox(window, paletteButton(window, "Domain Class"), kSecondClassAt);
    const DiagramHolding drawn = holdingInModel(window);
    ASSERT_NE(drawn, before);
    road.open(window);
    EXPECT_EQ(testUi().pendingAnswers(), 0u);
    testUi().clear();
    ASSERT_EQ(bar->BoundWindow(), window);
    ASSERT_TRUE(bar->UndoButton->isEnabled());
    bar->UndoButton->click();
    QApplication::sendPostedEvents();
    expectHolding(before, "undone by the tool bar");
    ASSERT_TRUE(bar->RedoButton->isEnabled());
    bar->RedoButton->click();
    QApplication::sendPostedEvents();
    expectHolding(drawn, "redone by the tool bar");
    EXPECT_FALSE(bar->RedoButton->isEnabled());
    EXPECT_TRUE(testUi().messages().empty());
    saveAndClose();
  }
}

// The Undo and Redo keys act while the history offers a step, though the Diagram menu showed
// its items disabled before the step was made.
TEST_F(UserActionStepsRoadTest, TheUndoAndRedoKeysActAfterTheDiagramMenuShowedThemDisabled) {
  createProjectFrom(roadTool());
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const auto pressShortcutOf = [&](const char* item) {
    const QKeyCombination key = window->MenuItem(item)->shortcut()[0];
    pressKey(window, key.key(), key.keyboardModifiers());
  };
  auto* menu = window->findChild<QMenu*>(QStringLiteral("Diagram1"));
  ASSERT_NE(menu, nullptr);
  menu->popup(QPoint(0, 0));
  QApplication::sendPostedEvents();
  menu->hide();
  const DiagramHolding empty = holdingInModel(window);
  drawBox(window, paletteButton(window, "Process"), {150, 120});
  const DiagramHolding drawn = holdingInModel(window);
  ASSERT_NE(drawn, empty);
  pressShortcutOf("Undo1");
  expectHolding(empty, "undone by its key");
  pressShortcutOf("Redo1");
  expectHolding(drawn, "redone by its key");
  EXPECT_TRUE(testUi().messages().empty());
}

// The look the tool keeps for the diagram's element types, one text a value.
DiagramTexts styleDefaults() {
  const std::vector<std::pair<const char*, std::vector<const char*>>> kinds = {
      {"NodeStyle", {"shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength", "bkgColor", "lineColor", "width",
                     "height", "picture", "picStyle", "picPos", "alignment"}},
      {"EdgeStyle", {"shapeCode", "shapeStyle", "lineWidth", "bkgColor", "lineColor", "lineType", "startShapeCode",
                     "endShapeCode", "middleShapeCode"}},
      {"CompartStyle", {"alignment", "adjustment", "adornment", "isVisible", "fontCharSet", "fontSize", "fontStyle",
                        "fontColor", "fontTypeFace", "picture", "picStyle", "picPos"}},
  };
  DiagramTexts values;
  for (const auto& [kind, attributes] : kinds) {
    for (const int32_t style : main_test_kit::objectsOf(kind)) {
      for (const char* attribute : attributes) {
        values.push_back(std::string(kind) + " " + std::to_string(style) + " " + attribute + "=" + main_test_kit::attrOf(style, attribute));
      }
    }
  }
  return values;
}

// A command of the window's menus that changes the project, and what it changes there and in
// the window.
struct ProjectCommand {
  const char* name;
  std::function<void(TMyMDIForm*)> choose;
  std::function<DiagramTexts(TMyMDIForm*)> changes;
};

// The diagram's background as the window shows it and as the project holds it.
DiagramTexts backgroundOf(TMyMDIForm* window) {
  return {"shown " + std::to_string(window->Control().GEDiagramGetBkgColor(0)),
          "held " + main_test_kit::attrOf(window->DiagramId, "bkgColor")};
}

// "Save As Defaults" and "Set Color" after a box was moved are steps of their own: Undo takes
// back the command alone and leaves the box where it was moved, the next Undo the move; Redo
// brings each back in turn. Chosen once more unchanged, the command makes no step.
TEST_F(UserActionStepsRoadTest, ACommandThatChangesTheProjectIsAStepOfItsOwn) {
  constexpr QPoint kDrawnAt{150, 120}, kMovedTo{300, 300};
  const std::vector<ProjectCommand> commands = {
      {"Save As Defaults", [](TMyMDIForm* w) { chooseFromShownMenu(w, "Commands1", "SaveAsDefaults1"); },
       [](TMyMDIForm*) { return styleDefaults(); }},
      {"Diagram Background, Set Color",
       [](TMyMDIForm* w) {
         testUi().answerColor(kChosenBackdrop);
         chooseFromShownMenu(w, "Diagram1", "DiagrramBackground1");
       },
       &backgroundOf},
  };
  for (const ProjectCommand& command : commands) {
    SCOPED_TRACE(command.name);
    createProjectFrom(roadTool());
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    const int32_t box = drawBox(window, paletteButton(window, "Process"), kDrawnAt);
    drag(window, kDrawnAt, kMovedTo);
    ASSERT_EQ(centreOf(window, box), kMovedTo);
    const DiagramTexts kept = command.changes(window);
    command.choose(window);
    const DiagramTexts changed = command.changes(window);
    ASSERT_NE(changed, kept);
    const auto expectAt = [&](QPoint place, const DiagramTexts& changes, const char* when) {
      const QPoint centre = centreOf(window, box);
      EXPECT_EQ(std::pair(centre.x(), centre.y()), std::pair(place.x(), place.y())) << when;
      EXPECT_EQ(command.changes(window), changes) << when;
    };
    undo();
    expectAt(kMovedTo, kept, "the command undone");
    undo();
    expectAt(kDrawnAt, kept, "the move undone");
    redo();
    expectAt(kMovedTo, kept, "the move redone");
    redo();
    expectAt(kMovedTo, changed, "the command redone");
    command.choose(window);
    expectAt(kMovedTo, changed, "the command chosen again unchanged");
    undo();
    expectAt(kMovedTo, kept, "the command chosen again unchanged, then undone");
    EXPECT_EQ(testUi().pendingAnswers(), 0u);
    EXPECT_TRUE(testUi().messages().empty());
    saveAndClose();
  }
}

// A change of parent, a plain move and a line-end move, undone, the window closed and opened
// again: Redo puts the symbols where the edit put them and Undo where they stood before it, as
// without the window opened again.
TEST_F(UserActionStepsRoadTest, UndoAndRedoInAWindowOpenedAgainGiveBackThePlaces) {
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"a class dragged into the other domain", [&] { drag(window, kClassAt, kSecondDomainAt); }},
      {"a class moved within its domain", [&] { drag(window, kClassAt, kClassAt + QPoint(90, 120)); }},
      {"a domain moved with its class", [&] { drag(window, kFirstDomainAt + QPoint(100, 100), kFirstDomainAt + QPoint(100, 250)); }},
      {"a box resized",
       [&] {
         click(window, kThirdBoxAt, Qt::LeftButton);
         const BoxPlace place = placeOf(window, boxes(window).back());
         drag(window, QPoint(place.x + place.width, place.y + place.height), QPoint(place.x + place.width + 40, place.y + place.height + 30));
       }},
      {"a line bent",
       [&] {
         const QPoint middle = (kFirstBoxAt + kSecondBoxAt) / 2;
         click(window, middle, Qt::LeftButton);
         drag(window, middle, middle + QPoint(0, 90));
       }},
      {"a line's end moved to another box",
       [&] {
         const int32_t edge = edgeBetween(window, elementAt(window, kFirstBoxAt), elementAt(window, kSecondBoxAt));
         ASSERT_NE(edge, 0);
         dragEnd(window, edge, false, kThirdBoxAt);
       }},
  };
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    startWithTwoDomainsAndAClass();
    for (const QPoint at : {kFirstBoxAt, kSecondBoxAt, kThirdBoxAt}) drawBox(window, paletteButton(window, "Box"), at);
    ASSERT_NE(drawLine(window, "Line", kFirstBoxAt, kSecondBoxAt), 0);
    const DiagramHolding before = holdingInModel(window);
    const DiagramTexts placesBefore = geometryOf(window);
    edit();
    const DiagramHolding after = holdingInModel(window);
    const DiagramTexts placesAfter = geometryOf(window);
    ASSERT_NE(placesAfter, placesBefore);
    undo();
    expectHolding(before, "undone");
    EXPECT_EQ(geometryOf(window), placesBefore) << "undone";
    window = closeAndReopenPlanType(window);
    ASSERT_NE(window, nullptr);
    enlarge(window);
    EXPECT_EQ(geometryOf(window), placesBefore) << "opened again";
    redo();
    expectHolding(after, "redone in the window opened again");
    EXPECT_EQ(geometryOf(window), placesAfter) << "redone in the window opened again";
    undo();
    expectHolding(before, "undone again");
    EXPECT_EQ(geometryOf(window), placesBefore) << "undone again";
    EXPECT_TRUE(testUi().messages().empty());
    saveAndClose();
  }
}

}  // namespace
}  // namespace host_testing
