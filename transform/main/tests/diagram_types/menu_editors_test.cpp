// The pop-up menu and tool bar editors of a diagram type: their forms, the menus and tool bar
// made on opening, the rows filled in link order, and the write-back that replaces the items or
// tools by the table's rows, in table order, after every row has been read.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "diagram_types/diagram_type_editing.h"
#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "support/dialog_buttons.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// Creates menus and tools directly or through the editors' tables, then compares the repository
// with what the tables show. Handlers are run by name, so a write-back happens only where a test
// asks for it.
class MenuEditors : public main_testing::DiagramTypeEditingTest {
 protected:
  int32_t openPopUpEditor() {
    runItemProcedure("add_popUp");
    // The newest form is taken from the end, because a test may open a second editor while the
    // first form still exists.
    return objectsOf("D#Form").back();
  }
  // A tab lies two containers below the form, inside the horizontal box and its tab container.
  static int32_t menuTab(int32_t form, const std::string& id) {
    return component(component(component(form, "HorizontalBox"), "TabContainer"), id);
  }
  // The role selects the menu: "RClickEmpty" for the one edited on the first tab and
  // "RClickCollection" for the second. The result is 0 when the type has no such menu.
  static int32_t menuOf(int32_t type, const std::string& role) {
    const Ids menus = partnersOf(type, role);
    return menus.empty() ? 0 : menus.front();
  }
  // The number is passed as text so that a test can also store one that is not a number.
  static int32_t addMenuItem(int32_t menu, const std::string& caption, const std::string& procedureName,
                             const std::string& nr) {
    const int32_t item = createObject("PopUpElement");
    setAttr(item, "id", caption);
    setAttr(item, "caption", caption);
    setAttr(item, "procedure_name", procedureName);
    setAttr(item, "nr", nr);
    setAttr(item, "visibility", "false");
    link("PopUpDiagram", "popUpElement", menu, item);
    return item;
  }
  // Each item's id, caption, procedure, number and visibility.
  static Rows itemsOf(int32_t menu) {
    Rows items;
    for (int32_t item : partnersOf(menu, "popUpElement")) {
      items.push_back({attrOf(item, "id"), attrOf(item, "caption"), attrOf(item, "procedure_name"), attrOf(item, "nr"),
                       attrOf(item, "visibility")});
    }
    return items;
  }

  int32_t openToolbarEditor() {
    runItemProcedure("add_toolbar");
    return objectsOf("D#Form").back();
  }
  static int32_t toolbarOf(int32_t type) {
    const Ids toolbars = partnersOf(type, "toolbar");
    return toolbars.empty() ? 0 : toolbars.front();
  }
  // The procedure name is derived from the caption, so "Zoom" runs "run_Zoom". Visibility starts
  // as "false" while the write-back stores "true", which makes a rewritten tool recognisable.
  static void addTool(int32_t toolbar, const std::string& caption, const std::string& picture, const std::string& nr) {
    const int32_t tool = createObject("Tool");
    setAttr(tool, "id", caption);
    setAttr(tool, "caption", caption);
    setAttr(tool, "procedure_name", "run_" + caption);
    setAttr(tool, "picture", picture);
    setAttr(tool, "nr", nr);
    setAttr(tool, "visibility", "false");
    link("Toolbar", "tool", toolbar, tool);
  }
  // Each tool's id, caption, procedure, picture, number and visibility.
  static Rows toolsOf(int32_t toolbar) {
    Rows tools;
    for (int32_t tool : partnersOf(toolbar, "tool")) {
      tools.push_back({attrOf(tool, "id"), attrOf(tool, "caption"), attrOf(tool, "procedure_name"),
                       attrOf(tool, "picture"), attrOf(tool, "nr"), attrOf(tool, "visibility")});
    }
    return tools;
  }

  static Texts columnCaptions(int32_t table) {
    Texts captions;
    // Columns belong to the table's type, not to the table, so the path goes through "type" first.
    for (int32_t column : partnersOf(partnersOf(table, "type").at(0), "column")) {
      captions.push_back(attrOf(column, "caption"));
    }
    return captions;
  }
  // The place among all the table's rows of its n-th row not marked deleted.
  static size_t shownRow(int32_t table, size_t n) {
    const Ids rows = partnersOf(table, "vTableRow");
    for (size_t index = 0; index < rows.size(); ++index) {
      // The count goes down only for rows that are not deleted. With a deleted row followed by two
      // kept ones and n = 1, index 0 is passed over, index 1 lowers n to 0 and index 2 is
      // returned.
      if (attrOf(rows[index], "deleted") != "true" && n-- == 0) return index;
    }
    // When there are too few such rows, the size is returned, which deleteRow then rejects through
    // at().
    return rows.size();
  }
  void deleteRow(const std::string& handler, int32_t table, size_t index) {
    const int32_t row = partnersOf(table, "vTableRow").at(index);
    // The handler learns which row is meant from this link. It is removed afterwards, or the next
    // deletion would find two selected rows.
    link("D#VTable", "selectedRow", table, row);
    handle(handler, table);
    DeleteLink(main_test_kit::roleId("D#VTable", "selectedRow"), table, row);
  }
};

TEST_F(MenuEditors, ThePopUpEditorShowsBothMenusOfTheTarget) {
  const int32_t emptyMenu = createObject("PopUpDiagram");
  link("GraphDiagramType", "RClickEmpty", diagramType, emptyMenu);
  addMenuItem(emptyMenu, "Second", "paste", "2");
  // The numbers are chosen to tell link order from number order: "First" comes second although it
  // counts as 0, the value shown for the unreadable "x".
  addMenuItem(emptyMenu, "First", "copy", "x");
  // Read before the editor opens, because opening creates a menu that is missing.
  const Ids selectionMenus = partnersOf(diagramType, "RClickCollection");
  const int32_t form = openPopUpEditor();
  EXPECT_EQ(attrOf(form, "caption"), attrOf(typeDiagram, "caption") + " PopUp");
  EXPECT_EQ(attrOf(form, "id"), attrOf(form, "caption"));
  EXPECT_EQ(attrOf(form, "minimumWidth"), "220");
  EXPECT_EQ(attrOf(form, "minimumHeight"), "270");
  const int32_t diagramTab = menuTab(form, "tab1");
  const int32_t collectionTab = menuTab(form, "tab2");
  EXPECT_EQ(attrOf(diagramTab, "caption"), "Diagram");
  EXPECT_EQ(attrOf(collectionTab, "caption"), "Collection");
  const int32_t diagramTable = component(diagramTab, "VTable");
  const int32_t collectionTable = component(collectionTab, "VTable");
  EXPECT_EQ(columnCaptions(diagramTable), (Texts{"Name", "Transformation", "Nr"}));
  EXPECT_EQ(attrOf(partnersOf(diagramTable, "type").at(0), "insertButtonCaption"), "AddElement");
  EXPECT_EQ(attrOf(partnersOf(diagramTable, "type").at(0), "deleteButtonCaption"), "DeleteElement");
  EXPECT_EQ(handlerOf(diagramTable, "FocusLost"), "update_diagramPopUpTable");
  EXPECT_EQ(handlerOf(diagramTable, "DeleteButtonClick"), "delete_diagramPopUpTable");
  EXPECT_EQ(handlerOf(collectionTable, "FocusLost"), "update_collectionPopUpTable");
  EXPECT_EQ(handlerOf(collectionTable, "DeleteButtonClick"), "delete_collectionPopUpTable");
  EXPECT_EQ(rowsOf(diagramTable), (Rows{{"Second", "paste", "2"}, {"First", "copy", "0"}})) << "in link order";
  const int32_t selectionMenu = menuOf(diagramType, "RClickCollection");
  ASSERT_NE(selectionMenu, 0);
  // The details of a newly made menu can be checked only if the type had none before; an existing
  // one may hold items of its own.
  if (selectionMenus.empty()) {
    EXPECT_EQ(attrOf(selectionMenu, "id"), "PopUpDiagram");
    EXPECT_EQ(partnersOf(selectionMenu, "cType"), Ids{diagramType});
    EXPECT_TRUE(rowsOf(collectionTable).empty());
  }
  EXPECT_EQ(handlerOf(partnersOf(form, "defaultButton").at(0), "Click"), "close_form");
  EXPECT_EQ(main_test_kit::queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(MenuEditors, APopUpRoundTripKeepsTableOrderAndLeavesTheOtherMenu) {
  const int32_t form = openPopUpEditor();
  const int32_t diagramTable = component(menuTab(form, "tab1"), "VTable");
  const int32_t collectionTable = component(menuTab(form, "tab2"), "VTable");
  const int32_t emptyMenu = menuOf(diagramType, "RClickEmpty");
  const int32_t selectionMenu = menuOf(diagramType, "RClickCollection");
  ASSERT_NE(emptyMenu, 0);
  // Kept for comparison, since saving the first tab must not touch the menu of the second.
  const Rows selectionBefore = itemsOf(selectionMenu);
  // The four rows are deliberately out of number order, and one is blank. They are expected back
  // in table order: "+7" is stored as 7, an empty number as 0, and the blank row still becomes an
  // item.
  addRow(diagramTable, {"Open", "navigate", "3"});
  addRow(diagramTable, {"", "", ""});
  addRow(diagramTable, {"Gone", "delete", "1"});
  addRow(diagramTable, {"Last", "my_own", "+7"});
  handle("update_diagramPopUpTable", diagramTable);
  EXPECT_EQ(itemsOf(emptyMenu), (Rows{{"Open", "Open", "navigate", "3", "true"},
                                      {"", "", "", "0", "true"},
                                      {"Gone", "Gone", "delete", "1", "true"},
                                      {"Last", "Last", "my_own", "7", "true"}}));
  deleteRow("delete_diagramPopUpTable", diagramTable, 2);
  // The delete handler writes the menu back itself, so the item count drops from four to three
  // without an update call.
  EXPECT_EQ(itemsOf(emptyMenu).size(), 3u);
  EXPECT_EQ(itemsOf(emptyMenu).back().at(0), "Last");
  setCell(diagramTable, 0, 0, "Opened");
  handle("update_diagramPopUpTable", diagramTable);
  EXPECT_EQ(itemsOf(emptyMenu).front(), (Texts{"Opened", "Opened", "navigate", "3", "true"}));
  EXPECT_EQ(itemsOf(selectionMenu), selectionBefore) << "the other tab's menu is left alone";
  // The same check in the other direction: saving the second tab replaces its items and leaves the
  // three of the first.
  addRow(collectionTable, {"Cut", "cut", "1"});
  handle("update_collectionPopUpTable", collectionTable);
  EXPECT_EQ(itemsOf(selectionMenu), (Rows{{"Cut", "Cut", "cut", "1", "true"}}));
  EXPECT_EQ(itemsOf(emptyMenu).size(), 3u);
  // A deleted row stays linked to the table, so the indexes do not move and index 3 is still
  // valid. Index 2 was deleted before and is simply deleted again. Row 0 comes last.
  for (size_t index = 0; index < 3; ++index) deleteRow("delete_diagramPopUpTable", diagramTable, index + 1);
  deleteRow("delete_diagramPopUpTable", diagramTable, 0);
  EXPECT_TRUE(itemsOf(emptyMenu).empty());
  EXPECT_EQ(menuOf(diagramType, "RClickEmpty"), emptyMenu) << "the menu stays, without items";
  EXPECT_TRUE(ui().messages().empty());
}

// A row that cannot be read is reported, the menu keeps every item it had and the table shows
// them again.
TEST_F(MenuEditors, ABadPopUpRowChangesNothing) {
  const int32_t form = openPopUpEditor();
  const int32_t table = component(menuTab(form, "tab1"), "VTable");
  const int32_t menu = menuOf(diagramType, "RClickEmpty");
  // One good item is stored first, so that there is something to lose when a later row is refused.
  addRow(table, {"Kept", "copy", "1"});
  handle("update_diagramPopUpTable", table);
  const Rows kept = itemsOf(menu);
  struct BadRow {
    Texts cells;
    const char16_t* message;
  };
  // The cases are letters in the number, a fraction, a number too large for 32 bits and a row that
  // lacks its number cell. The last is refused with an error of the table procedure, not with the
  // message about numbers.
  for (const BadRow& bad : {BadRow{{"Bad", "copy", "x1"}, u"Nr takes whole numbers only: \"x1\" is not taken."},
                            BadRow{{"Bad", "copy", "1.5"}, u"Nr takes whole numbers only: \"1.5\" is not taken."},
                            BadRow{{"Bad", "copy", "99999999999"}, u"Nr takes whole numbers only"},
                            BadRow{{"Short", "copy"}, u"Error in popUpTable"}}) {
    // A readable row goes before the bad one. If rows were written while being read, "Before"
    // would turn up in the menu.
    addRow(table, {"Before", "copy", "2"});
    addRow(table, bad.cells);
    ui().answerMessage(platform::ButtonOk, bad.message);
    handle("update_diagramPopUpTable", table);
    EXPECT_EQ(itemsOf(menu), kept) << bad.cells.at(0);
    // Refilling the table also removes both added rows from view, so the next case starts from the
    // same single row.
    EXPECT_EQ(rowsOf(table), (Rows{{"Kept", "copy", "1"}})) << bad.cells.at(0);
  }
  EXPECT_EQ(ui().messages().size(), 4u);
}

// Here the edited type is not that of a drawn diagram type box: with the specification diagram
// current, the editor works on the type of the project diagram.
TEST_F(MenuEditors, OnTheSpecificationDiagramTheProjectDiagramsMenusAreEdited) {
  makeCurrent(specification);
  const int32_t projectType = typeById("GraphDiagramType", "projectDiagram");
  const Rows projectItems = itemsOf(menuOf(projectType, "RClickEmpty"));
  const int32_t form = openPopUpEditor();
  EXPECT_EQ(attrOf(form, "caption"), attrOf(specification, "caption") + " PopUp");
  const int32_t table = component(menuTab(form, "tab1"), "VTable");
  EXPECT_EQ(rowsOf(table).size(), projectItems.size());
  handle("update_diagramPopUpTable", table);
  // Only the count is compared after saving unchanged rows, because the write-back sets the
  // visibility of the items anew.
  EXPECT_EQ(itemsOf(menuOf(projectType, "RClickEmpty")).size(), projectItems.size());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(MenuEditors, WithoutTargetTheEditorsOpenEmptyAndWriteNothing) {
  const size_t popUpItemsBefore = objectsOf("PopUpElement").size();
  // The project diagram leads to no target type, so each lookup of the target reports an error.
  makeCurrent(project);
  const auto expectNoTarget = [] {
    ui().answerMessage(platform::ButtonOk, u"Error in get_current_target_graphDiagramType");
  };
  // Expected twice because each tab looks up the target for its own table.
  expectNoTarget();
  expectNoTarget();
  const int32_t form = openPopUpEditor();
  EXPECT_EQ(ui().messages().size(), 2u) << "one per tab";
  const int32_t table = component(menuTab(form, "tab1"), "VTable");
  EXPECT_TRUE(rowsOf(table).empty());
  addRow(table, {"Any", "copy", "1"});
  // Saving gives two messages in this order: the failed lookup of the target, then the error of
  // the handler itself.
  expectNoTarget();
  ui().answerMessage(platform::ButtonOk, u"Error in update_diagramPopUpTable");
  handle("update_diagramPopUpTable", table);
  EXPECT_EQ(boxTexts().back(), "Error in update_diagramPopUpTable");
  // The tool bar editor has a single table, so opening it reports the missing target once.
  expectNoTarget();
  const int32_t toolbarForm = openToolbarEditor();
  expectNoTarget();
  ui().answerMessage(platform::ButtonOk, u"Error in update_toolbarTable");
  handle("update_toolbarTable", component(toolbarForm, "VTable"));
  EXPECT_EQ(boxTexts().back(), "Error in update_toolbarTable");
  // Counts the items of the whole repository, so one written to some other menu would be noticed
  // too.
  EXPECT_EQ(objectsOf("PopUpElement").size(), popUpItemsBefore) << "no item written anywhere";
}

TEST_F(MenuEditors, TheToolbarEditorShowsTheTargetsTools) {
  const int32_t form = openToolbarEditor();
  EXPECT_EQ(attrOf(form, "caption"), attrOf(typeDiagram, "caption") + " Toolbar");
  EXPECT_EQ(attrOf(form, "id"), attrOf(form, "caption"));
  EXPECT_EQ(attrOf(form, "minimumWidth"), "250");
  EXPECT_EQ(attrOf(form, "minimumHeight"), "270");
  const Ids parts = partnersOf(form, "component");
  // The form consists of the table and a container whose sole component is the default button.
  ASSERT_EQ(parts.size(), 2u);
  const int32_t table = parts[0];
  EXPECT_EQ(attrOf(table, "id"), "VTable");
  EXPECT_EQ(columnCaptions(table), (Texts{"Name", "Transformation", "Icon Path", "Nr"}));
  EXPECT_EQ(handlerOf(table, "FocusLost"), "update_toolbarTable");
  EXPECT_EQ(handlerOf(table, "DeleteButtonClick"), "delete_toolbarTable");
  EXPECT_EQ(partnersOf(form, "defaultButton"), partnersOf(parts[1], "component"));
  const int32_t toolbar = toolbarOf(diagramType);
  ASSERT_NE(toolbar, 0) << "made on opening";
  EXPECT_EQ(partnersOf(toolbar, "graphDiagramType"), Ids{diagramType});
  EXPECT_TRUE(rowsOf(table).empty());
  EXPECT_NE(traceText().find("procedure add_toolbar"), std::string::npos);
  EXPECT_TRUE(ui().messages().empty());

  // The tools are added after the first editor was filled, so a second one is opened to show them.
  // The tool without a number appears with 0.
  addTool(toolbar, "Zoom", "zoom.bmp", "4");
  addTool(toolbar, "Fit", "", "");
  const int32_t again = openToolbarEditor();
  EXPECT_EQ(rowsOf(component(again, "VTable")), (Rows{{"Zoom", "run_Zoom", "zoom.bmp", "4"}, {"Fit", "run_Fit", "", "0"}}));
  // Opening again must reuse the existing tool bar and not create another.
  EXPECT_EQ(toolbarOf(diagramType), toolbar);
}

TEST_F(MenuEditors, AToolbarRoundTripKeepsTableOrder) {
  // The first opening serves to create the tool bar. The tool is then added to it, and the second
  // editor is the one used from here on.
  const int32_t table = component(openToolbarEditor(), "VTable");
  const int32_t toolbar = toolbarOf(diagramType);
  addTool(toolbar, "Zoom", "zoom.bmp", "4");
  const int32_t again = component(openToolbarEditor(), "VTable");
  // Guards against the helper returning the first form again, whose table does not show the added
  // tool.
  ASSERT_NE(again, table);
  addRow(again, {"Layout", "layout_now", "layout.bmp", ""});
  addRow(again, {"", "", "", ""});
  handle("update_toolbarTable", again);
  // All three tools now have visibility "true", including "Zoom", which was created with "false":
  // saving replaces the existing tools as well as adding the new ones.
  EXPECT_EQ(toolsOf(toolbar), (Rows{{"Zoom", "Zoom", "run_Zoom", "zoom.bmp", "4", "true"},
                                    {"Layout", "Layout", "layout_now", "layout.bmp", "0", "true"},
                                    {"", "", "", "", "0", "true"}}));
  deleteRow("delete_toolbarTable", again, 0);
  EXPECT_EQ(toolsOf(toolbar).size(), 2u);
  EXPECT_EQ(toolsOf(toolbar).front().at(0), "Layout");
  ui().answerMessage(platform::ButtonOk, u"Nr takes whole numbers only: \"y\" is not taken.");
  // Index 1 is "Layout", because the deleted "Zoom" row still occupies index 0; column 3 is the
  // number.
  setCell(again, 1, 3, "y");
  handle("update_toolbarTable", again);
  // The numbers are the stored zeros and not the empty cells typed earlier, which shows that the
  // table was filled again from the tools.
  const Rows kept{{"Layout", "layout_now", "layout.bmp", "0"}, {"", "", "", "0"}};
  EXPECT_EQ(toolsOf(toolbar).size(), 2u) << "a bad number keeps the tools";
  EXPECT_EQ(rowsOf(again), kept) << "and the table shows them again";
  EXPECT_EQ(ui().messages().size(), 1u);
  // This row has three cells where the table has four columns, so its number is missing.
  addRow(again, {"Short", "x", "y.bmp"});
  ui().answerMessage(platform::ButtonOk, u"Error in toolBarTable");
  handle("update_toolbarTable", again);
  EXPECT_EQ(toolsOf(toolbar).front().at(4), "0") << "a short row keeps the tools";
  EXPECT_EQ(rowsOf(again), kept);
  // After a refused save the table has been filled again and may still contain deleted rows, so
  // the row is looked up instead of using a fixed index.
  setCell(again, shownRow(again, 0), 3, "5");
  handle("update_toolbarTable", again);
  EXPECT_EQ(toolsOf(toolbar).front().at(4), "5");
  deleteRow("delete_toolbarTable", again, shownRow(again, 0));
  // The same call works twice, since the first deletion makes the remaining row the first one
  // shown.
  deleteRow("delete_toolbarTable", again, shownRow(again, 0));
  EXPECT_TRUE(toolsOf(toolbar).empty());
  EXPECT_EQ(toolbarOf(diagramType), toolbar);
  EXPECT_NE(traceText().find("procedure toolBarTable"), std::string::npos);
  EXPECT_EQ(ui().messages().size(), 2u);
}

// The editors as the dialog engine shows them: a number that the write-back refuses is reported
// when the table is left, and its cell shows the number kept again.
struct ShownEditor {
  const char* label;
  const char* item;  // the procedure of the pop-up item that opens it
  bool toolbar;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Failures then name the editor instead of printing raw bytes.
void PrintTo(const ShownEditor& editor, std::ostream* out) { *out << editor.label; }

// Runs the same test against both editors through the real dialog widgets, with the parameter
// choosing the kind of owner, entry and opening procedure.
class MenuEditorShown : public MenuEditors, public ::testing::WithParamInterface<ShownEditor> {
 protected:
  // The tool bar or the empty place's menu of the target type, with one entry numbered 4.
  int32_t keepEntry() const {
    const bool toolbar = GetParam().toolbar;
    // The owner is created and linked before the editor opens, so the editor finds it and shows
    // its entry instead of making an empty one.
    const int32_t owner = createObject(toolbar ? "Toolbar" : "PopUpDiagram");
    link("GraphDiagramType", toolbar ? "toolbar" : "RClickEmpty", diagramType, owner);
    if (toolbar) {
      addTool(owner, "Zoom", "zoom.bmp", "4");
    } else {
      addMenuItem(owner, "Kept", "copy", "4");
    }
    return owner;
  }
  std::string keptNumbers(int32_t owner) const {
    std::string numbers;
    for (const Texts& entry : GetParam().toolbar ? toolsOf(owner) : itemsOf(owner)) {
      // The number is at index 4 for a tool and at 3 for a menu item, because a tool has its
      // picture in front. Each number is followed by a space, so one entry numbered 4 gives "4 ".
      numbers += entry.at(GetParam().toolbar ? 4 : 3) + " ";
    }
    return numbers;
  }
  // The last edit of the one row of the table shown: its "Nr" cell.
  static QLineEdit* numberCell(QDialog& dialog) {
    for (QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
      // The pop-up editor has a table on each of its tabs; the one on the hidden tab is passed
      // over.
      if (!table->isVisible()) continue;
      QLineEdit* last = nullptr;
      for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>()) {
        // The number is the last column, so the last visible edit is the wanted cell as long as
        // the table has one row. Null is returned if no edit is visible.
        if (edit->isVisible()) last = edit;
      }
      return last;
    }
    return nullptr;
  }
};

TEST_P(MenuEditorShown, ARefusedNumberShowsTheKeptOneAgain) {
  const int32_t owner = keepEntry();
  ui().answerMessage(platform::ButtonOk, u"Nr takes whole numbers only: \"abc\" is not taken.");
  // Stays empty if the cell cannot be found after the edit, and the comparison with "4" then
  // fails.
  std::string shownAfter;
  // The hook acts as the user while the modal dialog is open. It refers to local variables of this
  // test, so it must be removed before they go out of scope. An ASSERT inside leaves the hook
  // only.
  platform::setModalHook([&](QDialog& dialog) {
    dialog.activateWindow();
    // Focus changes reach the widgets only in an active window, and the save depends on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* number = numberCell(dialog);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text().toStdString(), "4");
    QTest::mouseClick(number, Qt::LeftButton);
    // Selecting the old text makes the typing replace it; otherwise the letters would be added to
    // the 4.
    number->selectAll();
    QTest::keyClicks(number, "abc");
    // Moving the focus to the button leaves the table and so triggers the save, while the dialog
    // stays open for reading the cell.
    main_testing::buttonOf(dialog, "Close")->setFocus(Qt::TabFocusReason);
    // Looked up again because filling the table anew may have replaced its edit widgets, and the
    // earlier pointer must not be used then.
    QLineEdit* shown = numberCell(dialog);
    if (shown != nullptr) shownAfter = shown->text().toStdString();
    main_testing::press(dialog, "Close");
  });
  runItemProcedure(GetParam().item);
  // Opening only queues the dialog, so the hook runs during this call.
  VL_Mavo_Continue();
  platform::setModalHook({});
  EXPECT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(shownAfter, "4");
  // Checks the repository as well as the screen: the refused text must not have reached the stored
  // entry.
  EXPECT_EQ(keptNumbers(owner), "4 ");
}

// The label becomes the end of the test name, so it must be unique and may contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachEditor, MenuEditorShown,
                         ::testing::Values(ShownEditor{"ToolBar", "add_toolbar", true},
                                           ShownEditor{"PopUp", "add_popUp", false}),
                         [](const ::testing::TestParamInfo<ShownEditor>& info) { return std::string(info.param.label); });

}  // namespace
