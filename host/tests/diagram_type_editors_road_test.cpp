// The editors of a diagram type on the default tool, offscreen, as the user works them: the
// pop-up of the empty place of a diagram type's diagram opens the tool bar, pop-up menu and
// style editors; the palette name and picture of a box type set in its "Box Properties" show on
// the palette of a diagram of the type; a tool added in the tool bar editor shows once the
// window is configured again, and a pop-up item added in the pop-up editor at the next right
// click.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "palette/user_tool_bar.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using host::TMyMDIForm;
using main_test_kit::partnersOf;

// SetUp leaves three windows for the tests: the project diagram, the specification diagram and the
// diagram of one new type. The forms are modal, so a test sets the hook that works a form before
// the step that shows it.
class DiagramTypeEditorsRoadTest : public RoadTest {
 protected:
  // Each step opens the window the next one works in, and EditorWindows().back() is read right
  // after as the newest. Had the double-click opened nothing, back() would still be the
  // specification window, which the last assertion catches.
  void SetUp() override {
    main.window.resize(900, 700);
    createProjectFrom(fs::path(platform::runtimeFolder()) / "Tools" / "Default");
    project = onlyWindow();
    ASSERT_NE(project, nullptr);
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    specification = host::EditorWindows().back();
    ASSERT_NE(drawBox(specification, paletteButton(specification, "Diagram Type"), kTypeBoxPlace), 0);
    doubleClick(specification, kTypeBoxPlace);
    typeWindow = host::EditorWindows().back();
    ASSERT_NE(typeWindow, specification);
  }
  // openDiagramOfTheType returns early with its hook still set when no seed could be drawn, and
  // other hooks hold this fixture, so the hook goes before the base tears anything down.
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }

  // A diagram of the new type: a seed placed on the project diagram, its form closed, and
  // double-clicked.
  TMyMDIForm* openDiagramOfTheType() {
    // The hook must stand before the seed is drawn, since placing the seed already shows its form.
    platform::setModalHook([](QDialog& form) { clickButton(form, "Close"); });
    main.area->setActiveSubWindow(project);
    // Counted before the double-click, so that exactly one more window is asked for: with three
    // open, four must follow. Any other count gives nullptr, which the tests assert against.
    const size_t windows = host::EditorWindows().size();
    if (drawBox(project, paletteButton(project, "my new diagram"), kEmptyPlace) == 0) return nullptr;
    doubleClick(project, kEmptyPlace);
    platform::setModalHook({});
    return host::EditorWindows().size() == windows + 1 ? host::EditorWindows().back() : nullptr;
  }

  // The item of the type diagram's empty-place pop-up, with the hook that works its form.
  void openEditor(const std::string& item, std::function<void(QDialog&)> work) {
    // The title is noted before the work starts, so a form counts as shown even if its work stops
    // at a failed assertion. The hook is cleared once the item is chosen, so the form has to run
    // to its end within choosePopUpItem.
    platform::setModalHook([this, work](QDialog& form) {
      shownForms.push_back(form.windowTitle().toStdString());
      work(form);
    });
    // A diagram of the type opened in the meantime may be the active window, so the type's own
    // window is activated before the click.
    main.area->setActiveSubWindow(typeWindow);
    click(typeWindow, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(typeWindow, item);
    platform::setModalHook({});
  }

  // The same point serves in several windows. On the project diagram it is empty only until
  // openDiagramOfTheType puts the seed there; the type's box has its own place below.
  static constexpr QPoint kEmptyPlace{300, 250};
  static constexpr QPoint kTypeBoxPlace{200, 150};
  TMyMDIForm* project = nullptr;
  TMyMDIForm* specification = nullptr;
  TMyMDIForm* typeWindow = nullptr;
  // Titles in the order the forms came up, from openEditor and the hook of the box type's test.
  // The seed's form, closed in openDiagramOfTheType, is not noted here.
  std::vector<std::string> shownForms;
};

TEST_F(DiagramTypeEditorsRoadTest, TheEmptyPlacesItemsOpenTheirEditors) {
  const std::vector<std::string> items = {"Add ToolBar", "Add PopUp", "Diagram Style"};
  // One form per item, in the order of the list, so shownForms[0] belongs to "Add ToolBar" and
  // shownForms[2] to "Diagram Style". An item that shows no form, or two, breaks the count of
  // three.
  for (const std::string& item : items) openEditor(item, [](QDialog& form) { clickButton(form, "Close"); });
  ASSERT_EQ(shownForms.size(), 3u);
  // Only the end of the title is compared, and its leading blank asks for something before it: a
  // bare "Toolbar" would fail.
  EXPECT_TRUE(shownForms[0].ends_with(" Toolbar")) << shownForms[0];
  EXPECT_TRUE(shownForms[1].ends_with(" PopUp")) << shownForms[1];
  EXPECT_EQ(shownForms[2], "Style");
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
}

// The diagram of the type is opened before its type changes, so the new entry has to reach the
// palette of a window already open, with no configuring step in between.
TEST_F(DiagramTypeEditorsRoadTest, ABoxTypesPaletteNameAndPictureShowOnTheTypesDiagram) {
  TMyMDIForm* diagramOfType = openDiagramOfTheType();
  ASSERT_NE(diagramOfType, nullptr);
  const size_t entriesBefore = diagramOfType->PaletteItems.size();
  fs::create_directories(fs::current_path() / "Project" / "Pictures");
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  const fs::path chosen = fs::current_path() / "Project" / "Pictures" / "task.bmp";
  ASSERT_TRUE(picture.save(QString::fromStdString(chosen.string()), "BMP"));

  main.area->setActiveSubWindow(typeWindow);
  ASSERT_NE(drawBox(typeWindow, paletteButton(typeWindow, "Box"), {150, 120}), 0);
  // A failed ASSERT in this lambda leaves only the lambda; the test body goes on, and the checks
  // after the double-click still run.
  platform::setModalHook([this, &chosen](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    auto* tree = form.findChildren<QTreeWidget*>().last();
    tree->setCurrentItem(tree->topLevelItem(0));
    QLineEdit* name = besideLabel<QLineEdit>(form, "Palette Element Name");
    ASSERT_NE(name, nullptr);
    typeInto(name, "Task");
    // The picture's button may be of either class, so both are looked up; the test fails only when
    // neither stands beside the label.
    QToolButton* image = besideLabel<QToolButton>(form, "Icon Path");
    QPushButton* imageButton = besideLabel<QPushButton>(form, "Icon Path");
    // The answer is queued before the click, because the file dialog asks for it while the click
    // is still running.
    platform::testing::testUi().answerOpenFile(platform::fromUtf8(chosen.string()));
    if (image != nullptr) {
      image->click();
    } else {
      ASSERT_NE(imageButton, nullptr);
      imageButton->click();
    }
    clickButton(form, "Close");
  });
  doubleClick(typeWindow, {150, 120});
  platform::setModalHook({});
  EXPECT_EQ(shownForms, std::vector<std::string>{"Box Properties"});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  // Exactly one entry more, and it is the last, which lets back() below stand for the new box type
  // in both the items and the buttons.
  ASSERT_EQ(diagramOfType->PaletteItems.size(), entriesBefore + 1);
  const auto& entry = diagramOfType->PaletteItems.back();
  EXPECT_EQ(entry.Caption, u"Task");
  EXPECT_GE(entry.ImageIndex, 0) << "the picture is found by its plain name";
  EXPECT_EQ(diagramOfType->PaletteButtons().back()->toolTip(), QStringLiteral("Task"));
}

TEST_F(DiagramTypeEditorsRoadTest, AToolAddedInTheToolBarEditorShowsAfterConfiguration) {
  TMyMDIForm* diagramOfType = openDiagramOfTheType();
  ASSERT_NE(diagramOfType, nullptr);
  openEditor("Add ToolBar", [](QDialog& form) {
    addFirstRow(form, {"Zoom"});
    clickButton(form, "Close");
  });
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  // The tool bar is read only after this command, which the open window needs to take up the added
  // tool.
  diagramOfType->MenuItem("AfterConfiguration1")->trigger();
  ASSERT_NE(diagramOfType->UserToolBar(), nullptr);
  std::vector<std::string> hints;
  for (QToolButton* button : diagramOfType->UserToolBar()->Buttons()) hints.push_back(button->toolTip().toStdString());
  EXPECT_EQ(hints, std::vector<std::string>{"Zoom"});
}

// A tool whose procedure the library lacks is reported by one message that names the procedure.
TEST_F(DiagramTypeEditorsRoadTest, AToolWithoutItsProcedureGivesOneMessage) {
  TMyMDIForm* diagramOfType = openDiagramOfTheType();
  ASSERT_NE(diagramOfType, nullptr);
  openEditor("Add ToolBar", [](QDialog& form) {
    // The second cell names the procedure. It comes back in the message behind a fixed prefix, as
    // "T7_Func_no_such_check".
    addFirstRow(form, {"Check", "no_such_check"});
    clickButton(form, "Close");
  });
  diagramOfType->MenuItem("AfterConfiguration1")->trigger();
  main.area->setActiveSubWindow(diagramOfType);
  ASSERT_NE(diagramOfType->UserToolBar(), nullptr);
  const std::vector<QToolButton*> buttons = diagramOfType->UserToolBar()->Buttons();
  ASSERT_EQ(buttons.size(), 1u);
  auto& ui = platform::testing::testUi();
  const std::u16string notFound = u"Probably, Function not found \n\"T7_Func_no_such_check\".";
  // Queued before the click, as the message is answered within it. The one message counted below
  // is the only one of the whole test, so adding the tool and configuring gave none.
  ui.answerMessage(platform::ButtonOk, notFound);
  buttons[0]->click();
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, notFound);
}

// Unlike a tool, the item needs no configuring step: the window opened before the edit shows it at
// the next right click.
TEST_F(DiagramTypeEditorsRoadTest, AnItemAddedInThePopUpEditorShowsAtTheNextRightClick) {
  TMyMDIForm* diagramOfType = openDiagramOfTheType();
  ASSERT_NE(diagramOfType, nullptr);
  openEditor("Add PopUp", [](QDialog& form) {
    addFirstRow(form, {"Hello"});
    clickButton(form, "Close");
  });
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  main.area->setActiveSubWindow(diagramOfType);
  click(diagramOfType, kEmptyPlace, Qt::RightButton);
  const std::vector<std::string> shown = shownPopUpMenu(diagramOfType);
  // Only the item's presence is checked, so the other items of the pop-up and their order may
  // change without breaking this test.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Hello"), shown.end());
  // The menu is still open after its items were read, so it is closed before the fixture tears
  // down.
  diagramOfType->UserMenu().close();
}

}  // namespace
}  // namespace host_testing
