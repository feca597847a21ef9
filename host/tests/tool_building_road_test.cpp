// A tool built by its user from nothing, offscreen, as the user works it: a new tool made in
// the tools folder as "New tool..." makes it, a diagram type drawn on its specification
// diagram, on that type's diagram a box type "Task" with a compartment type "Title", a palette
// entry with a picture, a fill colour and the title's font size. A project of that tool then
// draws a task that looks as defined, also after it is opened again.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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
using main_test_kit::attrOf;
using main_test_kit::partnersOf;
using Texts = std::vector<std::string>;

constexpr QPoint kEmptyPlace{300, 250};
constexpr QPoint kTypeBoxPlace{200, 150};
constexpr QPoint kTaskPlace{150, 120};
constexpr uint32_t kTaskColour = 0x3366CC;

class ToolBuildingRoadTest : public RoadTest {
 protected:
  void SetUp() override { main.window.resize(900, 700); }
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }

  // In the box's "Box Properties" the user names the type "Task", adds the input row "Title",
  // gives the type palette entry 1 named "Task" with a picture of the runtime folder's, and a
  // new fill colour in its "Style".
  void defineTask(QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    if (form.windowTitle() == QStringLiteral("Box Style")) {
      platform::testing::testUi().answerColor(kTaskColour);
      form.findChild<QPushButton*>(QStringLiteral("BkgColor"))->click();
      form.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
      return;
    }
    shownTree(form)->setCurrentItem(shownTree(form)->topLevelItem(0));
    typeBeside(form, "Name", QStringLiteral("Task"));
    clickButton(form, "AddChild");
    QTreeWidgetItem* added = shownTree(form)->topLevelItem(0)->child(0);
    ASSERT_NE(added, nullptr);
    shownTree(form)->setCurrentItem(added);
    typeBeside(form, "Name", QStringLiteral("Title"));
    chooseRowType(form, "InputRow");
    shownTree(form)->setCurrentItem(shownTree(form)->topLevelItem(0));
    typeBeside(form, "Palette Element Nr", QStringLiteral("1"));
    typeBeside(form, "Palette Element Name", QStringLiteral("Task"));
    platform::testing::testUi().answerOpenFile(platform::fromUtf8(pictureChosen().string()));
    auto* picture = besideLabel<QAbstractButton>(form, QStringLiteral("Icon Path"));
    ASSERT_NE(picture, nullptr);
    picture->click();
    clickButton(form, "Style");
    clickButton(form, "Close");
  }

  // In "Compartment Style" the user chooses "Title", selects its style and sets its font size.
  void setTitleFontSize(QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    auto* types = form.findChild<QComboBox*>();
    ASSERT_NE(types, nullptr);
    types->setCurrentIndex(types->findText(QStringLiteral("Title")));
    QTreeWidget* styles = shownTree(form);
    ASSERT_NE(styles, nullptr);
    ASSERT_GT(styles->topLevelItemCount(), 0);
    styles->setCurrentItem(styles->topLevelItem(0));
    typeBeside(form, "Font Size", QStringLiteral("12"));
    clickButton(form, "Close");
  }

  static fs::path pictureChosen() { return fs::path(platform::runtimeFolder()) / "Images" / "CLASS.BMP"; }

  // A new tool in the folder, a diagram type drawn on its specification diagram, and the diagram
  // of that type opened; null when one of the windows does not open.
  TMyMDIForm* newToolsTypeDiagram(const fs::path& tool) {
    createToolInto(tool);
    TMyMDIForm* project = onlyWindow();
    if (project == nullptr) return nullptr;
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    TMyMDIForm* specification = host::EditorWindows().back();
    if (drawBox(specification, paletteButton(specification, "Diagram Type"), kTypeBoxPlace) == 0) return nullptr;
    doubleClick(specification, kTypeBoxPlace);
    TMyMDIForm* typeWindow = host::EditorWindows().back();
    return typeWindow == specification ? nullptr : typeWindow;
  }

  // The diagram of the project's only diagram type: its seed placed on the project diagram, the
  // seed's form closed, and the seed double-clicked.
  TMyMDIForm* openDiagramThroughNewSeed(TMyMDIForm* project) {
    platform::setModalHook([this](QDialog& form) {
      shownForms.push_back(form.windowTitle().toStdString());
      clickButton(form, "Close");
    });
    QToolButton* seedButton = paletteButton(project, "my new diagram");
    if (seedButton == nullptr || drawBox(project, seedButton, kEmptyPlace) == 0) return nullptr;
    platform::setModalHook({});
    return openDiagramOfSeed(project);
  }
  static TMyMDIForm* openDiagramOfSeed(TMyMDIForm* project) {
    const size_t windows = host::EditorWindows().size();
    doubleClick(project, kEmptyPlace);
    return host::EditorWindows().size() == windows + 1 ? host::EditorWindows().back() : nullptr;
  }

  // The tool saved and closed, a project of it made, and the hints of the palette buttons of the
  // diagram of its only diagram type, in order; empty when that diagram does not open.
  Texts paletteOfAProjectOf(const fs::path& tool) {
    saveAndClose();
    createProjectFrom(tool);
    Texts hints;
    TMyMDIForm* diagram = openDiagramThroughNewSeed(onlyWindow());
    if (diagram == nullptr) return hints;
    for (QToolButton* button : diagram->PaletteButtons()) hints.push_back(button->toolTip().toStdString());
    return hints;
  }

  // What the user sees of the task drawn: its fill colour, and of its "Title" the text and the
  // font size.
  static Texts taskLook(int32_t task) {
    Texts look;
    for (int32_t style : partnersOf(task, "elemStyle")) look.push_back("fill " + attrOf(style, "bkgColor"));
    for (int32_t compartment : partnersOf(task, "compartment")) {
      const std::vector<int32_t> type = partnersOf(compartment, "compartType");
      if (type.empty() || attrOf(type.front(), "caption") != "Title") continue;
      look.push_back("Title \"" + attrOf(compartment, "value") + "\"");
      for (int32_t style : partnersOf(compartment, "compartStyle")) look.push_back("size " + attrOf(style, "fontSize"));
    }
    return look;
  }
  static Texts expectedLook() { return {"fill " + std::to_string(kTaskColour), "Title \"\"", "size 12"}; }

  static void expectTaskOnPalette(TMyMDIForm* window) {
    const auto entry = std::find_if(window->PaletteItems.begin(), window->PaletteItems.end(),
                                    [](const auto& item) { return item.Caption == u"Task"; });
    ASSERT_NE(entry, window->PaletteItems.end());
    EXPECT_GE(entry->ImageIndex, 0) << "the picture is found by its plain name";
    QToolButton* button = paletteButton(window, "Task");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull());
  }

  // A line drawn with the palette's "Line" from the box at one place to the box at the other;
  // 0 when none was drawn.
  static int32_t drawLine(TMyMDIForm* window, QPoint from, QPoint to) {
    host::EditorControl& control = window->Control();
    const int32_t before = control.GEDiagramGetLineCount(window->EditorDiagram);
    paletteButton(window, "Line")->click();
    drag(window, from, to);
    if (control.GEDiagramGetLineCount(window->EditorDiagram) != before + 1) return 0;
    return control.GEDiagramGetLine(window->EditorDiagram, before);
  }

  // The caption and number of the palette entry of the type that the drawn symbol defines.
  static std::string paletteEntryOf(TMyMDIForm* window, int32_t symbol) {
    const std::vector<int32_t> type = partnersOf(elementsOf(window, {symbol}).front(), "target_type");
    if (type.empty()) return "no type";
    const std::vector<int32_t> entry = partnersOf(type.front(), "paletteElement");
    if (entry.empty()) return "no entry";
    return attrOf(entry.front(), "caption") + " " + attrOf(entry.front(), "nr");
  }

  // The palette name and number that the properties of the type drawn at the place show when
  // they are opened again.
  static std::string paletteShownFor(TMyMDIForm* window, QPoint at) {
    std::string shown = "no form";
    platform::setModalHook([&shown](QDialog& form) {
      const auto* nr = besideLabel<QLineEdit>(form, QStringLiteral("Palette Element Nr"));
      const auto* nameField = besideLabel<QLineEdit>(form, QStringLiteral("Palette Element Name"));
      const auto* nameChoice = besideLabel<QComboBox>(form, QStringLiteral("Palette Element Name"));
      const bool line = form.windowTitle() == QStringLiteral("Line Properties");
      if (nr != nullptr && (line ? nameChoice != nullptr : nameField != nullptr)) {
        const QString name = line ? nameChoice->currentText() : nameField->text();
        shown = name.toStdString() + " " + nr->text().toStdString();
      }
      clickButton(form, "Close");
    });
    doubleClick(window, at);
    platform::setModalHook({});
    return shown;
  }

  Texts shownForms;
};

TEST_F(ToolBuildingRoadTest, ATaskTypeBuiltInANewToolIsDrawnAsDefinedInAProjectOfTheTool) {
  const fs::path tool = fs::current_path() / "Tools" / "Tasks";
  TMyMDIForm* typeWindow = newToolsTypeDiagram(tool);
  ASSERT_NE(typeWindow, nullptr);
  ASSERT_NE(drawBox(typeWindow, paletteButton(typeWindow, "Box"), kTaskPlace), 0);

  platform::setModalHook([this](QDialog& form) { defineTask(form); });
  doubleClick(typeWindow, kTaskPlace);
  EXPECT_EQ(shownForms, (Texts{"Box Properties", "Box Style"}));
  platform::setModalHook([this](QDialog& form) { setTitleFontSize(form); });
  click(typeWindow, kTaskPlace, Qt::RightButton);
  choosePopUpItem(typeWindow, "Add CompartStyles");
  platform::setModalHook({});
  EXPECT_EQ(shownForms, (Texts{"Box Properties", "Box Style", "Compartment Style"}));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  saveAndClose();

  shownForms.clear();
  createProjectFrom(tool);
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  TMyMDIForm* tasks = openDiagramThroughNewSeed(project);
  ASSERT_NE(tasks, nullptr);
  EXPECT_EQ(shownForms, Texts{"NewDiagram Properties"});
  expectTaskOnPalette(tasks);
  const int32_t box = drawBox(tasks, paletteButton(tasks, "Task"), kTaskPlace);
  ASSERT_NE(box, 0);
  const int32_t task = elementsOf(tasks, {box}).front();
  EXPECT_EQ(taskLook(task), expectedLook());
  Texts rows;
  platform::setModalHook([this, &rows](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      if (label->isVisible()) rows.push_back(label->text().toStdString());
    }
    clickButton(form, "Close");
  });
  doubleClick(tasks, kTaskPlace);
  platform::setModalHook({});
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Title"), rows.end()) << "the property form shows a \"Title\" row";
  EXPECT_TRUE(platform::testing::testUi().messages().empty());

  saveCloseAndReopen();
  project = onlyWindow();
  ASSERT_NE(project, nullptr);
  tasks = openDiagramOfSeed(project);
  ASSERT_NE(tasks, nullptr);
  expectTaskOnPalette(tasks);
  EXPECT_EQ(elementsOf(tasks, boxes(tasks)), std::vector<int32_t>{task});
  EXPECT_EQ(taskLook(task), expectedLook());
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// Box types made in the order A, B, C with palette numbers 3, 1, 2 stand on the palette of a
// project of the tool by their numbers, not in the order they were made.
TEST_F(ToolBuildingRoadTest, ThePaletteOfAProjectOfTheToolFollowsTheNumbers) {
  const fs::path tool = fs::current_path() / "Tools" / "Shop";
  TMyMDIForm* typeWindow = newToolsTypeDiagram(tool);
  ASSERT_NE(typeWindow, nullptr);
  const struct {
    const char* name;
    const char* nr;
    QPoint at;
  } types[] = {{"A", "3", {100, 100}}, {"B", "1", {300, 100}}, {"C", "2", {200, 300}}};
  for (const auto& type : types) {
    ASSERT_NE(drawBox(typeWindow, paletteButton(typeWindow, "Box"), type.at), 0) << type.name;
    platform::setModalHook([&type](QDialog& form) {
      if (form.windowTitle() != QStringLiteral("Box Properties")) return;
      shownTree(form)->setCurrentItem(shownTree(form)->topLevelItem(0));
      typeBeside(form, "Name", QString::fromUtf8(type.name));
      typeBeside(form, "Palette Element Nr", QString::fromUtf8(type.nr));
      typeBeside(form, "Palette Element Name", QString::fromUtf8(type.name));
      clickButton(form, "Close");
    });
    doubleClick(typeWindow, type.at);
    platform::setModalHook({});
  }
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(paletteOfAProjectOf(tool), (Texts{"Deselect icon", "B", "C", "A"}));
}

// The palette number and name of box and line types, typed in either order in their
// "Box Properties" and "Line Properties", stay together on the type's palette entry: the
// repository keeps both, the dialog opened again shows both, and a project of the tool puts
// the entries in the order of the numbers.
TEST_F(ToolBuildingRoadTest, APaletteNumberTypedBeforeOrAfterTheNameStaysWithIt) {
  const fs::path tool = fs::current_path() / "Tools" / "Roads";
  TMyMDIForm* typeWindow = newToolsTypeDiagram(tool);
  ASSERT_NE(typeWindow, nullptr);
  constexpr QPoint left{150, 150}, right{450, 150}, below{450, 450};
  std::vector<int32_t> symbols;
  for (const QPoint at : {left, right, below}) {
    symbols.push_back(drawBox(typeWindow, paletteButton(typeWindow, "Box"), at));
    ASSERT_NE(symbols.back(), 0);
  }
  for (const auto& [from, to] : {std::pair{left, right}, std::pair{right, below}}) {
    symbols.push_back(drawLine(typeWindow, from, to));
    ASSERT_NE(symbols.back(), 0);
  }
  const struct {
    const char* name;
    const char* nr;
    bool nrFirst;
    QPoint at;
    int32_t symbol;
  } types[] = {{"Start", "4", true, left, symbols[0]},
               {"Stop", "2", false, right, symbols[1]},
               {"Goes", "3", true, {300, 150}, symbols[3]},
               {"Falls", "1", false, {450, 300}, symbols[4]}};
  for (const auto& type : types) {
    platform::setModalHook([&type](QDialog& form) {
      if (!form.windowTitle().endsWith(QStringLiteral(" Properties"))) return;
      shownTree(form)->setCurrentItem(shownTree(form)->topLevelItem(0));
      typeBeside(form, "Name", QString::fromUtf8(type.name));
      if (type.nrFirst) typeBeside(form, "Palette Element Nr", QString::fromUtf8(type.nr));
      typeBeside(form, "Palette Element Name", QString::fromUtf8(type.name));
      if (!type.nrFirst) typeBeside(form, "Palette Element Nr", QString::fromUtf8(type.nr));
      clickButton(form, "Close");
    });
    doubleClick(typeWindow, type.at);
    platform::setModalHook({});
  }
  for (const auto& type : types) {
    const std::string expected = std::string(type.name) + " " + type.nr;
    EXPECT_EQ(paletteEntryOf(typeWindow, type.symbol), expected) << "kept for " << type.name;
    EXPECT_EQ(paletteShownFor(typeWindow, type.at), expected) << "shown for " << type.name;
  }
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(paletteOfAProjectOf(tool), (Texts{"Deselect icon", "Falls", "Stop", "Goes", "Start"}));
}

}  // namespace
}  // namespace host_testing
