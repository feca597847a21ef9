// A user's steps on a tool's type diagram, through the real control and host, each one step of
// the window and the project together, and a window opened again shows what the model holds after
// every Undo and Redo.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using platform::testing::testUi;

// The control's class codes of what a selection holds: boxes, lines, free comments and forks.
constexpr int32_t kSelectedKinds[] = {9, 19, 27, 34};

class WindowStepsRoadTest : public EditingRoadTest {
 protected:
  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }

  // The model holds what was expected, and the window shows it.
  void expectHolding(const DiagramHolding& expected, const std::string& when) {
    EXPECT_EQ(holdingInModel(window), expected) << when;
    EXPECT_EQ(holdingShownIn(window), holdingInModel(window)) << when;
  }

  // The type diagram of a new tool "Tasks", enlarged; a failure when it does not open.
  void startTypeDiagram() {
    window = startTasksTool(std::filesystem::current_path() / std::to_string(++tools_) / "Tools" / "Tasks");
    ASSERT_NE(window, nullptr);
    enlarge(window);
  }

  // The place of the box showing the element; a failure when none shows it.
  static BoxPlace placeOfElement(TMyMDIForm* window, int32_t element) {
    for (const int32_t box : boxes(window)) {
      if (elementsOf(window, {box}).front() == element) return placeOf(window, box);
    }
    ADD_FAILURE() << "no box shows " << element;
    return {};
  }

  static std::string placeText(const BoxPlace& place) {
    return std::to_string(place.x) + "," + std::to_string(place.y) + " " + std::to_string(place.width) + "x" +
           std::to_string(place.height);
  }

  // How many boxes, lines, free comments and forks the window shows selected.
  static int32_t selectedCount(TMyMDIForm* window) {
    int32_t count = 0;
    for (const int32_t classCode : kSelectedKinds) {
      count += window->Control().GEDiagramGetSelectedCount(window->EditorDiagram, classCode);
    }
    return count;
  }

  // In a project of the road tool, a box drawn and its lower edge dragged up past its upper one:
  // the mouse stops at the least height, 10 pixels. Its element, and where it stood before and
  // after.
  void drawABoxAndResizeItToTenPixels(int32_t& element, BoxPlace& drawn, BoxPlace& resized) {
    createProjectFrom(roadTool());
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    enlarge(window);
    constexpr QPoint kBoxAt{300, 300};
    element = elementsOf(window, {drawBox(window, paletteButton(window, "Process"), kBoxAt)}).front();
    click(window, kBoxAt, Qt::LeftButton);
    drawn = placeOfElement(window, element);
    drag(window, {drawn.x + drawn.width / 2, drawn.y + drawn.height}, {drawn.x + drawn.width / 2, drawn.y - 40});
    resized = placeOfElement(window, element);
    ASSERT_EQ(resized.height, 10);
  }

  TMyMDIForm* window = nullptr;

 private:
  int tools_ = 0;
};

// How the user comes to press Delete after drawing a class in a domain, and whether Delete then
// takes the class.
struct DeleteRoad {
  const char* name;
  // The rubber band from above and left of the domain to the place the road names: none for the
  // class left active as drawn.
  std::function<std::optional<QPoint>(const BoxPlace& domain, const BoxPlace& cls)> bandTo;
  bool takesTheClass;
};

// A Domain and a Domain Class drawn inside it (the active box, nothing selected), then Delete:
// whatever Delete takes, it is one step, and the Undos after it go on with the steps before, the
// class's drawing and then the domain's; the Redos bring them again. Delete takes the active class:
// as drawn, or after a rubber band about it, which makes the one box it holds the active one with
// nothing selected; after a rubber band to a place inside the domain above and left of the class's
// lower right corner, which holds no symbol whole and leaves nothing active, it takes nothing and
// makes no step.
TEST_F(WindowStepsRoadTest, DeleteWithNothingSelectedIsOneStepOrNone) {
  const std::vector<DeleteRoad> roads = {
      {"the class active as drawn", [](const BoxPlace&, const BoxPlace&) { return std::optional<QPoint>(); }, true},
      {"a rubber band about the class",
       [](const BoxPlace&, const BoxPlace& cls) {
         return std::optional<QPoint>(QPoint(cls.x + cls.width + 10, cls.y + cls.height + 10));
       },
       true},
      {"a rubber band that took nothing",
       [](const BoxPlace& domain, const BoxPlace& cls) {
         return std::optional<QPoint>(QPoint(cls.x + cls.width / 2, domain.y + 10));
       },
       false},
  };
  for (const DeleteRoad& road : roads) {
    SCOPED_TRACE(road.name);
    startTypeDiagram();
    const DiagramHolding empty = holdingInModel(window);
    const int32_t domain = elementsOf(window, {drawBox(window, paletteButton(window, "Domain"), kFirstDomainAt)}).front();
    const DiagramHolding withDomain = holdingInModel(window);
    const int32_t cls = elementsOf(window, {drawBox(window, paletteButton(window, "Domain Class"), kClassAt)}).front();
    ASSERT_NE(cls, 0);
    const DiagramHolding withClass = holdingInModel(window);
    ASSERT_NE(withClass, withDomain);

    const BoxPlace around = placeOfElement(window, domain);
    if (const std::optional<QPoint> to = road.bandTo(around, placeOfElement(window, cls))) {
      drag(window, {around.x - 30, around.y - 30}, *to);
    }
    ASSERT_EQ(selectedCount(window), 0);
    const std::vector<int32_t> active = elementsOf(window, {window->Control().GEDiagramGetActiveSymbol()});
    ASSERT_EQ(active, road.takesTheClass ? std::vector<int32_t>{cls} : std::vector<int32_t>{0});
    if (road.takesTheClass) testUi().answerMessage(platform::ButtonOk, kClassesStay);
    pressKey(window, Qt::Key_Delete);
    EXPECT_EQ(testUi().pendingAnswers(), 0u);
    testUi().clear();
    const DiagramHolding deleted = holdingInModel(window);
    EXPECT_EQ(holdingShownIn(window), deleted) << "Delete pressed";
    EXPECT_EQ(deleted != withClass, road.takesTheClass);

    if (road.takesTheClass) {
      undo();
      expectHolding(withClass, "the deletion undone");
    }
    undo();
    expectHolding(withDomain, "the class's drawing undone");
    undo();
    expectHolding(empty, "the domain's drawing undone");
    redo();
    expectHolding(withDomain, "the domain's drawing redone");
    redo();
    expectHolding(withClass, "the class's drawing redone");
    if (road.takesTheClass) {
      redo();
      expectHolding(deleted, "the deletion redone");
    }
    EXPECT_TRUE(testUi().messages().empty());
    saveAndClose();
  }
}

// The long road of a type diagram, its window closed and opened again from the project tree in
// the middle: two domains with classes and an association between them; in the window opened
// again a class named "C6", dragged towards an empty place and given a composition, both undone; an
// attribute added to it and undone with its naming; a line's start dragged onto another class;
// then Undo back to the first steps and Redo again. After every step, Undo and Redo the window
// shows what the model holds.
TEST_F(WindowStepsRoadTest, AWindowOpenedAgainShowsWhatTheModelHoldsAlongALongRoadOfUndosAndRedos) {
  startTypeDiagram();
  constexpr QPoint kFirstClass{150, 480}, kSecondClass{350, 480}, kThirdClass{700, 480}, kFourthClass{200, 680};
  constexpr QPoint kEmptyPlace{650, 200};
  std::vector<DiagramHolding> steps{holdingInModel(window)};
  const auto step = [&](const std::string& name, const std::function<void()>& act) {
    SCOPED_TRACE(name);
    act();
    QApplication::sendPostedEvents();
    steps.push_back(holdingInModel(window));
    EXPECT_EQ(holdingShownIn(window), steps.back()) << name;
  };
  // The form an association or composition opens as it is drawn is closed as it shows.
  const auto drawLink = [&](const QString& button, QPoint from, QPoint to) {
    platform::setModalHook([](QDialog& form) { clickButton(form, "Close"); });
    const int32_t line = drawLine(window, button, from, to);
    platform::setModalHook({});
    return line;
  };
  step("the first domain", [&] { drawBox(window, paletteButton(window, "Domain"), kFirstDomainAt); });
  step("its first class", [&] { drawBox(window, paletteButton(window, "Domain Class"), kFirstClass); });
  step("its second class", [&] { drawBox(window, paletteButton(window, "Domain Class"), kSecondClass); });
  step("the second domain", [&] { drawBox(window, paletteButton(window, "Domain"), kSecondDomainAt); });
  step("its class", [&] { drawBox(window, paletteButton(window, "Domain Class"), kThirdClass); });
  int32_t association = 0;
  step("an association between the domains' classes",
       [&] { association = elementsOf(window, {drawLink("Domain Association", kSecondClass, kThirdClass)}).front(); });
  step("one more class in the first domain", [&] { drawBox(window, paletteButton(window, "Domain Class"), kFourthClass); });
  const int32_t c6 = elementAt(window, kFourthClass);
  ASSERT_NE(c6, 0);

  window = reopened(window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(holdingShownIn(window), steps.back()) << "opened again";
  const auto expectStep = [&](size_t index, const std::string& when) { expectHolding(steps[index], when); };

  step("the class named C6", [&] { nameClass(window, kFourthClass, "C6"); });
  step("C6 dragged towards an empty place", [&] {
    click(window, kEmptyPlace, Qt::LeftButton);
    drag(window, kFourthClass, kEmptyPlace);
  });
  step("a composition to C6", [&] { drawLink("Domain Composition", kFirstClass, centreOfElement(window, c6)); });
  undo();
  expectStep(steps.size() - 2, "the composition undone");
  undo();
  expectStep(steps.size() - 3, "the drag undone");
  steps.resize(steps.size() - 2);
  step("an attribute added to C6", [&] { addClassAttribute(window, centreOfElement(window, c6), "a1", "String"); });
  undo();
  expectStep(steps.size() - 2, "the attribute undone");
  undo();
  expectStep(steps.size() - 3, "the naming undone");
  steps.resize(steps.size() - 2);
  step("the association's start dragged onto the first class", [&] {
    click(window, kEmptyPlace, Qt::LeftButton);
    dragEnd(window, association, true, kFirstClass);
  });
  for (size_t undone = 1; undone <= 8; ++undone) {
    undo();
    expectStep(steps.size() - 1 - undone, "undo " + std::to_string(undone) + " of eight");
  }
  const size_t at = steps.size() - 9;
  for (size_t redone = 1; at + redone < steps.size(); ++redone) {
    redo();
    expectStep(at + redone, "redo " + std::to_string(redone));
  }
  testUi().clear();
}

// A box resized by the mouse to the least height the mouse gives, 10 pixels, then deleted: in a
// window opened again, Undo brings it back at the size the window showed, not at the least size
// the control's GEBoxSetSize gives a box, and Redo and Undo again keep it.
TEST_F(WindowStepsRoadTest, ABoxTheMouseMadeTenPixelsHighComesBackAtThatHeight) {
  BoxPlace drawn, resized;
  int32_t element = 0;
  ASSERT_NO_FATAL_FAILURE(drawABoxAndResizeItToTenPixels(element, drawn, resized));
  ASSERT_EQ(resized.width, drawn.width);
  const DiagramHolding withBox = holdingInModel(window);
  click(window, {resized.x + resized.width / 2, resized.y + resized.height / 2}, Qt::LeftButton);
  pressKey(window, Qt::Key_Delete);
  const DiagramHolding without = holdingInModel(window);
  ASSERT_NE(without, withBox);
  window = reopened(window);
  ASSERT_NE(window, nullptr);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    undo();
    expectHolding(withBox, "the deletion undone in the window opened again");
    EXPECT_EQ(placeText(placeOfElement(window, element)), placeText(resized));
    redo();
    expectHolding(without, "the deletion redone");
  }
  EXPECT_TRUE(testUi().messages().empty());
}

// A box resized by the mouse to 10 pixels high, then the window closed and opened again: Undo of
// the resize in the window opened again, which shows the model anew, gives the box it keeps the
// height the step before stored, and Redo the 10 pixels, not the least size of GEBoxSetSize.
TEST_F(WindowStepsRoadTest, AResizeUndoneAndRedoneInAWindowOpenedAgainGivesTheBoxItKeepsItsStoredSize) {
  BoxPlace drawn, resized;
  int32_t element = 0;
  ASSERT_NO_FATAL_FAILURE(drawABoxAndResizeItToTenPixels(element, drawn, resized));
  window = reopened(window);
  ASSERT_NE(window, nullptr);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    undo();
    EXPECT_EQ(placeText(placeOfElement(window, element)), placeText(drawn)) << "the resize undone";
    redo();
    EXPECT_EQ(placeText(placeOfElement(window, element)), placeText(resized)) << "the resize redone";
  }
  EXPECT_TRUE(testUi().messages().empty());
}

// How many pixels of the window's diagram the screen shows otherwise than the diagram paints itself
// now, once the window painted what it was told to: a picture left from before where the control
// did not repaint what it changed. The screen is the top-level window's backing store.
int stalePixelsOf(TMyMDIForm* window) {
  // The window system's events too: the windows are exposed and paint what they were told to.
  QApplication::processEvents();
  QApplication::sendPostedEvents();
  auto* area = window->findChild<QAbstractScrollArea*>();
  if (area == nullptr) return -1;
  QWidget* viewport = area->viewport();
  const QPoint at = viewport->mapToGlobal(QPoint(0, 0));
  const QImage shown = viewport->screen()->grabWindow(0, at.x(), at.y(), viewport->width(), viewport->height()).toImage()
                           .convertToFormat(QImage::Format_RGB32);
  const QImage fresh = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != fresh.size()) return -2;
  int stale = 0;
  for (int y = 0; y < fresh.height(); ++y) {
    for (int x = 0; x < fresh.width(); ++x) stale += shown.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
  }
  return stale;
}

// A class dragged from one domain into the other, the window closed and opened again: Undo and Redo
// of the change of parent show the model anew, and the screen shows no picture of the class in
// the domain it left; so after the change itself and in the window that made it.
TEST_F(WindowStepsRoadTest, UndoAndRedoOfAChangeOfParentRepaintTheAreaTheClassLeaves) {
  // The main window holds the whole diagram window, so that the screen shows all of it.
  main.window.resize(1600, 1500);
  window = startWithTwoDomainsAndAClass();
  ASSERT_NE(window, nullptr);
  const DiagramHolding before = holdingInModel(window);
  ASSERT_EQ(stalePixelsOf(window), 0) << "drawn";
  drag(window, kClassAt, kSecondDomainAt);
  const DiagramHolding after = holdingInModel(window);
  ASSERT_NE(after, before);
  EXPECT_EQ(stalePixelsOf(window), 0) << "moved";
  undo();
  EXPECT_EQ(stalePixelsOf(window), 0) << "undone";
  redo();
  EXPECT_EQ(stalePixelsOf(window), 0) << "redone";
  window = reopened(window);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(stalePixelsOf(window), 0) << "opened again";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    undo();
    expectHolding(before, "undone in the window opened again");
    EXPECT_EQ(stalePixelsOf(window), 0) << "undone in the window opened again";
    redo();
    expectHolding(after, "redone in the window opened again");
    EXPECT_EQ(stalePixelsOf(window), 0) << "redone in the window opened again";
  }
  EXPECT_TRUE(testUi().messages().empty());
}

// "Save As Picture" from the window's Diagram menu opens the save dialog showing the enhanced
// metafiles first; a name typed there without an extension is written as an enhanced metafile
// with their extension, and with the bitmaps chosen, as a bitmap with theirs.
TEST_F(WindowStepsRoadTest, SaveAsPictureShowsTheEnhancedMetafilesAndGivesATypedNameTheirExtension) {
  createProjectFrom(roadTool());
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  drawBox(window, paletteButton(window, "Process"), {150, 120});
  const std::filesystem::path folder = std::filesystem::current_path() / "pictures";
  std::filesystem::create_directories(folder);
  struct Case {
    const char* name;
    const char* chosenType;  // null: the one shown first
    const char* saved;
    const char* signature;   // at its offset in the file
    size_t offset;
  };
  const Case cases[] = {
      {"the type shown first", nullptr, "first.emf", " EMF", 40},
      {"the bitmaps chosen", "Windows bitmaps", "second.bmp", "BM", 0},
  };
  // The program's own dialogs, as the user meets them, while the test lasts.
  struct RealDialogs {
    platform::QtUiServices services;
    RealDialogs() { platform::setUiServices(&services); }
    ~RealDialogs() { platform::setUiServices(&testUi()); }
  };
  std::optional<RealDialogs> realDialogs;
  realDialogs.emplace();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString shownFirst;
    platform::setModalHook([&](QDialog& shown) {
      auto* types = shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* name = shown.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = shown.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      ASSERT_NE(types, nullptr);
      ASSERT_NE(name, nullptr);
      ASSERT_NE(buttons, nullptr);
      shownFirst = types->currentText();
      if (c.chosenType != nullptr) {
        const int index = types->findText(QString::fromLatin1(c.chosenType), Qt::MatchStartsWith);
        ASSERT_GE(index, 0);
        // The user picks it from the list with the arrow keys.
        while (types->currentIndex() < index) {
          QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
          QApplication::sendEvent(types, &down);
        }
      }
      name->setText(QString::fromStdString((folder / std::filesystem::path(c.saved).stem()).string()));
      buttons->button(QDialogButtonBox::Save)->click();
    });
    chooseFromDiagramMenu(window, "SaveAsPicture1");
    platform::setModalHook({});
    EXPECT_TRUE(shownFirst.startsWith(QStringLiteral("Enhanced metafiles (*.emf)"))) << shownFirst.toStdString();
    std::ifstream file(folder / c.saved, std::ios::binary);
    ASSERT_TRUE(file.good()) << "no " << c.saved;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), c.offset + 4);
    EXPECT_EQ(bytes.substr(c.offset, std::string(c.signature).size()), c.signature);
  }
  realDialogs.reset();
  size_t written = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++written;
  EXPECT_EQ(written, 2u) << "one file a save";
}

}  // namespace
}  // namespace host_testing
