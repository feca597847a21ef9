// The "Class" dialog of a tool's type diagram worked through the real program, as one exact step
// each: every change of the attribute table (a row added, renamed, given another type, deleted,
// an attribute of another type released for a row of its name), a class renamed (into a package
// too), and every other deletion of the tool's metamodel the type diagram makes (a SubclassOf
// line, a composition, an association) is taken back by one Undo and made again by one Redo, in
// the window, in the model and in the tool's metamodel, and a save after either writes what the
// history reached. A change the program
// refuses with a message changes nothing and makes no step, in the window's editor or in the
// project's history; after a refused name of the class the dialog's Name field shows the class's
// name again.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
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
#include "support/project_snapshot.h"
#include "support/walked_state.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using platform::testing::testUi;

// The table the form shows: a refresh of the table replaces its grid by a new one.
QTableWidget* visibleUndoTable(QDialog& form) {
  for (QTableWidget* table : form.findChildren<QTableWidget*>()) {
    if (table->isVisible()) return table;
  }
  return nullptr;
}

// The form's Name field: the visible line edit outside the attribute table.
QLineEdit* classNameFieldOf(QDialog& form) {
  const QTableWidget* table = visibleUndoTable(form);
  for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
    if (field->isVisible() && (table == nullptr || !table->isAncestorOf(field))) return field;
  }
  return nullptr;
}

// An edit of the table: the table, its number of rows when the form opened.
using UndoTableEdit = std::function<void(QDialog&, QTableWidget&, int)>;

UndoTableEdit undoAddedRow(const QString& name, const QString& type) {
  return [name, type](QDialog& form, QTableWidget& table, int) { addAttributeRow(form, table, name, type); };
}

UndoTableEdit undoRenamedRow(int row, const QString& name) {
  return [row, name](QDialog&, QTableWidget& table, int) {
    typeInto(clickedCell<QLineEdit>(table, row, 0), name);
    leftTable(table);
  };
}

UndoTableEdit undoRetypedRow(int row, const QString& type) {
  return [row, type](QDialog&, QTableWidget& table, int) {
    pickInCell(clickedCell<QComboBox>(table, row, 1), type);
    leftTable(table);
  };
}

UndoTableEdit undoDeletedRow(int row) {
  return [row](QDialog& form, QTableWidget& table, int) {
    ASSERT_NE(clickedCell<QLineEdit>(table, row, 0), nullptr);
    clickButton(form, "DeleteAttribute");
    leftTable(table);
  };
}

// The edit made on the row that shows the attribute of that name.
UndoTableEdit onUndoRowNamed(const QString& shown, const std::function<UndoTableEdit(int)>& edit) {
  return [shown, edit](QDialog& form, QTableWidget& table, int rows) {
    for (int row = 0; row < table.rowCount(); ++row) {
      const QLineEdit* name = clickedCell<QLineEdit>(table, row, 0);
      if (name != nullptr && name->text() == shown) return edit(row)(form, table, rows);
    }
    FAIL() << "no row shows " << shown.toStdString();
  };
}

UndoTableEdit undoRenamedClass(const QString& name) {
  return [name](QDialog& form, QTableWidget&, int) { typeInto(classNameFieldOf(form), name); };
}

class ClassDialogUndoRoadTest : public EditingRoadTest {
 protected:
  static constexpr QPoint kOtherClassAt{700, 550};
  static constexpr QPoint kStepClassAt{750, 700};
  static constexpr QPoint kSuperclassAt{330, 720};
  static constexpr QPoint kTopClassAt = kOtherClassAt;

  void TearDown() override {
    platform::setModalHook({});
    EditingRoadTest::TearDown();
  }

  void start() {
    window = startWithTwoDomainsAndAClass();
    ASSERT_NE(window, nullptr);
  }

  // The edit done in the "Class" form of the class at the place, any message answered; what the
  // form's Name field shows after it, before the form is closed.
  std::string inClassForm(QPoint at, const UndoTableEdit& edit) {
    std::string shownName;
    platform::setModalHook([&](QDialog& form) {
      QTableWidget* table = visibleUndoTable(form);
      ASSERT_NE(table, nullptr);
      edit(form, *table, table->rowCount());
      QApplication::sendPostedEvents();
      if (QLineEdit* field = classNameFieldOf(form)) shownName = field->text().toStdString();
      clickButton(form, "Close");
    });
    doubleClick(window, at);
    platform::setModalHook({});
    QApplication::sendPostedEvents();
    return shownName;
  }

  // The class's table clicked into and left unchanged changes nothing and makes no step: the box
  // shows the class's attributes in the order the table shows them.
  void expectTableLeftUnchangedChangesNothing(QPoint at, const std::string& when) {
    const WalkedState before = stateNow();
    const int32_t stepBefore = window->LastUndoStep;
    inClassForm(at, [](QDialog&, QTableWidget& table, int rows) {
      if (rows > 0) {
        ASSERT_NE(clickedCell<QLineEdit>(table, 0, 0), nullptr);
      }
      leftTable(table);
    });
    expectState(before, when + ", the table left unchanged");
    EXPECT_EQ(window->LastUndoStep, stepBefore) << when << ": the table left unchanged made a step";
  }

  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }

  WalkedState stateNow(bool withPlaces = true) const { return walkedStateOf(window, withPlaces); }

  // The window shows what the model holds, and that is the state expected.
  void expectState(const WalkedState& expected, const std::string& when) {
    const WalkedState held = stateNow();
    EXPECT_TRUE(held == expected) << when << ":" << differencesBetween(expected, held);
    EXPECT_EQ(shownInWindow(window), held.symbols) << when << ": the window shows what the model holds";
    EXPECT_EQ(textsShownInWindow(window), held.texts) << when << ": the window shows the model's texts";
    EXPECT_EQ(classBoxAttributeBreaches(window), DiagramTexts{}) << when;
  }

  // The model holds the symbols, their types and texts, and the tool's metamodel of the state,
  // wherever the window shows the boxes.
  void expectHolds(const WalkedState& expected, const std::string& when) {
    const WalkedState held = stateNow(false);
    WalkedState wanted = expected;
    wanted.places = held.places;
    wanted.styles = held.styles;
    EXPECT_TRUE(held == wanted) << when << ":" << differencesBetween(wanted, held);
    EXPECT_EQ(shownInWindow(window), held.symbols) << when << ": the window shows what the model holds";
    EXPECT_EQ(classBoxAttributeBreaches(window), DiagramTexts{}) << when;
  }

  // The edit in the form of the class at the place is refused with the message, shown once: the
  // window, the model and the tool's metamodel stay as they were, and the refusal is no step of
  // the window's editor or of the project: one Undo takes back a class box drawn before it, and
  // one Redo brings the box again.
  void expectRefusedAsNoStep(QPoint classAt, const UndoTableEdit& edit, const std::string& message) {
    const WalkedState beforeTheStep = stateNow();
    ASSERT_NE(drawBox(window, paletteButton(window, "Domain Class"), kStepClassAt), 0);
    const WalkedState before = stateNow();
    const int32_t stepBefore = window->LastUndoStep;
    testUi().clear();
    testUi().answerMessage(platform::ButtonOk);
    inClassForm(classAt, edit);
    ASSERT_EQ(testUi().messages().size(), 1u);
    EXPECT_EQ(platform::toUtf8(testUi().messages().front().text), message);
    expectState(before, "refused");
    EXPECT_EQ(window->LastUndoStep, stepBefore) << "the refusal made a step of the window";
    testUi().clear();
    undo();
    expectState(beforeTheStep, "the box drawn before the refusal undone");
    redo();
    expectState(before, "the box drawn before the refusal redone");
    undo();
    expectState(beforeTheStep, "undone again");
    EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
  }

  // The class at kClassAt named, a subclass of a class drawn and named at kSuperclassAt, which is
  // a subclass of a class drawn and named at kTopClassAt in the other domain.
  void chainOfThreeClasses(const QString& subclass, const QString& superclass, const QString& top) {
    start();
    nameClass(window, kClassAt, subclass);
    ASSERT_NE(drawBox(window, paletteButton(window, "Domain Class"), kSuperclassAt), 0);
    nameClass(window, kSuperclassAt, superclass);
    ASSERT_NE(drawBox(window, paletteButton(window, "Domain Class"), kTopClassAt), 0);
    nameClass(window, kTopClassAt, top);
    ASSERT_NE(drawnDomainLine(window, "Domain SubclassOf", kClassAt, kSuperclassAt, false), 0);
    ASSERT_NE(drawnDomainLine(window, "Domain SubclassOf", kSuperclassAt, kTopClassAt, false), 0);
    const auto classNamed = [](const QString& name) { return GetObjectTypeIdByName(name.toStdU16String().c_str()); };
    ASSERT_EQ(GetExtendsId(classNamed(subclass)), classNamed(superclass));
    ASSERT_EQ(GetExtendsId(classNamed(superclass)), classNamed(top));
  }

  // The project saved, closed and opened again, the type diagram's window opened from it.
  void saveAndReopen() {
    saveCloseAndReopen();
    window = openPlanType(onlyWindow());
    ASSERT_NE(window, nullptr);
    enlarge(window);
  }

  // A line of the domain drawn, its form closed, and its roles typed in the form a double click on
  // it opens when it takes them; the line's element, 0 when none was drawn.
  static int32_t drawnDomainLine(TMyMDIForm* window, const QString& button, QPoint from, QPoint to, bool typesRoles) {
    platform::setModalHook([](QDialog& form) { clickButton(form, "Close"); });
    const int32_t symbol = drawLine(window, button, from, to);
    platform::setModalHook({});
    if (symbol == 0) return 0;
    const int32_t element = window->Control().GESymbolGetExtId(symbol);
    if (typesRoles) typeRoles(window, pointAlong(pointsOf(window, element), 0.25));
    return element;
  }

  TMyMDIForm* window = nullptr;
};

struct UndoTableChange {
  const char* name;
  QPoint at;
  UndoTableEdit edit;
};

// Each change of the class "C3" (named in the dialog, with the attribute a0 of type String) made
// on what the change before it left: done, undone, redone and undone again, then saved and
// opened again; done once more, undone, redone, then saved and opened again. Every Undo gives
// the state before the change back exactly, every Redo the state after it, and each save writes
// the one the history reached.
TEST_F(ClassDialogUndoRoadTest, EveryChangeOfTheAttributeTableIsOneExactStep) {
  start();
  nameClass(window, kClassAt, "C3");
  inClassForm(kClassAt, undoAddedRow("a0", "String"));
  ASSERT_NE(GetPropertyTypeIdByName(GetObjectTypeIdByName(u"C3"), u"a0"), 0);
  const std::vector<UndoTableChange> changes = {
      {"a0 given the type Integer", kClassAt, undoRetypedRow(0, "Integer")},
      {"a0 renamed a1", kClassAt, undoRenamedRow(0, "a1")},
      {"a2 added", kClassAt, undoAddedRow("a2", "Boolean")},
      {"a1 given the type String again", kClassAt, undoRetypedRow(0, "String")},
      {"b added as an Integer", kClassAt, undoAddedRow("b", "Integer")},
      {"the middle one of three rows renamed", kClassAt, undoRenamedRow(1, "a4")},
      {"the middle one of three rows given another type", kClassAt, undoRetypedRow(1, "Integer")},
      {"b deleted", kClassAt, undoDeletedRow(2)},
      // The global attribute b of type Integer, which no class holds now, is released for it.
      {"b added as a String", kClassAt, undoAddedRow("b", "String")},
      {"the first row deleted", kClassAt, undoDeletedRow(0)},
      {"the class renamed C5", kClassAt, undoRenamedClass("C5")},
      {"the class renamed into a package", kClassAt, undoRenamedClass("P::C9")},
  };
  for (const UndoTableChange& change : changes) {
    SCOPED_TRACE(change.name);
    const WalkedState before = stateNow();
    const int32_t stepBefore = window->LastUndoStep;
    inClassForm(change.at, change.edit);
    EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
    const WalkedState after = stateNow();
    ASSERT_FALSE(after == before) << "the change changed nothing";
    EXPECT_NE(window->LastUndoStep, stepBefore) << "the change is a step of the window";
    expectState(after, "done");
    expectTableLeftUnchangedChangesNothing(change.at, "done");
    undo();
    expectState(before, "undone");
    expectTableLeftUnchangedChangesNothing(change.at, "undone");
    redo();
    expectState(after, "redone");
    expectTableLeftUnchangedChangesNothing(change.at, "redone");
    undo();
    expectState(before, "undone again");
    saveAndReopen();
    expectHolds(before, "saved after the Undo and opened again");

    const WalkedState reopenedBefore = stateNow();
    inClassForm(change.at, change.edit);
    const WalkedState again = stateNow();
    expectHolds(after, "done again");
    undo();
    expectState(reopenedBefore, "undone in the project opened again");
    redo();
    expectState(again, "redone in the project opened again");
    saveAndReopen();
    expectHolds(after, "saved after the Redo and opened again");
    EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
    testUi().clear();
  }
}

// Every other deletion of the tool's metamodel that the type diagram makes, each on a class
// "Order" (with the attribute count) and a class "Line" of one domain: a SubclassOf line deleted
// takes the superclass, a composition or an association deleted takes the pair of roles, and the
// class renamed takes the old class with its superclass, attribute and roles to the new one. Each
// deletion is undone, redone and undone again, then saved and opened again; done once more,
// undone and redone, then saved and opened again: the model, the window and the metamodel hold
// the state the history reached every time.
TEST_F(ClassDialogUndoRoadTest, EveryOtherDeletionOfTheToolsMetamodelIsOneExactStep) {
  constexpr QPoint kLineClassAt{330, 720};
  constexpr QPoint kApart{0, 12};
  start();
  nameClass(window, kClassAt, "Order");
  ASSERT_NE(drawBox(window, paletteButton(window, "Domain Class"), kLineClassAt), 0);
  nameClass(window, kLineClassAt, "Line");
  inClassForm(kClassAt, undoAddedRow("count", "Integer"));
  int32_t line = 0;
  const auto drawn = [&](const char* button, QPoint apart, bool typesRoles) {
    line = drawnDomainLine(window, button, kClassAt + apart, kLineClassAt + apart, typesRoles);
    ASSERT_NE(line, 0) << button;
  };
  const auto lineDeleted = [&] { deleteLine(window, line); };
  const auto orderIsALine = [] { return GetExtendsId(GetObjectTypeIdByName(u"Order")) == GetObjectTypeIdByName(u"Line"); };
  const auto orderHasLines = [] { return GetLinkTypeIdByName(GetObjectTypeIdByName(u"Order"), u"lines") != 0; };
  const struct {
    const char* name;
    std::function<void()> make;
    std::function<bool()> made;
    std::function<void()> remove;
  } deletions[] = {
      {"a SubclassOf line deleted", [&] { drawn("Domain SubclassOf", {}, false); }, orderIsALine, lineDeleted},
      {"a composition deleted", [&] { drawn("Domain Composition", {}, true); }, orderHasLines, lineDeleted},
      {"an association deleted", [&] { drawn("Domain Association", {}, true); }, orderHasLines, lineDeleted},
      {"a class with a superclass, roles and an attribute renamed",
       [&] {
         drawn("Domain SubclassOf", {}, false);
         drawn("Domain Association", kApart, true);
       },
       [&] { return orderIsALine() && orderHasLines(); }, [&] { nameClass(window, kClassAt, "Purchase"); }},
  };
  for (const auto& deletion : deletions) {
    SCOPED_TRACE(deletion.name);
    deletion.make();
    ASSERT_TRUE(deletion.made());
    const WalkedState before = stateNow();
    deletion.remove();
    const WalkedState after = stateNow();
    ASSERT_FALSE(after == before) << "the deletion changed nothing";
    EXPECT_FALSE(deletion.made());
    undo();
    expectState(before, "undone");
    EXPECT_TRUE(deletion.made()) << "undone";
    redo();
    expectState(after, "redone");
    undo();
    expectState(before, "undone again");
    saveAndReopen();
    expectHolds(before, "saved after the Undo and opened again");
    EXPECT_TRUE(deletion.made()) << "saved after the Undo and opened again";

    deletion.remove();
    expectHolds(after, "done again");
    const WalkedState again = stateNow();
    undo();
    EXPECT_TRUE(deletion.made()) << "undone in the project opened again";
    redo();
    expectState(again, "redone in the project opened again");
    saveAndReopen();
    expectHolds(after, "saved after the Redo and opened again");
    EXPECT_FALSE(deletion.made()) << "saved after the Redo and opened again";
    EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
    testUi().clear();
  }
}

struct RefusedUndoChange {
  const char* name;
  UndoTableEdit edit;
  // "{object}" stands for the object that holds values of a2 and a3.
  std::string message;
  // An object of the class holds values of a2 and a3, made while the history records nothing.
  bool valueHeld = false;
  // Made on the class "C7" before, as steps of their own; the refused change is one of C7's then.
  std::vector<UndoTableEdit> madeBeforeOnC7 = {};
};

// The class "C6" with the attributes a2 and a3, beside the class "C7" with the attributes a2 and
// g, and a class box drawn as the last step. Each change the program refuses shows its message
// once and leaves the window, the model and the tool's metamodel as they were, and the window's
// editor at its step: one Undo takes back the box drawn before it, and one Redo brings it back.
// The same after renames and new types of C7's attributes made before, as steps of their own.
TEST_F(ClassDialogUndoRoadTest, ARefusedChangeChangesNothingAndMakesNoStep) {
  start();
  nameClass(window, kClassAt, "C6");
  inClassForm(kClassAt, undoAddedRow("a2", "String"));
  inClassForm(kClassAt, undoAddedRow("a3", "Integer"));
  ASSERT_NE(drawBox(window, paletteButton(window, "Domain Class"), kOtherClassAt), 0);
  nameClass(window, kOtherClassAt, "C7");
  ASSERT_NE(GetObjectTypeIdByName(u"C7"), 0);
  inClassForm(kOtherClassAt, undoAddedRow("a2", "String"));
  inClassForm(kOtherClassAt, undoAddedRow("g", "Boolean"));
  ASSERT_NE(GetPropertyTypeIdByName(GetObjectTypeIdByName(u"C7"), u"g"), 0);
  const std::vector<RefusedUndoChange> refusals = {
      {"a2 added once more", undoAddedRow("a2", "String"), "Class \"C6\" has an attribute \"a2\" already."},
      {"a2 added once more as an Integer", undoAddedRow("a2", "Integer"), "Class \"C6\" has an attribute \"a2\" already."},
      {"a3 renamed a2", undoRenamedRow(1, "a2"),
       "The attribute \"a3\" keeps its name: class \"C6\" has an attribute \"a2\" already."},
      {"a3 renamed to nothing", undoRenamedRow(1, ""), "The attribute \"a3\" keeps its name: the name may not be empty."},
      {"an attribute named with ::", undoAddedRow("x::y", "String"), "Attribute name \"x::y\" may not hold \"#\" or \"::\"."},
      {"a2 given another type while another class has it", undoRetypedRow(0, "Integer"),
       "Attribute \"a2\" keeps the type String: class \"C7\" has it too."},
      {"a3 renamed as an attribute of another type", undoRenamedRow(1, "g"),
       "The attribute \"a3\" keeps its name: \"g\" is an attribute of another type (Boolean) already."},
      {"the class renamed C7", undoRenamedClass("C7"), "Class C7 already exists!"},
      {"the class renamed to nothing", undoRenamedClass(""), "Class name can not be empty."},
      {"a2 deleted while an object holds a value of it", undoDeletedRow(0),
       "Class \"C6\" keeps the attribute \"a2\": {object} holds a value of it.", true},
      {"a2 renamed while an object holds a value of it", undoRenamedRow(0, "a9"),
       "The attribute \"a2\" keeps its name: {object} holds a value of it.", true},
      {"a3 given another type while an object holds a value of it", undoRetypedRow(1, "Boolean"),
       "Attribute \"a3\" keeps the type Integer: {object} holds a value of it.", true},
      {"the class renamed while it has an object", undoRenamedClass("C8"),
       "Class \"C6\" keeps its name: {object} is one of its objects.", true},
      {"g renamed c after a2 was renamed c", onUndoRowNamed("g", [](int row) { return undoRenamedRow(row, "c"); }),
       "The attribute \"g\" keeps its name: class \"C7\" has an attribute \"c\" already.", false,
       {onUndoRowNamed("a2", [](int row) { return undoRenamedRow(row, "c"); })}},
      {"k renamed g after k was added and g, the middle one of three rows, given another type",
       onUndoRowNamed("k", [](int row) { return undoRenamedRow(row, "g"); }),
       "The attribute \"k\" keeps its name: class \"C7\" has an attribute \"g\" already.", false,
       {undoAddedRow("k", "String"), onUndoRowNamed("g", [](int row) { return undoRetypedRow(row, "Integer"); })}},
      // The refreshed table's rows select the items of one shared list anew.
      {"c, the first of three rows, renamed a2, then given another type while another class has it",
       onUndoRowNamed("a2", [](int row) { return undoRetypedRow(row, "Integer"); }),
       "Attribute \"a2\" keeps the type String: class \"C6\" has it too.", false,
       {onUndoRowNamed("c", [](int row) { return undoRenamedRow(row, "a2"); })}},
  };
  std::string holder;
  for (const RefusedUndoChange& refused : refusals) {
    SCOPED_TRACE(refused.name);
    if (refused.valueHeld && holder.empty()) {
      const int32_t c6 = GetObjectTypeIdByName(u"C6");
      DisableUndo();
      const int32_t object = CreateObject(c6);
      ASSERT_EQ(AddProperty(object, GetPropertyTypeIdByName(c6, u"a2"), u"held"), 1);
      ASSERT_EQ(AddProperty(object, GetPropertyTypeIdByName(c6, u"a3"), u"7"), 1);
      EnableUndo();
      holder = "object " + std::to_string(object) + " of class \"C6\"";
    }
    const QPoint classAt = refused.madeBeforeOnC7.empty() ? kClassAt : kOtherClassAt;
    for (const UndoTableEdit& edit : refused.madeBeforeOnC7) inClassForm(classAt, edit);
    ASSERT_TRUE(testUi().messages().empty()) << "a message shown before the refusal";
    std::string message = refused.message;
    if (const size_t at = message.find("{object}"); at != std::string::npos) message.replace(at, 8, holder);
    expectRefusedAsNoStep(classAt, refused.edit, message);
  }
}

// The class "Cup" with the attributes a and b, and an object that holds a value of b, made while
// the history records nothing: a renamed to c cannot keep its place before b, so the box and the
// table show it last, as the class has it. Leaving the table, b renamed c (refused) and the
// rename's Undo and Redo each leave the box showing the class's attributes in the class's order.
TEST_F(ClassDialogUndoRoadTest, ARenameBeforeAnAttributeAnObjectHoldsShowsTheClasssOrder) {
  start();
  nameClass(window, kClassAt, "Cup");
  inClassForm(kClassAt, undoAddedRow("a", "String"));
  inClassForm(kClassAt, undoAddedRow("b", "String"));
  const int32_t cup = GetObjectTypeIdByName(u"Cup");
  DisableUndo();
  ASSERT_EQ(AddProperty(CreateObject(cup), GetPropertyTypeIdByName(cup, u"b"), u"held"), 1);
  EnableUndo();
  const WalkedState before = stateNow();
  inClassForm(kClassAt, onUndoRowNamed("a", [](int row) { return undoRenamedRow(row, "c"); }));
  EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
  const WalkedState after = stateNow();
  ASSERT_FALSE(after == before) << "the rename changed nothing";
  expectTableLeftUnchangedChangesNothing(kClassAt, "renamed");
  testUi().answerMessage(platform::ButtonOk);
  inClassForm(kClassAt, onUndoRowNamed("b", [](int row) { return undoRenamedRow(row, "c"); }));
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(platform::toUtf8(testUi().messages().front().text),
            "The attribute \"b\" keeps its name: class \"Cup\" has an attribute \"c\" already.");
  expectState(after, "refused");
  testUi().clear();
  undo();
  expectState(before, "undone");
  expectTableLeftUnchangedChangesNothing(kClassAt, "undone");
  redo();
  expectState(after, "redone");
  expectTableLeftUnchangedChangesNothing(kClassAt, "redone");
  EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
}

// A class that has an object keeps its name, and so do classes given a name another class has or
// none: after the refusal's message the dialog's Name field shows the class's name again, and
// Close leaves the class and its box as they were.
TEST_F(ClassDialogUndoRoadTest, AfterARefusedNameTheNameFieldShowsTheClasssName) {
  start();
  nameClass(window, kClassAt, "Order");
  ASSERT_NE(drawBox(window, paletteButton(window, "Domain Class"), kOtherClassAt), 0);
  nameClass(window, kOtherClassAt, "Invoice");
  const int32_t order = GetObjectTypeIdByName(u"Order");
  ASSERT_NE(order, 0);
  const struct {
    const char* name;
    bool withObject;
    QString newName;
    std::string message;
  } refusals[] = {
      {"a class that has an object", true, "Purchase", "Class \"Order\" keeps its name: "},
      {"a name another class has", false, "Invoice", "Class Invoice already exists!"},
      {"no name", false, "", "Class name can not be empty."},
  };
  for (const auto& refused : refusals) {
    SCOPED_TRACE(refused.name);
    int32_t object = 0;
    if (refused.withObject) {
      DisableUndo();
      object = CreateObject(order);
      EnableUndo();
    }
    const WalkedState before = stateNow();
    testUi().clear();
    testUi().answerMessage(platform::ButtonOk);
    const std::string shown = inClassForm(kClassAt, undoRenamedClass(refused.newName));
    ASSERT_EQ(testUi().messages().size(), 1u);
    EXPECT_EQ(platform::toUtf8(testUi().messages().front().text).substr(0, refused.message.size()), refused.message);
    EXPECT_EQ(shown, "Order") << "the Name field after the refusal";
    expectState(before, "closed after the refusal");
    EXPECT_EQ(GetObjectTypeIdByName(u"Order"), order);
    if (object != 0) {
      DisableUndo();
      DeleteObjectHard(object);
      EnableUndo();
    }
    testUi().clear();
  }
}

// The class "C2", a subclass of "C8", which is a subclass of "C1": C8 declares a0, C1 declares t
// and C2 declares b. A row naming an attribute the class inherits is refused with a message, of
// whatever type, as one naming an attribute the class declares itself is, and so is a row renamed
// to such a name: the box shows what its class holds, not what it inherits, and a change of the
// superclass's attribute after them leaves the subclass's box as it was.
TEST_F(ClassDialogUndoRoadTest, ARowNamingAnAttributeTheClassInheritsIsRefused) {
  ASSERT_NO_FATAL_FAILURE(chainOfThreeClasses("C2", "C8", "C1"));
  inClassForm(kSuperclassAt, undoAddedRow("a0", "Integer"));
  inClassForm(kTopClassAt, undoAddedRow("t", "String"));
  inClassForm(kClassAt, undoAddedRow("b", "Boolean"));
  ASSERT_TRUE(testUi().messages().empty()) << "a message shown";
  const std::string inheritsA0 = "Class \"C2\" has an attribute \"a0\" already: it inherits it from class \"C8\".";
  const struct {
    const char* name;
    QPoint at;
    UndoTableEdit edit;
    std::string message;
  } refusals[] = {
      {"a0 added to the subclass", kClassAt, undoAddedRow("a0", "Integer"), inheritsA0},
      {"a0 added to the subclass as a String", kClassAt, undoAddedRow("a0", "String"), inheritsA0},
      {"t, two levels up, added to the subclass", kClassAt, undoAddedRow("t", "String"),
       "Class \"C2\" has an attribute \"t\" already: it inherits it from class \"C1\"."},
      {"t added to the class between", kSuperclassAt, undoAddedRow("t", "Integer"),
       "Class \"C8\" has an attribute \"t\" already: it inherits it from class \"C1\"."},
      {"b renamed a0", kClassAt, onUndoRowNamed("b", [](int row) { return undoRenamedRow(row, "a0"); }),
       "The attribute \"b\" keeps its name: class \"C2\" has an attribute \"a0\" already."},
  };
  for (const auto& refused : refusals) {
    SCOPED_TRACE(refused.name);
    expectRefusedAsNoStep(refused.at, refused.edit, refused.message);
  }
  const WalkedState before = stateNow();
  inClassForm(kSuperclassAt, onUndoRowNamed("a0", [](int row) { return undoRetypedRow(row, "String"); }));
  EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
  const WalkedState after = stateNow();
  ASSERT_FALSE(after == before) << "the new type of the superclass's attribute changed nothing";
  expectState(after, "the superclass's attribute given another type");
  undo();
  expectState(before, "the new type undone");
  redo();
  expectState(after, "the new type redone");
}

// The class "C8", a subclass of "C5", which is a subclass of "C1": C8 with the attribute x, then
// a2 added to C8 and then to C5, t added to C8 and then to C1, so that each of them declares it
// itself, and each box and table shows it. A new type of such an attribute, in the superclass's
// dialog or the subclass's, is refused as for any other class that has it. A rename or a deletion
// in the superclass leaves the subclass its own attribute, a deletion in the subclass leaves it
// the superclass's, x renamed in the subclass keeps its place before them (or goes last with the
// box and the table where an object holds a value of one after it), and either class renamed
// keeps them: each is one step that Undo takes back and Redo brings again, the boxes and the
// tables left unchanged showing what each class declares. A project made from the tool then holds
// the classes as the tool did.
TEST_F(ClassDialogUndoRoadTest, AnAttributeASubclassDeclaresTooStaysTheSubclasss) {
  ASSERT_NO_FATAL_FAILURE(chainOfThreeClasses("C8", "C5", "C1"));
  inClassForm(kClassAt, undoAddedRow("x", "Boolean"));
  inClassForm(kClassAt, undoAddedRow("a2", "String"));
  inClassForm(kSuperclassAt, undoAddedRow("a2", "String"));
  inClassForm(kClassAt, undoAddedRow("t", "Integer"));
  inClassForm(kTopClassAt, undoAddedRow("t", "Integer"));
  ASSERT_TRUE(testUi().messages().empty()) << "a message shown";
  const QPoint classes[] = {kClassAt, kSuperclassAt, kTopClassAt};
  const auto tablesLeftUnchangedChangeNothing = [&](const std::string& when) {
    for (const QPoint at : classes) expectTableLeftUnchangedChangesNothing(at, when);
  };
  const DiagramTexts declared = metamodelHeld();
  for (const char* fact : {"class C8 attribute a2:0", "class C5 attribute a2:0", "class C8 attribute t:1",
                           "class C1 attribute t:1"}) {
    EXPECT_NE(std::find(declared.begin(), declared.end(), fact), declared.end()) << fact;
  }
  const WalkedState made = stateNow();
  expectState(made, "made");
  tablesLeftUnchangedChangeNothing("made");
  const auto retyped = [](const QString& name, const QString& type) {
    return onUndoRowNamed(name, [type](int row) { return undoRetypedRow(row, type); });
  };
  const struct {
    const char* name;
    QPoint at;
    UndoTableEdit edit;
    std::string message;
  } refusals[] = {
      {"a2 given another type in the superclass", kSuperclassAt, retyped("a2", "Boolean"),
       "Attribute \"a2\" keeps the type String: class \"C8\" has it too."},
      {"a2 given another type in the subclass", kClassAt, retyped("a2", "Integer"),
       "Attribute \"a2\" keeps the type String: class \"C5\" has it too."},
      {"t, two levels up, given another type", kTopClassAt, retyped("t", "Boolean"),
       "Attribute \"t\" keeps the type Integer: class \"C8\" has it too."},
  };
  for (const auto& refused : refusals) {
    SCOPED_TRACE(refused.name);
    expectRefusedAsNoStep(refused.at, refused.edit, refused.message);
  }
  const auto renamed = [](const QString& name, const QString& newName) {
    return onUndoRowNamed(name, [newName](int row) { return undoRenamedRow(row, newName); });
  };
  const auto deleted = [](const QString& name) { return onUndoRowNamed(name, undoDeletedRow); };
  const auto subclassShows = [this] {
    return main_test_kit::attrOf(main_test_kit::partnersOf(elementAt(window, kClassAt), "compartment").at(1), "input");
  };
  const std::string asMade = "x:Boolean\na2:String\nt:Integer\n";
  EXPECT_EQ(subclassShows(), asMade);
  const struct {
    const char* name;
    QPoint at;
    UndoTableEdit edit;
    // What the subclass's box shows after the change.
    std::string subclassShows;
  } changes[] = {
      {"a2 renamed b2 in the superclass", kSuperclassAt, renamed("a2", "b2"), asMade},
      {"a2 deleted in the superclass", kSuperclassAt, deleted("a2"), asMade},
      {"a2 deleted in the subclass", kClassAt, deleted("a2"), "x:Boolean\nt:Integer\n"},
      {"x renamed z in the subclass, before the attributes its superclasses declare too", kClassAt,
       renamed("x", "z"), "z:Boolean\na2:String\nt:Integer\n"},
      {"t renamed u two levels up", kTopClassAt, renamed("t", "u"), asMade},
      {"t deleted two levels up", kTopClassAt, deleted("t"), asMade},
      {"the subclass renamed C9", kClassAt, undoRenamedClass("C9"), asMade},
      {"the superclass renamed C6", kSuperclassAt, undoRenamedClass("C6"), asMade},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.name);
    const int32_t stepBefore = window->LastUndoStep;
    inClassForm(change.at, change.edit);
    EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
    const WalkedState after = stateNow();
    ASSERT_FALSE(after == made) << "the change changed nothing";
    EXPECT_NE(window->LastUndoStep, stepBefore) << "the change is a step of the window";
    EXPECT_EQ(subclassShows(), change.subclassShows);
    expectState(after, "done");
    tablesLeftUnchangedChangeNothing("done");
    undo();
    expectState(made, "undone");
    tablesLeftUnchangedChangeNothing("undone");
    redo();
    expectState(after, "redone");
    undo();
    expectState(made, "undone again");
    testUi().clear();
  }
  // An object of C8 holds a value of t, made while the history records nothing: x renamed z
  // cannot keep its place before t, so it goes last in the class, and the box and the table show
  // it last, after the attributes the superclasses declare too.
  const int32_t c8 = GetObjectTypeIdByName(u"C8");
  DisableUndo();
  const int32_t object = CreateObject(c8);
  ASSERT_EQ(AddProperty(object, GetPropertyTypeIdByName(c8, u"t"), u"7"), 1);
  EnableUndo();
  const WalkedState held = stateNow();
  inClassForm(kClassAt, renamed("x", "z"));
  EXPECT_TRUE(testUi().messages().empty()) << "a message shown";
  EXPECT_EQ(subclassShows(), "a2:String\nt:Integer\nz:Boolean\n");
  const WalkedState renamedLast = stateNow();
  expectState(renamedLast, "x renamed z while an object holds a value of t");
  tablesLeftUnchangedChangeNothing("x renamed z while an object holds a value of t");
  undo();
  expectState(held, "the rename undone");
  redo();
  expectState(renamedLast, "the rename redone");
  undo();
  DisableUndo();
  DeleteObjectHard(object);
  EnableUndo();
  const auto classesOfTheChain = [](const DiagramTexts& metamodel) {
    DiagramTexts facts;
    for (const std::string& fact : metamodel) {
      for (const char* cls : {"class C8 ", "class C5 ", "class C1 "}) {
        if (fact.rfind(cls, 0) == 0) facts.push_back(fact);
      }
    }
    return facts;
  };
  const DiagramTexts ofTheTool = classesOfTheChain(metamodelHeld());
  const std::filesystem::path tool(main.repository);
  saveAndClose();
  createProjectFrom(tool);
  EXPECT_EQ(classesOfTheChain(metamodelHeld()), ofTheTool) << "the classes of the project made from the tool";
}

}  // namespace
}  // namespace host_testing
