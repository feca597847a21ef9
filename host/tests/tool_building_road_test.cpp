// A tool built by its user from nothing, offscreen, as the user works it: a new tool made in
// the tools folder as "New tool..." makes it, a diagram type drawn on its specification
// diagram, on that type's diagram a box type "Task" with a compartment type "Title", a palette
// entry with a picture, a fill colour and the title's font size. A project of that tool then
// draws a task that looks as defined, also after it is opened again.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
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

// The user drops the "Row Type" list down and picks the kind.
void chooseRowType(QDialog& form, const char* kind) {
  auto* rowType = besideLabel<QComboBox>(form, QStringLiteral("Row Type"));
  ASSERT_NE(rowType, nullptr);
  rowType->showPopup();
  rowType->hidePopup();
  const int index = rowType->findText(QLatin1String(kind));
  ASSERT_GE(index, 0) << "the row type list offers no " << kind;
  rowType->setCurrentIndex(index);
}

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
  saveAndClose();

  createProjectFrom(tool);
  TMyMDIForm* shop = openDiagramThroughNewSeed(onlyWindow());
  ASSERT_NE(shop, nullptr);
  Texts hints;
  for (QToolButton* button : shop->PaletteButtons()) hints.push_back(button->toolTip().toStdString());
  EXPECT_EQ(hints, (Texts{"Deselect icon", "B", "C", "A"}));
}

}  // namespace
}  // namespace host_testing
