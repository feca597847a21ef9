// The "Class" dialog of a class box: its name field names or renames the metamodel class, which
// keeps everything the class declared, and its attribute table adds and removes attributes of
// the same class.
#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "diagram_types/domain_project.h"
#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/dialog_buttons.h"
#include "t7/metamodel_editing.h"
#include "t7/repository_user.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;
using Set = std::set<std::string>;

class ClassDialog : public main_testing::DomainTest {
 protected:
  // The dialog opened on the box, as a double click opens it on the active box.
  void open(int32_t box) {
    activate(box);
    runOn("add_class_properties", box);
  }
  int32_t nameField() const {
    const Ids rows = componentsWithId(form(), "HorizontalRow");
    return rows.empty() ? 0 : partnersOf(rows.front(), "component").back();
  }
  int32_t table() const { return componentsWithId(form(), "VTable").at(0); }
  // The user types the name and leaves the field.
  void typeName(const std::string& name) {
    setAttr(nameField(), "text", name);
    handle("add_new_class", nameField());
  }
  static int32_t classId(const std::string& name) { return GetObjectTypeIdByName(platform::fromUtf8(name).c_str()); }
};

TEST_F(ClassDialog, OpensWithTheNameAndTheClassesOwnAttributes) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "note", "String");
  open(box);
  ASSERT_NE(form(), 0);
  EXPECT_EQ(attrOf(form(), "caption"), "Class");
  EXPECT_EQ(attrOf(form(), "minimumWidth"), "250");
  EXPECT_EQ(attrOf(nameField(), "id"), "Order");
  EXPECT_EQ(attrOf(nameField(), "text"), "Order");
  EXPECT_EQ(shownTableRows(table()), (Rows{{"number", "Integer"}, {"note", "String"}}));
  const int32_t tableType = partnersOf(table(), "type").at(0);
  EXPECT_EQ(attrOf(tableType, "insertButtonCaption"), "AddAttribute");
  const Ids columns = partnersOf(tableType, "column");
  ASSERT_EQ(columns.size(), 2u);
  Texts offered;
  for (int32_t item : partnersOf(partnersOf(columns[1], "defaultComponent").at(0), "item")) {
    offered.push_back(attrOf(item, "value"));
  }
  EXPECT_EQ(offered, (Texts{"String", "Integer", "Boolean"}));
  const int32_t close = partnersOf(form(), "defaultButton").at(0);
  EXPECT_EQ(attrOf(partnersOf(close, "eventHandler").at(0), "procedureName"), "close_form");
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ClassDialog, TheFirstNameMakesTheClass) {
  const int32_t box = classBox("");
  open(box);
  EXPECT_EQ(attrOf(nameField(), "id"), "");
  typeName("Customer");
  EXPECT_TRUE(hasClass("Customer"));
  EXPECT_EQ(textOf(box, "Name"), "Customer");
  EXPECT_EQ(attrOf(nameField(), "id"), "Customer");
  EXPECT_TRUE(attributesOf("Customer").empty());
  EXPECT_EQ(queuedCommandNames().back(), "OkCmd");
  EXPECT_TRUE(ui().messages().empty());
}

// Everything the class declared comes over to the new name: attributes, the kind, cardinalities
// and order of each link type at both ends, its subclass and its direct superclass.
TEST_F(ClassDialog, ARenameKeepsWhatTheClassDeclared) {
  const int32_t box = classBox("Order");
  for (const char* other : {"Line", "Part", "Whole", "Special", "Base", "Root"}) classBox(other);
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAssoc("Order", "lines", 3, "Line", "order", 4, false, true);
  t7::MM_addCompos("Order", "parts", 1, "Part", "partOf", 2, false, false);
  t7::MM_addCompos("Whole", "orders", 1, "Order", "whole", 2, true, false);
  t7::MM_addAssoc("Order", "next", 1, "Order", "previous", 1, false, false);
  t7::MM_addRel("Order", "Special");
  t7::MM_addRel("Root", "Base");
  t7::MM_addRel("Base", "Order");
  const Role lines = roleOf("Order", "lines");
  const Role parts = roleOf("Order", "parts");
  const Role orders = roleOf("Whole", "orders");
  ASSERT_FALSE(lines.partner.empty());
  open(box);
  typeName("Purchase");

  EXPECT_FALSE(hasClass("Order"));
  EXPECT_EQ(attributesOf("Purchase"), Set{"number:Integer"});
  const Role newLines = roleOf("Purchase", "lines");
  EXPECT_EQ(newLines.partner, "Line");
  EXPECT_EQ(newLines.inverse, "order");
  EXPECT_EQ(std::tie(newLines.cardinality1, newLines.cardinality2, newLines.kind1, newLines.kind2, newLines.ordered1,
                     newLines.ordered2),
            std::tie(lines.cardinality1, lines.cardinality2, lines.kind1, lines.kind2, lines.ordered1, lines.ordered2));
  const Role newParts = roleOf("Purchase", "parts");
  EXPECT_EQ(newParts.partner, "Part");
  EXPECT_EQ(std::tie(newParts.kind1, newParts.kind2, newParts.cardinality2), std::tie(parts.kind1, parts.kind2, parts.cardinality2));
  const Role newOrders = roleOf("Whole", "orders");
  EXPECT_EQ(newOrders.partner, "Purchase");
  EXPECT_EQ(std::tie(newOrders.kind1, newOrders.kind2, newOrders.ordered1),
            std::tie(orders.kind1, orders.kind2, orders.ordered1));
  EXPECT_EQ(roleOf("Purchase", "whole").partner, "Whole");
  EXPECT_EQ(roleOf("Purchase", "next").partner, "Purchase");
  EXPECT_EQ(roleOf("Purchase", "previous").partner, "Purchase");
  EXPECT_EQ(superClassOf("Special"), "Purchase");
  EXPECT_EQ(superClassOf("Purchase"), "Base") << "the direct superclass, not the first ancestor";
  EXPECT_EQ(textOf(box, "Name"), "Purchase");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ClassDialog, ATakenNameChangesNothing) {
  const int32_t box = classBox("Order");
  classBox("Line");
  t7::MM_addAssoc("Order", "lines", 2, "Line", "order", 2, false, false);
  const int32_t order = classId("Order");
  open(box);
  ui().answerMessage(platform::ButtonOk, u"Class Line already exists!");
  typeName("Line");
  EXPECT_EQ(classId("Order"), order);
  EXPECT_EQ(roleOf("Order", "lines").partner, "Line");
  EXPECT_EQ(attrOf(nameField(), "id"), "Order");
  EXPECT_EQ(textOf(box, "Name"), "Order");
  EXPECT_EQ(ui().messages().size(), 1u);
}

// A name the metamodel refuses leaves the old class whole; an unchanged name does nothing.
TEST_F(ClassDialog, ARefusedOrUnchangedNameChangesNothing) {
  const int32_t box = classBox("Order");
  classBox("Line");
  t7::MM_addAssoc("Order", "lines", 2, "Line", "order", 2, false, false);
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  const int32_t order = classId("Order");
  open(box);
  const size_t queued = queuedCommandNames().size();
  typeName("Order");
  EXPECT_EQ(queuedCommandNames().size(), queued);
  ui().answerMessage(platform::ButtonOk, u"Class name can not be empty.");
  typeName("");
  EXPECT_EQ(classId("Order"), order);
  EXPECT_EQ(roleOf("Order", "lines").partner, "Line");
  EXPECT_EQ(attributesOf("Order"), Set{"number:Integer"});
  EXPECT_EQ(textOf(box, "Name"), "Order");
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_TRUE(objectsOf("D#Event").empty());
}

// Leaving the table adds the new rows' attributes to the same class, which keeps its identity; a
// row not named yet shows nothing on the box.
TEST_F(ClassDialog, TheTableAddsAttributesInPlace) {
  const int32_t box = classBox("Order");
  classBox("Line");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAssoc("Order", "lines", 2, "Line", "order", 2, false, false);
  const int32_t order = classId("Order");
  open(box);
  addRow(table(), {"paid", "Boolean"});
  addRow(table(), {"", "String"});
  handle("update_attributeTable", table());
  EXPECT_EQ(classId("Order"), order);
  EXPECT_FALSE(hasClass("TMP#Class"));
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "paid:Boolean"}));
  EXPECT_EQ(roleOf("Order", "lines").partner, "Line");
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\npaid:Boolean\n");
  EXPECT_TRUE(objectsOf("D#Event").empty());
  EXPECT_EQ(queuedCommandNames().back(), "OkCmd");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ClassDialog, ADeletedRowTakesItsAttributeAway) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "note", "String");
  open(box);
  const int32_t first = partnersOf(table(), "vTableRow").at(0);
  main_test_kit::link("D#VTable", "selectedRow", table(), first);
  handle("delete_attributeTable", table(), "DeleteButtonClick");
  EXPECT_EQ(attributesOf("Order"), Set{"note:String"});
  EXPECT_EQ(textOf(box, "Attributes"), "note:String\n");
  EXPECT_TRUE(ui().messages().empty());
}

// Names and types that the metamodel cannot take are reported and left out, and their rows go
// from the table; the class stays.
TEST_F(ClassDialog, BadRowsAreReportedAndLeftOut) {
  const int32_t box = classBox("Order");
  open(box);
  addRow(table(), {"a::b", "String"});
  addRow(table(), {"a#b", "String"});
  addRow(table(), {"when", "Date"});
  addRow(table(), {"size", ""});
  addRow(table(), {"ok", "Integer"});
  for (const char16_t* text : {u"\"a::b\" may not hold", u"\"a#b\" may not hold", u"not \"Date\"", u"not \"\""}) {
    ui().answerMessage(platform::ButtonOk, text);
  }
  handle("update_attributeTable", table());
  EXPECT_EQ(attributesOf("Order"), Set{"ok:Integer"});
  EXPECT_EQ(textOf(box, "Attributes"), "ok:Integer\n");
  EXPECT_EQ(shownTableRows(table()), (Rows{{"ok", "Integer"}}));
  EXPECT_EQ(queuedCommandNames().back(), "OkCmd");
  EXPECT_EQ(ui().messages().size(), 4u);
}

// A type chosen for an attribute of the class makes it anew with that type, unless another class
// has the attribute too or an object holds a value of it: then the class, its text and the table
// keep the type, and the message says why.
TEST_F(ClassDialog, AnotherTypeIsTakenWhereNothingDependsOnTheOld) {
  const int32_t box = classBox("Order");
  classBox("Line");
  for (const char* name : {"number", "note", "paid"}) t7::MM_addAttrByTypeName("Order", name, "String");
  t7::MM_addAttrByTypeName("Line", "note", "String");
  const int32_t order = main_test_kit::createObject("Order");
  setAttr(order, "paid", "yes");
  open(box);
  ASSERT_EQ(shownTableRows(table()), (Rows{{"number", "String"}, {"note", "String"}, {"paid", "String"}}));
  for (int32_t row : partnersOf(table(), "vTableRow")) setAttr(partnersOf(row, "vTableCell").at(1), "value", "Integer");
  ui().answerMessage(platform::ButtonOk, u"Attribute \"note\" keeps the type String: class \"Line\" has it too.");
  const std::string held = "Attribute \"paid\" keeps the type String: object " + std::to_string(order) +
                           " of class \"Order\" holds a value of it.";
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(held));
  handle("update_attributeTable", table());
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "note:String", "paid:String"}));
  EXPECT_EQ(attributesOf("Line"), Set{"note:String"});
  EXPECT_EQ(attrOf(order, "paid"), "yes");
  // An object holds a value of "paid", which follows "number": moving it behind the new "number"
  // would make the step's Undo refused, so "number" stands last in the class, and so it is shown.
  EXPECT_EQ(textOf(box, "Attributes"), "note:String\npaid:String\nnumber:Integer\n");
  EXPECT_EQ(shownTableRows(table()), (Rows{{"note", "String"}, {"paid", "String"}, {"number", "Integer"}}));
  const Texts queued = queuedCommandNames();
  EXPECT_NE(std::find(queued.begin(), queued.end(), "D#Command Refresh"), queued.end()) << "the table shows them";
  EXPECT_EQ(queued.back(), "OkCmd");
  EXPECT_EQ(boxTexts().back(), held);
  EXPECT_EQ(ui().messages().size(), 2u);
}

// A row given another name gives the class the attribute of that name in place of the old one,
// which other classes keep. Where the new name cannot be the class's, the class keeps the old
// attribute, the row shows its old name and type again and the message says why; the next
// write-back leaves everything as it is.
struct RenameCase {
  const char* label;
  Texts edited;  // the first row's name and type after the edit
  bool valueKept;  // an object of Item keeps a value of "number"
  Texts shown;  // the first row afterwards
  Set holds;
  const char* message;  // none when the rename is taken
};

void PrintTo(const RenameCase& rename, std::ostream* out) { *out << rename.label; }

class ClassDialogRenames : public ClassDialog, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(ClassDialogRenames, TheClassHoldsWhatTheRowShows) {
  const RenameCase& rename = GetParam();
  classBox("Order");
  const int32_t box = classBox("Item");
  for (const char* name : {"number", "code"}) t7::MM_addAttrByTypeName("Order", name, "Integer");
  t7::MM_addAttrByTypeName("Order", "flag", "Boolean");
  t7::MM_addAttrByTypeName("Item", "number", "Integer");
  t7::MM_addAttrByTypeName("Item", "note", "String");
  t7::MM_createGlobalAttr("spare", t7::RepositoryUser::baseTypeCodeOf("Boolean"));
  if (rename.valueKept) setAttr(main_test_kit::createObject("Item"), "number", "7");
  open(box);
  const Ids cells = partnersOf(partnersOf(table(), "vTableRow").at(0), "vTableCell");
  setAttr(cells.at(0), "value", rename.edited.at(0));
  setAttr(cells.at(1), "value", rename.edited.at(1));
  if (rename.message != nullptr) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(rename.message));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    handle("update_attributeTable", table());
    EXPECT_EQ(attributesOf("Item"), rename.holds);
    EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "code:Integer", "flag:Boolean"}));
    EXPECT_EQ(textOf(box, "Attributes"), rename.shown.at(0) + ":" + rename.shown.at(1) + "\nnote:String\n");
    EXPECT_EQ(shownTableRows(table()), (Rows{rename.shown, {"note", "String"}}));
  }
  const Texts told = boxTexts();
  ASSERT_EQ(told.size(), rename.message != nullptr ? 1u : 0u);
  if (rename.message != nullptr) {
    EXPECT_EQ(told.front().rfind(rename.message, 0), 0u) << told.front();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachRename, ClassDialogRenames,
    ::testing::Values(
        RenameCase{"AFreeName", {"count", "Integer"}, false, {"count", "Integer"}, {"count:Integer", "note:String"},
                   nullptr},
        RenameCase{"AnotherClassesNameOfTheType", {"code", "Integer"}, false, {"code", "Integer"},
                   {"code:Integer", "note:String"}, nullptr},
        RenameCase{"AnotherClassesNameAndType", {"flag", "Boolean"}, false, {"flag", "Boolean"},
                   {"flag:Boolean", "note:String"}, nullptr},
        RenameCase{"ANameNoOneHoldsOfAnotherType", {"spare", "Integer"}, false, {"spare", "Integer"},
                   {"spare:Integer", "note:String"}, nullptr},
        RenameCase{"AnotherClassesNameOfAnotherType", {"flag", "String"}, false, {"number", "Integer"},
                   {"number:Integer", "note:String"},
                   "The attribute \"number\" keeps its name: \"flag\" is an attribute of another type (Boolean) "
                   "already."},
        RenameCase{"TheClassesOtherAttribute", {"note", "Integer"}, false, {"number", "Integer"},
                   {"number:Integer", "note:String"},
                   "The attribute \"number\" keeps its name: class \"Item\" has an attribute \"note\" already."},
        RenameCase{"AnEmptyName", {"", "Integer"}, false, {"number", "Integer"}, {"number:Integer", "note:String"},
                   "The attribute \"number\" keeps its name: the name may not be empty."},
        RenameCase{"APackagePath", {"a::b", "Integer"}, false, {"number", "Integer"}, {"number:Integer", "note:String"},
                   "Attribute name \"a::b\" may not hold \"#\" or \"::\"."},
        RenameCase{"AValueOfTheOldOne", {"count", "Integer"}, true, {"number", "Integer"},
                   {"number:Integer", "note:String"},
                   "The attribute \"number\" keeps its name: object "}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.label); });

// The objects of a class below the class count as its own: neither the attribute one of them
// holds a value of nor the class's name goes, and the message names the object by its own class.
TEST_F(ClassDialog, AnObjectOfASubclassKeepsTheAttributeAndTheName) {
  const int32_t box = classBox("Order");
  classBox("Special");
  t7::MM_addRel("Order", "Special");
  t7::MM_addAttrByTypeName("Order", "flag", "Boolean");
  const int32_t special = main_test_kit::createObject("Special");
  setAttr(special, "flag", "true");
  const std::string named = "object " + std::to_string(special) + " of class \"Special\"";
  const Texts told{"Class \"Order\" keeps the attribute \"flag\": " + named + " holds a value of it.",
                   "Class \"Order\" keeps its name: " + named + " is one of its objects."};
  for (const std::string& text : told) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text));
  open(box);
  main_test_kit::link("D#VTable", "selectedRow", table(), partnersOf(table(), "vTableRow").at(0));
  handle("delete_attributeTable", table(), "DeleteButtonClick");
  typeName("Purchase");
  EXPECT_TRUE(hasClass("Order"));
  EXPECT_FALSE(hasClass("Purchase"));
  EXPECT_EQ(superClassOf("Special"), "Order");
  EXPECT_EQ(attributesOf("Order"), Set{"flag:Boolean"});
  EXPECT_EQ(attrOf(special, "flag"), "true");
  EXPECT_EQ(textOf(box, "Name"), "Order");
  EXPECT_EQ(boxTexts(), told);
}

// A row renamed and deleted before it was written back takes the attribute it stood for away.
TEST_F(ClassDialog, ARenamedRowDeletedTakesItsAttributeAway) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "note", "String");
  open(box);
  const int32_t first = partnersOf(table(), "vTableRow").at(0);
  setAttr(partnersOf(first, "vTableCell").at(0), "value", "count");
  main_test_kit::link("D#VTable", "selectedRow", table(), first);
  handle("delete_attributeTable", table(), "DeleteButtonClick");
  EXPECT_EQ(attributesOf("Order"), Set{"note:String"});
  EXPECT_EQ(textOf(box, "Attributes"), "note:String\n");
  EXPECT_TRUE(ui().messages().empty());
}

// A new row that names an attribute another row stands for, of its type or another, goes with a
// message: the class keeps the attribute as it is, and its one row shows it.
TEST_F(ClassDialog, ANewRowOfAnAttributeTheClassHasGoes) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  open(box);
  addRow(table(), {"number", "Boolean"});
  addRow(table(), {"number", "Integer"});
  for (int told = 0; told < 2; ++told) {
    ui().answerMessage(platform::ButtonOk, u"Class \"Order\" has an attribute \"number\" already.");
  }
  handle("update_attributeTable", table());
  EXPECT_EQ(attributesOf("Order"), Set{"number:Integer"});
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\n");
  EXPECT_EQ(shownTableRows(table()), (Rows{{"number", "Integer"}}));
  EXPECT_EQ(boxTexts(), (Texts(2, "Class \"Order\" has an attribute \"number\" already.")));
}

// A deleted row whose attribute an object holds a value of, as the user left it or renamed first,
// comes back showing the attribute, which the class keeps with the object's value; the message
// names the object, as for a rename or a new type. The next write-back changes nothing more, and a
// new row of the name goes as one of an attribute the class has.
struct HeldDeletionCase {
  const char* label;
  Texts edited;  // the second row's name and type before its delete
};

void PrintTo(const HeldDeletionCase& deletion, std::ostream* out) { *out << deletion.label; }

class ClassDialogHeldDeletions : public ClassDialog, public ::testing::WithParamInterface<HeldDeletionCase> {};

TEST_P(ClassDialogHeldDeletions, ARowWhoseAttributeAnObjectHoldsAValueOfComesBack) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "flag", "Boolean");
  const int32_t order = main_test_kit::createObject("Order");
  setAttr(order, "flag", "true");
  open(box);
  const int32_t second = partnersOf(table(), "vTableRow").at(1);
  const Ids cells = partnersOf(second, "vTableCell");
  setAttr(cells.at(0), "value", GetParam().edited.at(0));
  setAttr(cells.at(1), "value", GetParam().edited.at(1));
  main_test_kit::link("D#VTable", "selectedRow", table(), second);
  const std::string held = "Class \"Order\" keeps the attribute \"flag\": object " + std::to_string(order) +
                           " of class \"Order\" holds a value of it.";
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(held));
  handle("delete_attributeTable", table(), "DeleteButtonClick");
  handle("update_attributeTable", table());
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "flag:Boolean"}));
  EXPECT_EQ(attrOf(order, "flag"), "true");
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\nflag:Boolean\n");
  EXPECT_EQ(shownTableRows(table()), (Rows{{"number", "Integer"}, {"flag", "Boolean"}}));
  const Texts queued = queuedCommandNames();
  EXPECT_NE(std::find(queued.begin(), queued.end(), "D#Command Refresh"), queued.end()) << "the table shows it again";
  EXPECT_EQ(boxTexts(), Texts{held});

  addRow(table(), {"flag", "String"});
  ui().answerMessage(platform::ButtonOk, u"Class \"Order\" has an attribute \"flag\" already.");
  handle("update_attributeTable", table());
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "flag:Boolean"}));
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\nflag:Boolean\n");
  EXPECT_EQ(boxTexts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EachDeletion, ClassDialogHeldDeletions,
                         ::testing::Values(HeldDeletionCase{"AsShown", {"flag", "Boolean"}},
                                           HeldDeletionCase{"RenamedAndRetypedFirst", {"count", "String"}}),
                         [](const ::testing::TestParamInfo<HeldDeletionCase>& info) {
                           return std::string(info.param.label);
                         });

// A global attribute that no class holds, as the class's deleted row leaves it, takes another type
// in the same dialog; another class holding it still keeps its type.
struct FreedNameCase {
  const char* label;
  bool otherClassHolds;
  const char* text;
};

void PrintTo(const FreedNameCase& freed, std::ostream* out) { *out << freed.label; }

class ClassDialogFreedNames : public ClassDialog, public ::testing::WithParamInterface<FreedNameCase> {};

TEST_P(ClassDialogFreedNames, ADeletedAttributesNameTakesAnotherTypeWhereNoOneHoldsIt) {
  const FreedNameCase& freed = GetParam();
  const int32_t box = classBox("Order");
  classBox("Item");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "flag", "Boolean");
  if (freed.otherClassHolds) t7::MM_addAttrByTypeName("Item", "flag", "Boolean");
  open(box);
  main_test_kit::link("D#VTable", "selectedRow", table(), partnersOf(table(), "vTableRow").at(1));
  handle("delete_attributeTable", table(), "DeleteButtonClick");
  ASSERT_EQ(attributesOf("Order"), Set{"number:Integer"});
  addRow(table(), {"flag", "String"});
  const bool taken = !freed.otherClassHolds;
  if (!taken) ui().answerMessage(platform::ButtonOk, u"Global attribute \"flag\" type redefinition requested.");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    handle("update_attributeTable", table());
    EXPECT_EQ(attributesOf("Order"), taken ? (Set{"number:Integer", "flag:String"}) : Set{"number:Integer"});
    EXPECT_EQ(attributesOf("Item"), freed.otherClassHolds ? Set{"flag:Boolean"} : Set{});
    EXPECT_EQ(textOf(box, "Attributes"), freed.text);
  }
  EXPECT_EQ(ui().messages().size(), taken ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EachHolder, ClassDialogFreedNames,
                         ::testing::Values(FreedNameCase{"NoOne", false, "number:Integer\nflag:String\n"},
                                           FreedNameCase{"AnotherClass", true, "number:Integer\n"}),
                         [](const ::testing::TestParamInfo<FreedNameCase>& info) { return std::string(info.param.label); });

TEST_F(ClassDialog, ARenameAddsTheTablesRows) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  open(box);
  addRow(table(), {"paid", "Boolean"});
  typeName("Purchase");
  EXPECT_EQ(attributesOf("Purchase"), (Set{"number:Integer", "paid:Boolean"}));
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\npaid:Boolean\n");
}

// A name space prefix and a package path are parts of a class name the metamodel knows.
TEST_F(ClassDialog, QualifiedNamesRenameTheClass) {
  const int32_t box = classBox("Order");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  open(box);
  for (const char* name : {"Sales#Order", "Sales::Order"}) {
    SCOPED_TRACE(name);
    typeName(name);
    EXPECT_TRUE(hasClass(name));
    EXPECT_EQ(attributesOf(name), Set{"number:Integer"});
    EXPECT_EQ(textOf(box, "Name"), name);
  }
  EXPECT_FALSE(hasClass("Order"));
  EXPECT_FALSE(hasClass("Sales#Order"));
  EXPECT_TRUE(ui().messages().empty());
}

// A box that names a class of the tool's own metamodel does not rename it.
TEST_F(ClassDialog, TheToolsOwnClassesAreNotRenamed) {
  const int32_t box = classBox("");
  setText(box, "Name", "Compartment");
  const int32_t compartment = classId("Compartment");
  open(box);
  ui().answerMessage(platform::ButtonOk, u"\"Compartment\" belongs to the tool's own metamodel");
  typeName("Part");
  EXPECT_EQ(classId("Compartment"), compartment);
  EXPECT_NE(GetLinkTypeIdByName(compartment, u"compartType"), 0);
  EXPECT_FALSE(hasClass("Part"));
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(ClassDialog, HandlersWithoutTheirEventReport) {
  classBox("Order");
  ui().answerMessage(platform::ButtonOk, u"Error in add_new_class");
  procedure<void (*)()>("add_new_class")();
  ui().answerMessage(platform::ButtonOk, u"Error in update_attributeTable");
  procedure<void (*)()>("update_attributeTable")();
  ui().answerMessage(platform::ButtonOk, u"Error in get_source");
  EXPECT_TRUE(procedure<t7::T7_Var_2 (*)()>("get_source")().isNull());
  EXPECT_EQ(ui().messages().size(), 3u);
}

// The dialog shown by the dialog engine: the user adds an attribute and fills its two cells in
// either order with mouse and keys, or gives an attribute another type; the type is chosen from
// the list the type cell opens. What the table shows when "Close" is pressed is kept, also when
// the focus left the table for the name field before.
struct AttributeEdit {
  const char* label;
  bool existing;  // the class has the attribute, of the type String
  bool nameFirst;
  bool leaveForTheName;
};

void PrintTo(const AttributeEdit& edit, std::ostream* out) { *out << edit.label; }

// The dialog shown and walked with mouse and keys.
class ClassDialogWalked : public ClassDialog {
 protected:
  static QPushButton* button(QDialog& dialog, const QString& caption) {
    QPushButton* found = main_testing::buttonOf(dialog, caption);
    if (found == nullptr) ADD_FAILURE() << "no button " << caption.toStdString();
    return found;
  }
  // A refresh replaces the table; the one replaced stays hidden until it is freed.
  static QTableWidget* shownTable(QDialog& dialog) {
    for (QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
      if (table->isVisible()) return table;
    }
    return nullptr;
  }
  static bool inTable(QDialog& dialog, const QWidget& control) {
    QTableWidget* table = shownTable(dialog);
    return table != nullptr && control.parentWidget() == table->viewport();
  }
  // The control of the table's cell of that kind in the one row.
  template <typename Control>
  static Control* cellControl(QDialog& dialog) {
    for (Control* control : dialog.findChildren<Control*>()) {
      if (inTable(dialog, *control) && control->isVisible()) return control;
    }
    ADD_FAILURE() << "no cell control";
    return nullptr;
  }
  static void typeName(QDialog& dialog, const char* name) {
    auto* edit = cellControl<QLineEdit>(dialog);
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, name);
  }
  // A click opens the list, whose keys move to the type and take it.
  static void chooseType(QDialog& dialog, const QString& type) { chooseTypeIn(cellControl<QComboBox>(dialog), type); }
  static void chooseTypeIn(QComboBox* combo, const QString& type) {
    ASSERT_NE(combo, nullptr);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    const int wanted = combo->findText(type);
    ASSERT_GE(wanted, 0);
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < wanted; ++step) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), type);
  }
  static std::string shownType(QDialog& dialog) {
    auto* type = cellControl<QComboBox>(dialog);
    return type != nullptr ? type->currentText().toStdString() : "";
  }
  // The control of that kind that the shown table shows in the cell; none when it shows none.
  template <typename Control>
  static Control* controlAt(QDialog& dialog, int row, int column) {
    QTableWidget* table = shownTable(dialog);
    if (table == nullptr) return nullptr;
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    for (Control* control : table->viewport()->findChildren<Control*>()) {
      if (control->isVisible() && control->geometry().contains(at)) return control;
    }
    return nullptr;
  }
  // The control of that kind in the cell once the user clicked it, which selects its row.
  template <typename Control>
  static Control* clickedCell(QDialog& dialog, int row, int column) {
    QTableWidget* table = shownTable(dialog);
    if (table == nullptr) return nullptr;
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    Control* control = controlAt<Control>(dialog, row, column);
    if (control == nullptr) ADD_FAILURE() << "no control in the cell " << row << ", " << column;
    return control;
  }
  static void renameRow(QDialog& dialog, int row, const char* name) {
    auto* edit = clickedCell<QLineEdit>(dialog, row, 0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, name);
  }
  // Each row as the user sees it, selected in turn.
  static Rows shownRows(QDialog& dialog) {
    Rows rows;
    QTableWidget* table = shownTable(dialog);
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row) {
      auto* name = clickedCell<QLineEdit>(dialog, row, 0);
      auto* type = controlAt<QComboBox>(dialog, row, 1);
      rows.push_back({name != nullptr ? name->text().toStdString() : "?",
                      type != nullptr ? type->currentText().toStdString() : "?"});
    }
    return rows;
  }
  static void clickTheNameField(QDialog& dialog) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      if (!inTable(dialog, *edit)) return QTest::mouseClick(edit, Qt::LeftButton);
    }
    ADD_FAILURE() << "no name field";
  }
  // The dialog opened on the box and shown: the user looks at it and presses "Close". The hook
  // stays until the test ends, so it holds what it runs.
  void openAndClose(int32_t box, std::function<void(QDialog&)> look) {
    platform::setModalHook([look = std::move(look)](QDialog& dialog) {
      look(dialog);
      QTest::mouseClick(button(dialog, "Close"), Qt::LeftButton);
    });
    open(box);
    VL_Mavo_Continue();
  }
  // The same once the dialog is the active window, so that mouse and keys reach it.
  void openAndWalk(int32_t box, std::function<void(QDialog&)> steps) {
    openAndClose(box, [steps = std::move(steps)](QDialog& dialog) {
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      steps(dialog);
    });
  }
  Rows rowsShownOnReopening(int32_t box) {
    const auto rows = std::make_shared<Rows>();
    openAndClose(box, [rows](QDialog& dialog) { *rows = shownRows(dialog); });
    return *rows;
  }
};

class ClassDialogShown : public ClassDialogWalked, public ::testing::WithParamInterface<AttributeEdit> {};

TEST_P(ClassDialogShown, WhatTheTableShowsWhenItClosesIsKept) {
  const AttributeEdit& edit = GetParam();
  const int32_t box = classBox("Order");
  if (edit.existing) t7::MM_addAttrByTypeName("Order", "number", "String");
  std::vector<int> rowsShown;
  openAndWalk(box, [&](QDialog& dialog) {
    if (!edit.existing) QTest::mouseClick(button(dialog, "AddAttribute"), Qt::LeftButton);
    if (!edit.existing && edit.nameFirst) typeName(dialog, "number");
    chooseType(dialog, "Integer");
    if (!edit.existing && !edit.nameFirst) typeName(dialog, "number");
    if (edit.leaveForTheName) clickTheNameField(dialog);
    rowsShown.push_back(dialog.findChild<QTableWidget*>()->rowCount());
  });
  EXPECT_EQ(attributesOf("Order"), Set{"number:Integer"});
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\n");
  EXPECT_TRUE(ui().messages().empty());
  openAndClose(box, [&](QDialog& dialog) {
    rowsShown.push_back(dialog.findChild<QTableWidget*>()->rowCount());
    auto* name = cellControl<QLineEdit>(dialog);
    EXPECT_TRUE(name != nullptr && name->text() == "number");
    auto* type = cellControl<QComboBox>(dialog);
    EXPECT_TRUE(type != nullptr && type->currentText() == "Integer");
  });
  EXPECT_EQ(rowsShown, (std::vector<int>{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(EachEdit, ClassDialogShown,
                         ::testing::Values(AttributeEdit{"NameFirst", false, true, false},
                                           AttributeEdit{"TypeFirst", false, false, false},
                                           AttributeEdit{"LeavingForTheNameFirst", false, true, true},
                                           AttributeEdit{"AnotherTypeForAnAttribute", true, false, false}),
                         [](const ::testing::TestParamInfo<AttributeEdit>& info) { return std::string(info.param.label); });

// An attribute the class does not take, through the dialog shown: "number" added with the type
// Boolean while the global attribute "number" is an Integer, or an attribute that another class
// shares given another type. The message says why, and the table shows what the class holds at
// once, whether the focus leaves the table for the name field or for "Close"; so does the box,
// also after the dialog is opened again.
struct RefusedEdit {
  const char* label;
  bool shared;  // Order's "number", a String, is Item's too; else Item's "number" is an Integer
  bool leaveForTheName;
  const char16_t* message;
  int rowsShown;
  const char* text;
};

void PrintTo(const RefusedEdit& edit, std::ostream* out) { *out << edit.label; }

class ClassDialogRefusals : public ClassDialogWalked, public ::testing::WithParamInterface<RefusedEdit> {};

TEST_P(ClassDialogRefusals, TheTableAndTheBoxShowWhatTheClassHolds) {
  const RefusedEdit& edit = GetParam();
  const int32_t box = classBox("Order");
  classBox("Item");
  const char* const sharedType = edit.shared ? "String" : "Integer";
  t7::MM_addAttrByTypeName("Item", "number", sharedType);
  if (edit.shared) {
    t7::MM_addAttrByTypeName("Order", "number", "String");
    setText(box, "Attributes", "number:String\n");
  }
  ui().answerMessage(platform::ButtonOk, edit.message);
  openAndWalk(box, [&](QDialog& dialog) {
    if (!edit.shared) {
      QTest::mouseClick(button(dialog, "AddAttribute"), Qt::LeftButton);
      typeName(dialog, "number");
    }
    chooseType(dialog, edit.shared ? "Integer" : "Boolean");
    if (edit.leaveForTheName) {
      clickTheNameField(dialog);
      QCoreApplication::processEvents();
      EXPECT_EQ(ui().messages().size(), 1u) << "the message comes as the focus leaves the table";
      ASSERT_NE(shownTable(dialog), nullptr);
      EXPECT_EQ(shownTable(dialog)->rowCount(), edit.rowsShown);
      if (edit.rowsShown > 0) {
        EXPECT_EQ(shownType(dialog), "String");
      }
    }
  });
  EXPECT_EQ(attributesOf("Order"), edit.shared ? Set{"number:String"} : Set{});
  EXPECT_EQ(attributesOf("Item"), Set{std::string("number:") + sharedType});
  EXPECT_EQ(textOf(box, "Attributes"), edit.text);
  ASSERT_EQ(ui().messages().size(), 1u);
  int rowsOnReopening = -1;
  openAndClose(box, [&](QDialog& dialog) {
    rowsOnReopening = shownTable(dialog)->rowCount();
    if (rowsOnReopening > 0) {
      EXPECT_EQ(shownType(dialog), "String");
    }
  });
  EXPECT_EQ(rowsOnReopening, edit.rowsShown);
  EXPECT_EQ(textOf(box, "Attributes"), edit.text);
  EXPECT_EQ(ui().messages().size(), 1u);
}

constexpr const char16_t* kRedefinition = u"Global attribute \"number\" type redefinition requested.";
constexpr const char16_t* kKept = u"Attribute \"number\" keeps the type String: class \"Item\" has it too.";

INSTANTIATE_TEST_SUITE_P(EachRefusal, ClassDialogRefusals,
                         ::testing::Values(RefusedEdit{"GlobalTypeLeavingForTheName", false, true, kRedefinition, 0, ""},
                                           RefusedEdit{"GlobalTypeClosing", false, false, kRedefinition, 0, ""},
                                           RefusedEdit{"SharedLeavingForTheName", true, true, kKept, 1, "number:String\n"},
                                           RefusedEdit{"SharedClosing", true, false, kKept, 1, "number:String\n"}),
                         [](const ::testing::TestParamInfo<RefusedEdit>& info) { return std::string(info.param.label); });

// An attribute renamed in the dialog shown, Item's "number" to a name of Order's: to "flag",
// Order's Boolean, the class keeps "number" and the row shows it again at once, whether the focus
// leaves the table for the name field or for "Close", and the message says why; to "code", Order's
// Integer, Item takes "code" for "number". The box shows what the class holds, also after the
// dialog is opened and closed again.
struct ShownRename {
  const char* label;
  const char* newName;
  bool leaveForTheName;
  bool refused;
};

void PrintTo(const ShownRename& rename, std::ostream* out) { *out << rename.label; }

class ClassDialogShownRenames : public ClassDialogWalked, public ::testing::WithParamInterface<ShownRename> {};

TEST_P(ClassDialogShownRenames, TheRowAndTheBoxShowWhatTheClassHolds) {
  const ShownRename& rename = GetParam();
  classBox("Order");
  const int32_t box = classBox("Item");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "flag", "Boolean");
  t7::MM_addAttrByTypeName("Order", "code", "Integer");
  t7::MM_addAttrByTypeName("Item", "number", "Integer");
  setText(box, "Attributes", "number:Integer\n");
  const std::string kept = rename.refused ? "number" : rename.newName;
  const char* const refusal =
      "The attribute \"number\" keeps its name: \"flag\" is an attribute of another type (Boolean) already.";
  if (rename.refused) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(refusal));
  openAndWalk(box, [&](QDialog& dialog) {
    renameRow(dialog, 0, rename.newName);
    if (rename.leaveForTheName) {
      clickTheNameField(dialog);
      QCoreApplication::processEvents();
      EXPECT_EQ(ui().messages().size(), rename.refused ? 1u : 0u) << "the message comes as the focus leaves the table";
      EXPECT_EQ(shownRows(dialog), (Rows{{kept, "Integer"}}));
    }
  });
  EXPECT_EQ(attributesOf("Item"), Set{kept + ":Integer"});
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "flag:Boolean", "code:Integer"}));
  EXPECT_EQ(textOf(box, "Attributes"), kept + ":Integer\n");
  EXPECT_EQ(boxTexts(), rename.refused ? Texts{refusal} : Texts{});
  EXPECT_EQ(rowsShownOnReopening(box), (Rows{{kept, "Integer"}}));
  EXPECT_EQ(textOf(box, "Attributes"), kept + ":Integer\n");
  EXPECT_EQ(ui().messages().size(), rename.refused ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(EachRename, ClassDialogShownRenames,
                         ::testing::Values(ShownRename{"RefusedLeavingForTheName", "flag", true, true},
                                           ShownRename{"RefusedClosing", "flag", false, true},
                                           ShownRename{"TakenLeavingForTheName", "code", true, false},
                                           ShownRename{"TakenClosing", "code", false, false}),
                         [](const ::testing::TestParamInfo<ShownRename>& info) { return std::string(info.param.label); });

// Order's "flag", a Boolean that no other class has, deleted in the dialog shown: the name is
// free, and "flag" added again as a String is made, in the same dialog or in a new one.
class ClassDialogFreedName : public ClassDialogWalked, public ::testing::WithParamInterface<bool> {};

TEST_P(ClassDialogFreedName, ADeletedAttributesNameTakesAnotherType) {
  const bool sameDialog = GetParam();
  const int32_t box = classBox("Order");
  classBox("Item");
  t7::MM_addAttrByTypeName("Order", "number", "Integer");
  t7::MM_addAttrByTypeName("Order", "flag", "Boolean");
  t7::MM_addAttrByTypeName("Item", "number", "Integer");
  setText(box, "Attributes", "number:Integer\nflag:Boolean\n");
  // The new row comes after the selected one, "number".
  const auto addFlag = [](QDialog& dialog) {
    ASSERT_NE(clickedCell<QLineEdit>(dialog, 0, 0), nullptr);
    QTest::mouseClick(button(dialog, "AddAttribute"), Qt::LeftButton);
    auto* name = clickedCell<QLineEdit>(dialog, 1, 0);
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, "flag");
    chooseTypeIn(controlAt<QComboBox>(dialog, 1, 1), "String");
  };
  openAndWalk(box, [&](QDialog& dialog) {
    ASSERT_NE(clickedCell<QLineEdit>(dialog, 1, 0), nullptr);
    QTest::mouseClick(button(dialog, "DeleteAttribute"), Qt::LeftButton);
    if (sameDialog) addFlag(dialog);
  });
  if (!sameDialog) {
    EXPECT_EQ(attributesOf("Order"), Set{"number:Integer"});
    EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\n");
    openAndWalk(box, addFlag);
  }
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "flag:String"}));
  EXPECT_EQ(textOf(box, "Attributes"), "number:Integer\nflag:String\n");
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_EQ(rowsShownOnReopening(box), (Rows{{"number", "Integer"}, {"flag", "String"}}));
  EXPECT_EQ(attributesOf("Order"), (Set{"number:Integer", "flag:String"}));
}

INSTANTIATE_TEST_SUITE_P(InEitherDialog, ClassDialogFreedName, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "SameDialog" : "NewDialog");
                         });

// The box's pop-up item "Properties" asks for the generated property form of the class type,
// which describes none: the user is told so, and no form opens. A double click opens "Class".
TEST_F(ClassDialog, PropertiesOnThePopUpMenuSaysTheClassTypeHasNone) {
  const int32_t box = classBox("Order");
  activate(box);
  dispatchEvent("RClickEvent", {{"element", box}});
  const std::vector<main_test_kit::QueuedCommand> menus = main_test_kit::queuedCommands();
  ASSERT_EQ(menus.size(), 1u);
  int32_t properties = 0;
  for (int32_t item : partnersOf(firstPartner(menus[0].id, "popUpDiagram"), "popUpElement")) {
    if (attrOf(item, "caption") == "Properties") properties = item;
  }
  ASSERT_NE(properties, 0);
  walkChain();
  const char* const told = "The element type \"class\" has no properties to show.";
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(told));
  dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", properties}});
  walkChain();
  EXPECT_EQ(form(), 0);
  EXPECT_EQ(boxTexts(), Texts{told});
  open(box);
  EXPECT_EQ(attrOf(form(), "caption"), "Class");
}

}  // namespace
