// The default tool's own road through the whole product, offscreen: the project diagram's
// pop-up opens the diagram of diagram types in a window of its own; a "Diagram Type" box drawn
// there puts its diagram type on the project diagram's palette; saved, closed and reopened, box
// and palette entry are still there, and a double click on the box opens its diagram with the
// palette of the diagram-type diagrams in sight.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "host/trovi.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/model_and_window.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using main_test_kit::partnersOf;
using host::EditorControl;
using host::TMyMDIForm;

class DefaultToolRoadTest : public RoadTest {
 protected:
  void SetUp() override {
    // The area as large as the program's beside its project tree and under its bars: smaller
    // than a diagram window.
    main.window.resize(677, 567);
    createProjectFrom(fs::path(platform::runtimeFolder()) / "Tools" / "Default");
  }

  // The diagram of diagram types, opened from the project diagram's pop-up in a window of its own.
  static TMyMDIForm* openDiagramTypesDiagram(TMyMDIForm* project) {
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    const int32_t type = main_test_kit::objectsById("GraphDiagramType").at("specificationDgr");
    const std::vector<int32_t> diagrams = partnersOf(type, "graphDiagram");
    return diagrams.size() == 1 ? host::FindEditorWindow(diagrams.front()) : nullptr;
  }

  static std::vector<std::u16string> paletteCaptions(TMyMDIForm* window) {
    std::vector<std::u16string> captions;
    for (const auto& item : window->PaletteItems) captions.push_back(item.Caption);
    return captions;
  }

  static int32_t drawDiagramType(TMyMDIForm* typesDiagram, QPoint at) {
    QToolButton* diagramTypeButton = paletteButton(typesDiagram, "Diagram Type");
    return diagramTypeButton ? drawBox(typesDiagram, diagramTypeButton, at) : 0;
  }

  // A diagram type drawn on the diagram of diagram types, its diagram opened with its form closed
  // and a "Domain" box drawn at its empty place; the type diagram's window, null when a step fails.
  TMyMDIForm* domainOnANewType() {
    TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
    if (typesDiagram == nullptr || drawDiagramType(typesDiagram, {200, 150}) == 0) return nullptr;
    doubleClick(typesDiagram, {200, 150});
    TMyMDIForm* window = host::EditorWindows().back();
    closeFormsTyping(QString());
    return drawBox(window, paletteButton(window, "Domain"), kEmptyPlace) != 0 ? window : nullptr;
  }

  // The diagram of a diagram type offers the tool's items for drawing element types, each with
  // its picture, in sight.
  static void expectDrawingPalette(TMyMDIForm* window) {
    const std::vector<std::u16string> drawingItems{u"Box",          u"Line",
                                                   u"SubType",      u"Domain",
                                                   u"Domain Class", u"Domain Association",
                                                   u"Domain SubclassOf", u"Domain Composition"};
    EXPECT_EQ(paletteCaptions(window), drawingItems);
    EXPECT_EQ(window->PaletteButtons().size(), drawingItems.size() + 1);
    for (const auto& item : window->PaletteItems) EXPECT_GE(item.ImageIndex, 0) << platform::toUtf8(item.Caption);
    EXPECT_TRUE(paletteInSight(window));
  }

  // Whether the user sees every palette button whole within the main window's area.
  static bool paletteInSight(TMyMDIForm* window) {
    const QWidget* area = window->mdiArea()->viewport();
    const std::vector<QToolButton*> buttons = window->PaletteButtons();
    return !buttons.empty() && std::all_of(buttons.begin(), buttons.end(), [area](const QToolButton* button) {
             const QRect shown(button->mapTo(area, QPoint(0, 0)), button->size());
             return button->isVisible() && area->rect().contains(shown);
           });
  }

  // The first of the controls that the user sees.
  template <typename Control>
  static Control* firstVisible(const QList<Control*>& controls) {
    for (Control* control : controls) {
      if (control->isVisible()) return control;
    }
    return nullptr;
  }
  // The titles of the forms shown; each is closed with its Close button after the user typed
  // the text, if any, into its first field in sight and left it.
  void closeFormsTyping(const QString& text) {
    platform::setModalHook([this, text](QDialog& form) {
      shownForms.push_back(form.windowTitle().toStdString());
      QLineEdit* field = firstVisible(form.findChildren<QLineEdit*>());
      if (!text.isEmpty() && field != nullptr) {
        QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &gained);
        field->setText(text);
        QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &lost);
      }
      for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Close")) button->click();
      }
    });
  }
  // The visible grid of the form's shown tab.
  static QTableWidget* visibleTable(QDialog& form) { return firstVisible(form.findChildren<QTableWidget*>()); }
  // The editing controls of the grid's selected row, from left to right.
  static std::vector<QWidget*> selectedRowCells(QDialog& form) {
    std::vector<QWidget*> cells;
    QTableWidget* table = visibleTable(form);
    if (table == nullptr) return cells;
    for (QWidget* control : table->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isVisible() && (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)))
        cells.push_back(control);
    }
    std::sort(cells.begin(), cells.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    return cells;
  }
  // The focus enters the control and leaves it again, the action between.
  template <typename Action>
  static void visit(QWidget* control, Action action) {
    QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &gained);
    action();
    QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &lost);
  }
  static void leave(QWidget* control) {
    ASSERT_NE(control, nullptr);
    visit(control, [] {});
  }
  static void typeInto(QWidget* control, const std::string& text) {
    visit(control, [control, &text] {
      if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(QString::fromStdString(text));
      if (auto* combo = qobject_cast<QComboBox*>(control)) combo->setCurrentText(QString::fromStdString(text));
    });
  }
  // The user types the name into the "Class" dialog's name field, the one line outside its table.
  static void typeClassName(QDialog& form, const QTableWidget& table, const std::string& name) {
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
      if (!table.isAncestorOf(field)) typeInto(field, name);
    }
  }
  // The user picks the combo box's item at the index; answers the item's text.
  static std::string choose(QWidget* control, int index) {
    auto* combo = qobject_cast<QComboBox*>(control);
    if (combo == nullptr || combo->count() <= index) return "no item " + std::to_string(index);
    visit(combo, [combo, index] { combo->setCurrentIndex(index); });
    return combo->itemText(index).toStdString();
  }
  // The user drops the "Row Type" list down and picks the kind.
  static void chooseRowType(QDialog& form, const char* kind) {
    for (QComboBox* combo : form.findChildren<QComboBox*>()) {
      if (!combo->isVisible()) continue;
      combo->showPopup();
      combo->hidePopup();
      const int index = combo->findText(QLatin1String(kind));
      if (index < 0) continue;
      combo->setCurrentIndex(index);
      return;
    }
    ADD_FAILURE() << "no row type list offers " << kind;
  }
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }

  // The diagram of a diagram type drawn on the diagram of diagram types, opened by a double click
  // on its box; null when it did not open.
  TMyMDIForm* openNewDiagramTypesDiagram() {
    TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
    const QPoint at{200, 150};
    if (typesDiagram == nullptr || drawDiagramType(typesDiagram, at) == 0) return nullptr;
    doubleClick(typesDiagram, at);
    return host::EditorWindows().size() == 3u ? host::EditorWindows().back() : nullptr;
  }

  // Whether the window's "Diagram" menu, opened, offers the item ("Undo1", "Redo1").
  static bool offered(TMyMDIForm* window, const char* item) {
    QMenu* diagram = window->MainMenu1()->findChild<QMenu*>(QStringLiteral("Diagram1"));
    if (diagram == nullptr) {
      ADD_FAILURE() << "the window has no \"Diagram\" menu";
      return false;
    }
    emit diagram->aboutToShow();
    return window->MenuItem(item)->isEnabled();
  }
  static bool undoOffered(TMyMDIForm* window) { return offered(window, "Undo1"); }
  // The window's menu item, when its menu offers it.
  static void asTheUserCan(TMyMDIForm* window, const char* item) {
    if (offered(window, item)) window->MenuItem(item)->trigger();
    QApplication::sendPostedEvents();
  }
  static void undoAsTheUserCan(TMyMDIForm* window) { asTheUserCan(window, "Undo1"); }

  static constexpr QPoint kEmptyPlace{300, 250};
  static constexpr uint32_t kNewColour = 0x00AA55;
  std::vector<std::string> shownForms;
};

TEST_F(DefaultToolRoadTest, ADiagramTypeDrawnOnTheDiagramOfDiagramTypesIsOnTheProjectPaletteAfterReopening) {
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  const int32_t projectDiagram = project->DiagramId;
  EXPECT_TRUE(project->PaletteItems.empty());

  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(project);
  ASSERT_NE(typesDiagram, nullptr);
  EXPECT_EQ(host::EditorWindows().size(), 2u);
  const QPoint at{200, 150};
  const int32_t box = drawDiagramType(typesDiagram, at);
  ASSERT_NE(box, 0);
  const BoxPlace drawn = placeOf(typesDiagram, box);
  const int32_t element = elementsOf(typesDiagram, {box}).front();
  const std::vector<int32_t> targets = partnersOf(element, "target");
  ASSERT_EQ(targets.size(), 1u);
  const int32_t diagram = targets.front();
  // The program rebuilds the palettes of its windows once the tool changed.
  EXPECT_EQ(paletteCaptions(project), std::vector<std::u16string>{u"my new diagram"});
  ASSERT_EQ(project->PaletteButtons().size(), 2u);
  EXPECT_EQ(project->PaletteButtons()[1]->toolTip(), QStringLiteral("my new diagram"));
  EXPECT_TRUE(paletteInSight(project));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());

  saveCloseAndReopen();
  project = onlyWindow();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->DiagramId, projectDiagram);
  EXPECT_EQ(paletteCaptions(project), std::vector<std::u16string>{u"my new diagram"});
  typesDiagram = openDiagramTypesDiagram(project);
  ASSERT_NE(typesDiagram, nullptr);
  const std::vector<int32_t> reopened = boxes(typesDiagram);
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_EQ(elementsOf(typesDiagram, reopened), std::vector<int32_t>{element});
  EXPECT_EQ(placeOf(typesDiagram, reopened.front()), drawn);

  doubleClick(typesDiagram, at);
  ASSERT_EQ(host::EditorWindows().size(), 3u);
  EXPECT_EQ(host::EditorWindows().back()->DiagramId, diagram);
  EXPECT_EQ(host::ActiveDiagramId(), diagram);
  expectDrawingPalette(host::EditorWindows().back());
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// The diagram of a new diagram type has no caption yet: the title is its type's caption alone.
TEST_F(DefaultToolRoadTest, ADoubleClickOnANewDiagramTypeOpensItsDiagramWithTheDrawingPalette) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  const int32_t box = drawDiagramType(typesDiagram, at);
  ASSERT_NE(box, 0);
  const std::vector<int32_t> targets = partnersOf(elementsOf(typesDiagram, {box}).front(), "target");
  ASSERT_EQ(targets.size(), 1u);

  doubleClick(typesDiagram, at);
  ASSERT_EQ(host::EditorWindows().size(), 3u);
  TMyMDIForm* window = host::EditorWindows().back();
  EXPECT_EQ(window->DiagramId, targets.front());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("diagramTypeDiagram "));
  expectDrawingPalette(window);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

TEST_F(DefaultToolRoadTest, APlacedSeedOpensItsFormAndTheNameTypedThereNamesItsDiagram) {
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(project);
  ASSERT_NE(typesDiagram, nullptr);
  ASSERT_NE(drawDiagramType(typesDiagram, {200, 150}), 0);
  QToolButton* seedButton = paletteButton(project, "my new diagram");
  ASSERT_NE(seedButton, nullptr);

  closeFormsTyping(QStringLiteral("Orders"));
  main.area->setActiveSubWindow(project);
  const int32_t seed = drawBox(project, seedButton, kEmptyPlace);
  ASSERT_NE(seed, 0);
  EXPECT_EQ(shownForms, std::vector<std::string>{"NewDiagram Properties"});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  const int32_t element = elementsOf(project, {seed}).front();
  const std::vector<int32_t> names = partnersOf(element, "compartment");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(main_test_kit::attrOf(names.front(), "value"), "Orders");
  const std::vector<int32_t> diagrams = partnersOf(element, "target");
  ASSERT_EQ(diagrams.size(), 1u);
  EXPECT_EQ(main_test_kit::attrOf(diagrams.front(), "caption"), "Orders");
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
}

TEST_F(DefaultToolRoadTest, ADoubleClickOnADomainBoxOpensItsForm) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  ASSERT_NE(drawDiagramType(typesDiagram, at), 0);
  doubleClick(typesDiagram, at);
  ASSERT_EQ(host::EditorWindows().size(), 3u);
  TMyMDIForm* window = host::EditorWindows().back();
  QToolButton* domainButton = paletteButton(window, "Domain");
  ASSERT_NE(domainButton, nullptr);
  closeFormsTyping(QString());
  const int32_t domain = drawBox(window, domainButton, kEmptyPlace);
  ASSERT_NE(domain, 0);
  shownForms.clear();
  doubleClick(window, kEmptyPlace);
  EXPECT_EQ(shownForms, std::vector<std::string>{"domain Properties"});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
}

// The diagram type box's "Properties" edits the box type of its seed: the name typed there and
// the colour chosen in its "Style" are the box's once the form is closed, also after the project
// is opened again.
TEST_F(DefaultToolRoadTest, TheSeedTypeOfADiagramTypeIsRenamedInItsPropertiesForm) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  const int32_t box = drawDiagramType(typesDiagram, at);
  ASSERT_NE(box, 0);
  const int32_t element = elementsOf(typesDiagram, {box}).front();
  const std::vector<int32_t> seedTypes = partnersOf(element, "target_type");
  ASSERT_EQ(seedTypes.size(), 1u);
  platform::setModalHook([this](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    if (form.windowTitle() == QStringLiteral("Box Style")) {
      platform::testing::testUi().answerColor(kNewColour);
      form.findChild<QPushButton*>(QStringLiteral("BkgColor"))->click();
      form.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
      return;
    }
    auto* tree = form.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    tree->setCurrentItem(tree->topLevelItem(0));
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
      if (field->text() != tree->topLevelItem(0)->text(0)) continue;
      field->clear();
      for (const QChar key : QStringLiteral("Orders")) field->insert(key);
      break;
    }
    for (const char* caption : {"Style", "Close"}) {
      for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String(caption)) button->click();
      }
    }
  });
  click(typesDiagram, at, Qt::RightButton);
  choosePopUpItem(typesDiagram, "Properties");
  EXPECT_EQ(shownForms, (std::vector<std::string>{"Box Properties", "Box Style"}));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(main_test_kit::attrOf(seedTypes.front(), "caption"), "Orders");
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);

  saveCloseAndReopen();
  typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  std::vector<std::string> names;
  for (int32_t compartment : partnersOf(element, "compartment")) {
    names.push_back(main_test_kit::attrOf(compartment, "input"));
  }
  EXPECT_NE(std::find(names.begin(), names.end(), "Orders"), names.end());
  EXPECT_NE(platform::toUtf8(host::propertyText(element, host::editorIds().element.style)).find(std::to_string(kNewColour)),
            std::string::npos);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// In the "Box Properties" of a diagram type box the user adds two compartment types to its seed
// type and deletes one of them again: closing leaves the type one compartment type more, and
// the box a compartment per compartment type, in the tree's order, beside its name.
TEST_F(DefaultToolRoadTest, CompartmentTypesAddedInThePropertiesFormAreTheBoxsOnClosing) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  const int32_t box = drawDiagramType(typesDiagram, at);
  ASSERT_NE(box, 0);
  const int32_t element = elementsOf(typesDiagram, {box}).front();
  const std::vector<int32_t> seedTypes = partnersOf(element, "target_type");
  ASSERT_EQ(seedTypes.size(), 1u);
  const std::vector<int32_t> typesBefore = partnersOf(seedTypes.front(), "compartType");
  std::vector<std::string> treeAfterDeleting;
  platform::setModalHook([this, &treeAfterDeleting](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    // A refresh of the tree builds it anew; the one built last is shown.
    auto tree = [&form] { return form.findChildren<QTreeWidget*>().last(); };
    auto click = [&form](const char* caption) {
      QPushButton* clicked = nullptr;
      for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String(caption) && button->isEnabled()) clicked = button;
      }
      ASSERT_NE(clicked, nullptr) << caption;
      clicked->click();
    };
    for (int added = 0; added < 2; ++added) {
      tree()->setCurrentItem(tree()->topLevelItem(0));
      click("AddChild");
      ASSERT_EQ(tree()->currentItem()->text(0), QStringLiteral("NewCompartment")) << "the new node is selected";
    }
    QTreeWidgetItem* root = tree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 3);
    tree()->setCurrentItem(root->child(1));
    click("DeleteChild");
    for (int child = 0; child < tree()->topLevelItem(0)->childCount(); ++child) {
      treeAfterDeleting.push_back(tree()->topLevelItem(0)->child(child)->text(0).toStdString());
    }
    click("Close");
  });
  click(typesDiagram, at, Qt::RightButton);
  choosePopUpItem(typesDiagram, "Properties");
  EXPECT_EQ(shownForms, std::vector<std::string>{"Box Properties"});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(treeAfterDeleting, (std::vector<std::string>{"Name", "NewCompartment"}));
  const std::vector<int32_t> typesAfter = partnersOf(seedTypes.front(), "compartType");
  ASSERT_EQ(typesAfter.size(), typesBefore.size() + 1);
  EXPECT_TRUE(std::equal(typesBefore.begin(), typesBefore.end(), typesAfter.begin()));
  std::vector<std::string> expected{"VQ#Name"};
  for (int32_t type : typesAfter) expected.push_back(main_test_kit::attrOf(type, "id"));
  std::vector<std::string> shown;
  for (int32_t compartment : partnersOf(element, "compartment")) {
    const std::vector<int32_t> type = partnersOf(compartment, "compartType");
    shown.push_back(type.empty() ? "-" : main_test_kit::attrOf(type.front(), "id"));
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
}

// Boxes and a line drawn on a diagram type's diagram define the element types they stand for.
TEST_F(DefaultToolRoadTest, BoxesAndALineDrawnOnADiagramTypesDiagramDefineTheirTypes) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  ASSERT_NE(drawDiagramType(typesDiagram, at), 0);
  doubleClick(typesDiagram, at);
  TMyMDIForm* window = host::EditorWindows().back();
  const int32_t first = drawBox(window, paletteButton(window, "Box"), {150, 120});
  const int32_t second = drawBox(window, paletteButton(window, "Box"), {420, 300});
  paletteButton(window, "Line")->click();
  drag(window, {150, 120}, {420, 300});
  EditorControl& control = window->Control();
  ASSERT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 1);
  const std::vector<int32_t> elements =
      elementsOf(window, {first, second, control.GEDiagramGetLine(window->EditorDiagram, 0)});
  std::vector<std::string> defined;
  for (int32_t element : elements) {
    const std::vector<int32_t> types = partnersOf(element, "target_type");
    defined.push_back(types.empty() ? "-" : main_test_kit::attrOf(types.front(), "id"));
  }
  EXPECT_EQ(defined, (std::vector<std::string>{"NewNode", "NewNode", "NewEdge"}));
  const int32_t lineType = partnersOf(elements[2], "target_type").at(0);
  const int32_t pair = partnersOf(lineType, "pair").at(0);
  EXPECT_EQ(partnersOf(pair, "start"), partnersOf(elements[0], "target_type"));
  EXPECT_EQ(partnersOf(pair, "end"), partnersOf(elements[1], "target_type"));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A line between two diagram-type boxes of the diagram of diagram types defines a line type of the
// project diagram joining their diagram types' seeds.
TEST_F(DefaultToolRoadTest, ADiagramLineBetweenDiagramTypesDefinesAProjectLineType) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const int32_t first = drawDiagramType(typesDiagram, {150, 120});
  const int32_t second = drawDiagramType(typesDiagram, {420, 300});
  ASSERT_NE(second, 0);
  paletteButton(typesDiagram, "Diagram Line")->click();
  drag(typesDiagram, {150, 120}, {420, 300});
  EditorControl& control = typesDiagram->Control();
  ASSERT_EQ(control.GEDiagramGetLineCount(typesDiagram->EditorDiagram), 1);
  const std::vector<int32_t> elements =
      elementsOf(typesDiagram, {first, second, control.GEDiagramGetLine(typesDiagram->EditorDiagram, 0)});
  const std::vector<int32_t> lineTypes = partnersOf(elements[2], "target_type");
  ASSERT_EQ(lineTypes.size(), 1u);
  const std::vector<int32_t> diagramTypes = partnersOf(lineTypes[0], "graphDiagramType");
  ASSERT_EQ(diagramTypes.size(), 1u);
  EXPECT_EQ(main_test_kit::attrOf(diagramTypes[0], "id"), "projectDiagram");
  const int32_t pair = partnersOf(lineTypes[0], "pair").at(0);
  EXPECT_EQ(partnersOf(pair, "start"), partnersOf(elements[0], "target_type"));
  EXPECT_EQ(partnersOf(pair, "end"), partnersOf(elements[1], "target_type"));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A drawn box's double click opens its type's "Box Properties": a compartment type added there,
// selected, shows on every tab in turn.
TEST_F(DefaultToolRoadTest, ADrawnBoxsPropertiesShowANewCompartmentTypeOnEveryTab) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  ASSERT_NE(drawDiagramType(typesDiagram, at), 0);
  doubleClick(typesDiagram, at);
  TMyMDIForm* window = host::EditorWindows().back();
  const int32_t box = drawBox(window, paletteButton(window, "Box"), {150, 120});
  ASSERT_NE(box, 0);
  std::vector<std::string> tabsShown;
  platform::setModalHook([this, &tabsShown](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    auto tree = [&form] { return form.findChildren<QTreeWidget*>().last(); };
    tree()->setCurrentItem(tree()->topLevelItem(0));
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("AddChild")) button->click();
    }
    QTreeWidgetItem* added = tree()->topLevelItem(0)->child(0);
    ASSERT_NE(added, nullptr);
    tree()->setCurrentItem(added);
    QTabWidget* tabs = form.findChildren<QTabWidget*>().last();
    for (int index : {1, 2, 3, 0}) {
      tabs = form.findChildren<QTabWidget*>().last();
      tabs->setCurrentIndex(index);
      tabsShown.push_back(form.findChildren<QTabWidget*>().last()->tabText(index).toStdString());
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      if (button->text() == QStringLiteral("Close")) button->click();
    }
  });
  doubleClick(window, {150, 120});
  EXPECT_EQ(shownForms, std::vector<std::string>{"Box Properties"});
  EXPECT_EQ(tabsShown.size(), 4u);
  EXPECT_EQ(tabsShown.back(), "CompartmentProperties");
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  const int32_t type = partnersOf(elementsOf(window, {box}).front(), "target_type").at(0);
  EXPECT_EQ(partnersOf(type, "compartType").size(), 1u);
}


// In a drawn box's "Box Properties" the user makes a compartment type a combo box with two value
// items and their styles, which its table shows again after another node was selected; a row
// added to the pop-up table is the type's menu item once the table is left.
TEST_F(DefaultToolRoadTest, ValueItemsAndAPopUpItemEditedInTheirTablesAreTheTypes) {
  TMyMDIForm* typesDiagram = openDiagramTypesDiagram(onlyWindow());
  ASSERT_NE(typesDiagram, nullptr);
  const QPoint at{200, 150};
  ASSERT_NE(drawDiagramType(typesDiagram, at), 0);
  doubleClick(typesDiagram, at);
  TMyMDIForm* window = host::EditorWindows().back();
  const int32_t box = drawBox(window, paletteButton(window, "Box"), {150, 120});
  ASSERT_NE(box, 0);
  std::vector<std::string> chosenStyles;
  int shownRows = -1;
  platform::setModalHook([&](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    auto tree = [&form] { return form.findChildren<QTreeWidget*>().last(); };
    auto button = [&form](const char* caption) -> QPushButton* {
      for (QPushButton* shown : form.findChildren<QPushButton*>()) {
        if (shown->text() == QLatin1String(caption) && shown->isVisible()) return shown;
      }
      return nullptr;
    };
    tree()->setCurrentItem(tree()->topLevelItem(0));
    button("AddChild")->click();
    QTreeWidgetItem* added = tree()->topLevelItem(0)->child(0);
    ASSERT_NE(added, nullptr);
    tree()->setCurrentItem(added);
    chooseRowType(form, "ComboBoxRow");
    for (const char* value : {"first", "second"}) {
      ASSERT_NE(button("AddChoiceItem"), nullptr);
      button("AddChoiceItem")->click();
      std::vector<QWidget*> cells = selectedRowCells(form);
      ASSERT_EQ(cells.size(), 4u);
      typeInto(cells[0], value);
      chosenStyles.push_back(choose(cells[1], 1));
      chosenStyles.push_back(choose(cells[2], 1));
      typeInto(cells[3], std::string(value) + " shown");
      leave(visibleTable(form));
    }
    tree()->setCurrentItem(tree()->topLevelItem(0));
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(0));
    shownRows = visibleTable(form)->rowCount();
    tree()->setCurrentItem(tree()->topLevelItem(0));
    ASSERT_NE(button("AddPopUpElement"), nullptr);
    button("AddPopUpElement")->click();
    std::vector<QWidget*> cells = selectedRowCells(form);
    ASSERT_EQ(cells.size(), 3u);
    typeInto(cells[0], "Open");
    typeInto(cells[1], "copy");
    typeInto(cells[2], "3");
    leave(visibleTable(form));
    button("Close")->click();
  });
  doubleClick(window, {150, 120});
  EXPECT_EQ(shownForms, std::vector<std::string>{"Box Properties"});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(shownRows, 2);
  const int32_t type = partnersOf(elementsOf(window, {box}).front(), "target_type").at(0);
  const std::vector<int32_t> compartTypes = partnersOf(type, "compartType");
  ASSERT_EQ(compartTypes.size(), 1u);
  std::vector<std::string> items;
  for (int32_t item : partnersOf(compartTypes.front(), "choiceItem")) {
    items.push_back(main_test_kit::attrOf(item, "value"));
    for (const char* role : {"elemStyleByChoiceItem", "compartStyleByChoiceItem"}) {
      const std::vector<int32_t> styles = partnersOf(item, role);
      items.push_back(styles.empty() ? "-" : main_test_kit::attrOf(styles.front(), "caption"));
    }
    const std::vector<int32_t> notations = partnersOf(item, "notation");
    items.push_back(notations.empty() ? "-" : main_test_kit::attrOf(notations.front(), "value"));
  }
  ASSERT_EQ(chosenStyles.size(), 4u);
  EXPECT_EQ(items, (std::vector<std::string>{"first", chosenStyles[0], chosenStyles[1], "first shown", "second",
                                             chosenStyles[2], chosenStyles[3], "second shown"}));
  const std::vector<int32_t> menus = partnersOf(type, "popUpDiagram");
  ASSERT_EQ(menus.size(), 1u);
  std::vector<std::string> menu;
  for (int32_t item : partnersOf(menus.front(), "popUpElement")) {
    menu.push_back(main_test_kit::attrOf(item, "caption") + " " + main_test_kit::attrOf(item, "procedure_name") +
                   " " + main_test_kit::attrOf(item, "nr"));
  }
  EXPECT_EQ(menu, std::vector<std::string>{"Open copy 3"});
}

// A box type drawn on a diagram type's diagram and named in its "Box Properties": the dialog's
// closing deletes the association that held the box's name meanwhile, which no link used, so the
// step stays in the history. One Undo takes the naming back in the type and in the box together
// and leaves nothing half done (no form or command of the closed dialog comes back), Redo brings
// the name back to both; the form opens and closes again without a message, and a box drawn
// after is taken back by Undo.
TEST_F(DefaultToolRoadTest, UndoAfterABoxTypeWasNamedLeavesNothingHalfDone) {
  TMyMDIForm* window = openNewDiagramTypesDiagram();
  ASSERT_NE(window, nullptr);
  const QPoint first{150, 120};
  const int32_t box = drawBox(window, paletteButton(window, "Box"), first);
  ASSERT_NE(box, 0);
  const int32_t type = partnersOf(elementsOf(window, {box}).front(), "target_type").at(0);
  const std::vector<int32_t> names = partnersOf(elementsOf(window, {box}).front(), "compartment");
  ASSERT_EQ(names.size(), 1u);
  const auto named = [&](const std::string& caption, const std::string& input) {
    EXPECT_EQ(main_test_kit::attrOf(type, "caption"), caption);
    EXPECT_EQ(main_test_kit::attrOf(names.front(), "input"), input);
    EXPECT_EQ(textsShownInWindow(window), textsHeldInModel(window));
  };
  const std::string caption = main_test_kit::attrOf(type, "caption");
  const std::string input = main_test_kit::attrOf(names.front(), "input");
  closeFormsTyping(QStringLiteral("Order"));
  doubleClick(window, first);
  ASSERT_EQ(shownForms, std::vector<std::string>{"Box Properties"});
  const int32_t commands = main_test_kit::objectCount("Command");
  named("Order", "Order");

  EXPECT_TRUE(undoOffered(window));
  undoAsTheUserCan(window);
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
  EXPECT_EQ(main_test_kit::objectCount("Command"), commands);
  EXPECT_EQ(boxes(window).size(), 1u);
  ASSERT_NE(ObjectExists(type), 0);
  named(caption, input);
  EXPECT_TRUE(offered(window, "Redo1"));
  asTheUserCan(window, "Redo1");
  named("Order", "Order");

  const QPoint second{420, 300};
  const int32_t again = drawBox(window, paletteButton(window, "Box"), second);
  ASSERT_NE(again, 0);
  shownForms.clear();
  doubleClick(window, second);
  EXPECT_EQ(shownForms, std::vector<std::string>{"Box Properties"});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  const size_t shown = boxes(window).size();
  drawBox(window, paletteButton(window, "Box"), {420, 120});
  ASSERT_EQ(boxes(window).size(), shown + 1);
  EXPECT_TRUE(undoOffered(window));
  undoAsTheUserCan(window);
  EXPECT_EQ(boxes(window).size(), shown) << "the last box is taken back";
}

// The control of its kind that the table shows in the cell, once the user clicked it.
template <typename Control>
Control* cellControl(QTableWidget& table, int row, int column) {
  const QPointF at = table.visualRect(table.model()->index(row, column)).center();
  const QPointF global = table.viewport()->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &event);
  }
  for (Control* control : table.viewport()->findChildren<Control*>()) {
    if (control->isVisible() && control->isEnabled()) return control;
  }
  return nullptr;
}

// Two classes drawn in a domain box, named with an attribute in "Class" and joined by an
// association whose roles are typed in "Association", are the metamodel's; deleting the line
// takes the pair of roles away again.
TEST_F(DefaultToolRoadTest, ClassesAndAnAssociationDrawnInADomainAreTheMetamodels) {
  TMyMDIForm* window = domainOnANewType();
  ASSERT_NE(window, nullptr);
  const QPoint first{200, 250};
  const QPoint second{400, 250};
  const int32_t firstBox = drawBox(window, paletteButton(window, "Domain Class"), first);
  const int32_t secondBox = drawBox(window, paletteButton(window, "Domain Class"), second);
  ASSERT_NE(secondBox, 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());

  std::vector<std::pair<std::string, std::string>> classes{{"Order", "number"}, {"Line", "quantity"}};
  platform::setModalHook([this, &classes](QDialog& form) {
    shownForms.push_back(form.windowTitle().toStdString());
    if (form.windowTitle() == QStringLiteral("Class") && !classes.empty()) {
      auto* table = form.findChild<QTableWidget*>();
      ASSERT_NE(table, nullptr);
      typeClassName(form, *table, classes.front().first);
      clickButton(form, "AddAttribute");
      ASSERT_EQ(table->rowCount(), 1);
      typeInto(cellControl<QComboBox>(*table, 0, 1), "Integer");
      typeInto(cellControl<QLineEdit>(*table, 0, 0), classes.front().second);
      // Then the user leaves the table.
      leave(table);
      classes.erase(classes.begin());
    } else if (form.windowTitle() == QStringLiteral("Association")) {
      const QList<QLineEdit*> roles = form.findChildren<QLineEdit*>();
      ASSERT_EQ(roles.size(), 2);
      typeInto(roles[0], "order");
      typeInto(roles[1], "lines");
      typeInto(form.findChildren<QComboBox*>().at(1), "1..*");
    }
    clickButton(form, "Close");
  });
  doubleClick(window, first);
  doubleClick(window, second);
  EXPECT_EQ(shownForms, (std::vector<std::string>{"Class", "Class"}));
  const int32_t order = GetObjectTypeIdByName(u"Order");
  ASSERT_NE(order, 0);
  EXPECT_NE(GetPropertyTypeIdByName(order, u"number"), 0);
  EXPECT_NE(GetPropertyTypeIdByName(GetObjectTypeIdByName(u"Line"), u"quantity"), 0);
  EXPECT_EQ(main_test_kit::attrOf(partnersOf(elementsOf(window, {firstBox}).front(), "compartment").at(1), "input"),
            "number:Integer\n");

  paletteButton(window, "Domain Association")->click();
  drag(window, first, second);
  EditorControl& control = window->Control();
  ASSERT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 1);
  const QPoint onLine = (first + second) / 2;
  shownForms.clear();
  doubleClick(window, onLine);
  EXPECT_EQ(shownForms, std::vector<std::string>{"Association"});
  const int32_t lines = GetLinkTypeIdByName(order, u"lines");
  ASSERT_NE(lines, 0);
  EXPECT_EQ(GetInverseLinkTypeId(lines), GetLinkTypeIdByName(GetObjectTypeIdByName(u"Line"), u"order"));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);

  click(window, onLine, Qt::LeftButton);
  click(window, onLine, Qt::RightButton);
  choosePopUpItem(window, "Delete");
  EXPECT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 0);
  EXPECT_EQ(GetLinkTypeIdByName(order, u"lines"), 0);
  EXPECT_EQ(GetLinkTypeIdByName(GetObjectTypeIdByName(u"Line"), u"order"), 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// The texts a box shows in the window, compartment by compartment.
std::vector<std::string> shownTexts(TMyMDIForm* window, int32_t symbol) {
  EditorControl& control = window->Control();
  std::vector<std::string> texts;
  for (int32_t index = 0; index < control.GESymbolGetCompartmentCount(symbol); ++index) {
    texts.push_back(platform::toUtf8(control.GECompartmentGetText(control.GESymbolGetCompartment(symbol, index))));
  }
  return texts;
}

// The boxes of a domain show what their classes hold: Item's "number" renamed to "flag", which
// Order has as a Boolean, keeps its name with a message saying why, and Order's "flag" deleted
// leaves the name free for a String in the next dialog.
TEST_F(DefaultToolRoadTest, DomainClassBoxesShowWhatTheirClassesHold) {
  TMyMDIForm* window = domainOnANewType();
  ASSERT_NE(window, nullptr);
  const QPoint orderAt{200, 250};
  const QPoint itemAt{400, 250};
  const int32_t orderBox = drawBox(window, paletteButton(window, "Domain Class"), orderAt);
  const int32_t itemBox = drawBox(window, paletteButton(window, "Domain Class"), itemAt);
  ASSERT_NE(itemBox, 0);

  using Attributes = std::vector<std::pair<std::string, std::string>>;
  const auto nameWith = [](const std::string& name, const Attributes& attributes) {
    return [name, attributes](QDialog& form) {
      auto* table = form.findChild<QTableWidget*>();
      ASSERT_NE(table, nullptr);
      typeClassName(form, *table, name);
      for (size_t row = 0; row < attributes.size(); ++row) {
        clickButton(form, "AddAttribute");
        typeInto(cellControl<QComboBox>(*table, static_cast<int>(row), 1), attributes[row].second);
        typeInto(cellControl<QLineEdit>(*table, static_cast<int>(row), 0), attributes[row].first);
      }
      leave(table);
      clickButton(form, "Close");
    };
  };
  platform::setModalHook(nameWith("Order", {{"number", "Integer"}, {"flag", "Boolean"}}));
  doubleClick(window, orderAt);
  platform::setModalHook(nameWith("Item", {{"number", "Integer"}}));
  doubleClick(window, itemAt);
  ASSERT_EQ(shownTexts(window, orderBox), (std::vector<std::string>{"Order", "number:Integer\nflag:Boolean\n"}));
  ASSERT_EQ(shownTexts(window, itemBox), (std::vector<std::string>{"Item", "number:Integer\n"}));

  const char* const refusal =
      "The attribute \"number\" keeps its name: \"flag\" is an attribute of another type (Boolean) already.";
  platform::testing::testUi().answerMessage(platform::ButtonOk, platform::fromUtf8(refusal));
  std::string shownName;
  platform::setModalHook([&shownName](QDialog& form) {
    typeInto(cellControl<QLineEdit>(*visibleTable(form), 0, 0), "flag");
    leave(visibleTable(form));
    QLineEdit* name = cellControl<QLineEdit>(*visibleTable(form), 0, 0);
    shownName = name != nullptr ? name->text().toStdString() : "";
    clickButton(form, "Close");
  });
  doubleClick(window, itemAt);
  EXPECT_EQ(shownName, "number");
  EXPECT_EQ(shownTexts(window, itemBox), (std::vector<std::string>{"Item", "number:Integer\n"}));
  const int32_t item = GetObjectTypeIdByName(u"Item");
  EXPECT_NE(GetPropertyTypeIdByName(item, u"number"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(item, u"flag"), 0);

  platform::setModalHook([](QDialog& form) {
    ASSERT_NE(cellControl<QLineEdit>(*visibleTable(form), 1, 0), nullptr);
    clickButton(form, "DeleteAttribute");
    clickButton(form, "Close");
  });
  doubleClick(window, orderAt);
  EXPECT_EQ(shownTexts(window, orderBox), (std::vector<std::string>{"Order", "number:Integer\n"}));
  platform::setModalHook([](QDialog& form) {
    ASSERT_NE(cellControl<QLineEdit>(*visibleTable(form), 0, 0), nullptr);
    clickButton(form, "AddAttribute");
    typeInto(cellControl<QComboBox>(*visibleTable(form), 1, 1), "String");
    typeInto(cellControl<QLineEdit>(*visibleTable(form), 1, 0), "flag");
    leave(visibleTable(form));
    clickButton(form, "Close");
  });
  doubleClick(window, orderAt);
  EXPECT_EQ(shownTexts(window, orderBox), (std::vector<std::string>{"Order", "number:Integer\nflag:String\n"}));
  const int32_t flag = GetPropertyTypeIdByName(GetObjectTypeIdByName(u"Order"), u"flag");
  uint8_t baseType = 0;
  uint8_t cardinality = 0;
  ASSERT_NE(flag, 0);
  GetPropertyTypeAttributesMain(flag, &baseType, &cardinality);
  EXPECT_EQ(baseType, 0) << "a String";
  EXPECT_EQ(platform::testing::testUi().messages().size(), 1u);
  EXPECT_EQ(platform::toUtf8(platform::testing::testUi().messages().at(0).text), refusal);
}

}  // namespace
}  // namespace host_testing
