// The "Class" dialog of a domain class box worked through the real program: a deletion, a rename
// or a new type of an attribute that an object holds a value of, and a new name of the object's
// class, are refused with a message of the program, titled as its other messages and naming the
// object by its class and its identifier (an object of a domain class has no name); after OK the
// table shows what the class holds and its buttons stay usable.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/attribute_table_clicks.h"
#include "support/editing_road.h"
#include "support/model_and_window.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

// What the dialog shows of its attribute table after the user's edit and the message's OK.
struct ShownAttributeTable {
  int rows = 0;
  std::string name;
  std::string type;
  bool deleteEnabled = false;
};

class ClassDialogRoadTest : public EditingRoadTest {
 protected:
  static constexpr QPoint kOrderAt = kClassAt;

  // The controls of the table's selected row: its name field and its type list.
  static QLineEdit* selectedNameField(QTableWidget& table) {
    for (QLineEdit* field : table.viewport()->findChildren<QLineEdit*>()) {
      if (field->isVisible() && field->isEnabled()) return field;
    }
    return nullptr;
  }
  static QComboBox* selectedTypeList(QTableWidget& table) {
    for (QComboBox* list : table.viewport()->findChildren<QComboBox*>()) {
      if (list->isVisible() && list->isEnabled()) return list;
    }
    return nullptr;
  }
  // The table the form shows: a refresh of the table replaces its grid by a new one.
  static QTableWidget* shownTable(QDialog& form) {
    for (QTableWidget* table : form.findChildren<QTableWidget*>()) {
      if (table->isVisible()) return table;
    }
    return nullptr;
  }
  static QPushButton* shownButton(QDialog& form, const QString& caption) {
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      if (button->isVisible() && button->text() == caption) return button;
    }
    return nullptr;
  }
  // The user picks the type from the selected row's list, which takes no typed text.
  static void chooseType(QTableWidget& table, const QString& type) { pickInCell(selectedTypeList(table), type); }

  // The class "Order" of a domain on a new tool's type diagram, with the Boolean attribute "flag"
  // added in its "Class" dialog; the window, null when a step fails.
  TMyMDIForm* orderWithFlag() {
    TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
    if (typeDiagram == nullptr) return nullptr;
    enlarge(typeDiagram);
    if (drawBox(typeDiagram, paletteButton(typeDiagram, "Domain"), kFirstDomainAt) == 0 ||
        drawBox(typeDiagram, paletteButton(typeDiagram, "Domain Class"), kOrderAt) == 0) {
      return nullptr;
    }
    nameClass(typeDiagram, kOrderAt, "Order");
    platform::setModalHook([](QDialog& form) {
      QTableWidget* table = shownTable(form);
      ASSERT_NE(table, nullptr);
      clickButton(form, "AddAttribute");
      chooseType(*table, "Boolean");
      typeInto(selectedNameField(*table), "flag");
      leftTable(*table);
      clickButton(form, "Close");
    });
    doubleClick(typeDiagram, kOrderAt);
    platform::setModalHook({});
    return typeDiagram;
  }

  // The user's edit done in the dialog that a double click on the class opens, the message
  // answered; what the table shows after it.
  static ShownAttributeTable editInTheDialog(TMyMDIForm* window,
                                             const std::function<void(QDialog&, QTableWidget&)>& edit) {
    ShownAttributeTable shown;
    platform::setModalHook([&shown, &edit](QDialog& form) {
      QTableWidget* table = shownTable(form);
      ASSERT_NE(table, nullptr);
      edit(form, *table);
      QApplication::sendPostedEvents();
      table = shownTable(form);
      ASSERT_NE(table, nullptr);
      shown.rows = table->rowCount();
      if (QLineEdit* name = selectedNameField(*table)) shown.name = name->text().toStdString();
      if (QComboBox* type = selectedTypeList(*table)) shown.type = type->currentText().toStdString();
      const QPushButton* remove = shownButton(form, "DeleteAttribute");
      shown.deleteEnabled = remove != nullptr && remove->isEnabled();
      clickButton(form, "Close");
    });
    doubleClick(window, kOrderAt);
    platform::setModalHook({});
    return shown;
  }

  void TearDown() override {
    platform::setModalHook({});
    EditingRoadTest::TearDown();
  }
};

struct RefusedClassEdit {
  const char* name;
  std::function<void(QDialog&, QTableWidget&)> edit;
  // The message, before and after the object it names.
  std::string refusal;
  std::string reason;
};

TEST_F(ClassDialogRoadTest, WhatAnObjectHoldsStaysWithAMessageNamingTheObject) {
  const char* const valueHeld = " holds a value of it.";
  const RefusedClassEdit edits[] = {
      {"an attribute deleted", [](QDialog& form, QTableWidget&) { clickButton(form, "DeleteAttribute"); },
       "Class \"Order\" keeps the attribute \"flag\": ", valueHeld},
      {"an attribute renamed",
       [](QDialog&, QTableWidget& table) {
         QLineEdit* name = selectedNameField(table);
         ASSERT_NE(name, nullptr);
         typeInto(name, "mark");
         leftTable(table);
       },
       "The attribute \"flag\" keeps its name: ", valueHeld},
      {"an attribute given another type",
       [](QDialog&, QTableWidget& table) {
         chooseType(table, "String");
         leftTable(table);
       },
       "Attribute \"flag\" keeps the type Boolean: ", valueHeld},
      {"the class renamed",
       [](QDialog& form, QTableWidget& table) {
         for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
           if (!table.isAncestorOf(field)) typeInto(field, "Purchase");
         }
       },
       "Class \"Order\" keeps its name: ", " is one of its objects."},
  };
  TMyMDIForm* typeDiagram = orderWithFlag();
  ASSERT_NE(typeDiagram, nullptr);
  const int32_t order = GetObjectTypeIdByName(u"Order");
  const int32_t flag = GetPropertyTypeIdByName(order, u"flag");
  ASSERT_NE(flag, 0);
  const int32_t object = CreateObject(order);
  ASSERT_EQ(AddProperty(object, flag, u"true"), 1);
  const std::string named = "object " + std::to_string(object) + " of class \"Order\"";
  for (const RefusedClassEdit& refused : edits) {
    SCOPED_TRACE(refused.name);
    platform::testing::RecordingUi& ui = platform::testing::testUi();
    ui.clear();
    ui.answerMessage(platform::ButtonOk);
    const ShownAttributeTable shown = editInTheDialog(typeDiagram, refused.edit);
    ASSERT_EQ(ui.messages().size(), 1u);
    // The caption of every message of the main library: the window system titles the box with
    // the program's name.
    EXPECT_EQ(platform::toUtf8(ui.messages().front().caption), "");
    EXPECT_EQ(platform::toUtf8(ui.messages().front().text), refused.refusal + named + refused.reason);
    EXPECT_EQ(shown.rows, 1) << "the row stands for the attribute the class keeps";
    EXPECT_EQ(shown.name, "flag");
    EXPECT_EQ(shown.type, "Boolean");
    EXPECT_TRUE(shown.deleteEnabled);
    EXPECT_EQ(GetObjectTypeIdByName(u"Order"), order);
    EXPECT_EQ(GetObjectTypeIdByName(u"Purchase"), 0);
    EXPECT_EQ(GetPropertyTypeIdByName(order, u"flag"), flag);
    EXPECT_EQ(GetPropertyTypeIdByName(order, u"mark"), 0);
    EXPECT_EQ(main_test_kit::attrOf(object, "flag"), "true");
    const std::vector<int32_t> compartments = partnersOf(elementAt(typeDiagram, kOrderAt), "compartment");
    ASSERT_EQ(compartments.size(), 2u);
    EXPECT_EQ(main_test_kit::attrOf(compartments[0], "input"), "Order");
    EXPECT_EQ(main_test_kit::attrOf(compartments[1], "input"), "flag:Boolean\n");
    EXPECT_EQ(shownInWindow(typeDiagram), heldInModel(typeDiagram));
  }
}

}  // namespace
}  // namespace host_testing
