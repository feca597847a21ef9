// The element-type dialog walked as its user walks it, shown offscreen by the dialog engine of
// the runtime folder: typing at once, choosing a row type, switching tabs, clicking tree nodes.
// Every way ends by "Close"; no message box may come up on the way.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "support/type_dialog_road.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

class TypeDialogRoad : public main_testing::TypeDialogRoadTest {
 protected:
  void SetUp() override {
    TypeDialogRoadTest::SetUp();
    addSeedTypes("A B");
  }

  // The first combo box of the tab shown that offers the item.
  static QComboBox* comboOffering(QDialog& dialog, const QString& item) {
    for (QComboBox* combo : tabs(dialog).currentWidget()->findChildren<QComboBox*>()) {
      if (combo->isVisible() && combo->findText(item) >= 0) return combo;
    }
    return nullptr;
  }
  // The texts of the fields and table cells of the tab shown.
  static QStringList shownTexts(QDialog& dialog) {
    QStringList texts;
    QWidget* page = tabs(dialog).currentWidget();
    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
      if (edit->isVisible()) texts << edit->text();
    }
    for (QTableWidget* table : page->findChildren<QTableWidget*>()) {
      if (!table->isVisible()) continue;
      for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
          if (QTableWidgetItem* cell = table->item(row, column)) texts << cell->text();
        }
      }
    }
    return texts;
  }
  // Tables a refresh replaced stay hidden until they are freed.
  static int shownTables(QDialog& dialog) {
    int shown = 0;
    for (QTableWidget* table : tabs(dialog).currentWidget()->findChildren<QTableWidget*>()) shown += table->isVisible();
    return shown;
  }
  // A mapping of the compartment type to objects of the class.
  static void mapToObjects(int32_t type, const std::string& objectType) {
    const int32_t mapping = createObject("Mapping#Mapping");
    link("Mapping#TypeWithMapping", "mapping", type, mapping);
    const int32_t item = createObject("Mapping#MappingToObject");
    setAttr(item, "objectType", objectType);
    link("Mapping#Mapping", "mappingItem", mapping, item);
  }
  static std::string rowTypeOf(int32_t compartType) {
    const std::vector<int32_t> rows = partnersOf(compartType, "propertyRow");
    return rows.empty() ? "" : attrOf(rows.front(), "rowType");
  }
};

// The element type's node is the one selected when the dialog opens, so the name field of the
// first tab takes the name key by key without a click on the tree first.
TEST_F(TypeDialogRoad, TheNameCanBeTypedAsSoonAsTheDialogOpens) {
  EXPECT_TRUE(walk([](QDialog& dialog) {
    QTreeWidget& tree = shownTree(dialog);
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), "Seed");
    QLineEdit* name = nullptr;
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      if (edit->text() == "Seed" && name == nullptr) name = edit;
    }
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, "Sprout");
    EXPECT_EQ(name->text(), "Sprout");
    EXPECT_EQ(shownTree(dialog).topLevelItem(0)->text(0), "Sprout");
  }));
  EXPECT_EQ(attrOf(type("Seed"), "caption"), "Sprout");
  EXPECT_EQ(attrOf(nameCompartment, "input"), "Sprout");
  EXPECT_TRUE(ui().messages().empty());
}

// The row type is written when chosen; the Mapping tab then opens with its tables, and the
// dialog stays until "Close", which gives the box its name compartment back.
TEST_F(TypeDialogRoad, ARowTypeChosenBeforeTheMappingTabIsKept) {
  EXPECT_TRUE(walk([this](QDialog& dialog) {
    clickNode(dialog, "A");
    QComboBox* rowType = comboOffering(dialog, "ComboBoxRow");
    ASSERT_NE(rowType, nullptr);
    rowType->setFocus(Qt::MouseFocusReason);
    rowType->setCurrentIndex(rowType->findText("ComboBoxRow"));
    clickTab(dialog, "Mapping");
    EXPECT_EQ(shownTables(dialog), 3);
    EXPECT_EQ(rowTypeOf(compartType("A")), "ComboBoxRow");
    clickTab(dialog, "CompartmentProperties");
    ASSERT_NE(comboOffering(dialog, "ComboBoxRow"), nullptr);
    EXPECT_EQ(comboOffering(dialog, "ComboBoxRow")->currentText(), "ComboBoxRow");
  }));
  EXPECT_EQ(rowTypeOf(compartType("A")), "ComboBoxRow");
  EXPECT_EQ(partnersOf(box, "compartment").front(), nameCompartment);
  EXPECT_FALSE(holdingAssociation());
  EXPECT_TRUE(walk([](QDialog&) {})) << "opens again";
  EXPECT_TRUE(ui().messages().empty());
}

// With the Mapping tab shown, each click in the tree shows the mappings of the type clicked.
TEST_F(TypeDialogRoad, TheMappingTabFollowsTheTreeAtOnce) {
  mapToObjects(type("Seed"), "Order");
  mapToObjects(compartType("A"), "Customer");
  EXPECT_TRUE(walk([](QDialog& dialog) {
    clickTab(dialog, "Mapping");
    EXPECT_TRUE(shownTexts(dialog).contains("Order"));
    clickNode(dialog, "A");
    EXPECT_TRUE(shownTexts(dialog).contains("Customer"));
    EXPECT_FALSE(shownTexts(dialog).contains("Order"));
    clickNode(dialog, "B");
    EXPECT_FALSE(shownTexts(dialog).contains("Customer"));
    clickNode(dialog, "Seed");
    EXPECT_TRUE(shownTexts(dialog).contains("Order"));
    EXPECT_EQ(tabs(dialog).tabText(tabs(dialog).currentIndex()), "Mapping");
  }));
  EXPECT_TRUE(ui().messages().empty());
}

// A number the pop-up table's "Nr" cell does not take is refused once, and the cell shows the
// kept number again, as the menu keeps it.
TEST_F(TypeDialogRoad, ARefusedPopUpNumberShowsTheKeptOneAgain) {
  const int32_t menu = createObject("PopUpDiagram");
  link("PopUpDiagram", "elemType", menu, type("Seed"));
  const int32_t item = createObject("PopUpElement");
  setAttr(item, "id", "Kept");
  setAttr(item, "procedure_name", "copy");
  setAttr(item, "nr", "4");
  link("PopUpDiagram", "popUpElement", menu, item);
  ui().answerMessage(platform::ButtonOk, u"Nr takes whole numbers only: \"abc\" is not taken.");
  EXPECT_TRUE(walk([](QDialog& dialog) {
    EXPECT_TRUE(shownTexts(dialog).contains("4"));
    QLineEdit* number = nullptr;
    for (QLineEdit* edit : tabs(dialog).currentWidget()->findChildren<QLineEdit*>()) {
      if (edit->isVisible() && edit->text() == "4") number = edit;
    }
    ASSERT_NE(number, nullptr);
    QTest::mouseClick(number, Qt::LeftButton);
    number->selectAll();
    QTest::keyClicks(number, "abc");
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Close") button->setFocus(Qt::TabFocusReason);
    }
    EXPECT_TRUE(shownTexts(dialog).contains("4"));
    EXPECT_FALSE(shownTexts(dialog).contains("abc"));
  }));
  EXPECT_EQ(ui().messages().size(), 1u);
  ASSERT_EQ(partnersOf(menu, "popUpElement").size(), 1u);
  EXPECT_EQ(attrOf(partnersOf(menu, "popUpElement").front(), "nr"), "4");
}

// Whichever tab is shown, the first tab's caption names the kind of type selected in the tree,
// and the tab shown stays the one shown.
TEST_F(TypeDialogRoad, TheTabCaptionsFollowTheTreeOnEveryTab) {
  EXPECT_TRUE(walk([](QDialog& dialog) {
    for (const QString shown : {"Mapping", "Transformations", "UniversalTransformations"}) {
      SCOPED_TRACE(shown.toStdString());
      clickTab(dialog, shown);
      clickNode(dialog, "A");
      EXPECT_EQ(tabCaptions(dialog),
                QStringList({"CompartmentProperties", "Mapping", "Transformations", "UniversalTransformations"}));
      EXPECT_EQ(tabs(dialog).tabText(tabs(dialog).currentIndex()), shown);
      clickNode(dialog, "Seed");
      EXPECT_EQ(tabCaptions(dialog).front(), "BoxProperties");
      EXPECT_EQ(tabs(dialog).tabText(tabs(dialog).currentIndex()), shown);
    }
    clickNode(dialog, "B");
    clickTab(dialog, "CompartmentProperties");
    EXPECT_TRUE(shownTexts(dialog).contains("B")) << "the first tab shows the type selected";
  }));
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
