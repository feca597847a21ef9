// The column of buttons beside a table's grid: which buttons a table gets, their captions and
// their order, and a refresh that leaves the window with one frame.
#include <QCoreApplication>
#include <QFrame>
#include <QPointer>
#include <QPushButton>

#include "controls_fixture.h"
#include "dialog_grid.h"

namespace formara::testing {
namespace {

// Builds forms that hold one table, opens them in a DialogForm and inspects the node tree the
// window made of them. A table without buttons is a leaf directly in its box; one with buttons
// sits in a horizontal box, grid first and button column second. The fixture's tableIn remembers
// the box it made, and boxNode and the width group check read it back, so tableIn has to run
// first. The table is described before the window is constructed; later changes to it reach the
// screen through a refresh.
struct FrameCase {
  const char* name;
  std::function<void(const metamodel::VTable&)> describe;
  bool readOnly;
  // The column from the top, "-" for the separator, "" for the filler; empty: no frame.
  std::vector<QString> column;
};

class TableFrameTest : public ControlsTest {
 protected:
  // A table of one text column in a vertical box of the form.
  metamodel::VTable tableIn(const metamodel::Form& form) {
    // Overwritten by each call, so boxNode refers to the table built last. The case loop relies on
    // this, as it makes a new form and table for each case.
    box = add(form, metamodel::VerticalBox::create());
    const auto table = add(box, metamodel::VTable::create());
    const auto column = metamodel::VTableColumnType::create();
    column.setCaption(u"Name");
    table.columnType().add(column);
    return table;
  }
  static metamodel::VTableType typeOf(const metamodel::VTable& table) {
    // The type is created on first use only. A case that never calls typeOf tests a table with no
    // type at all, and repeated calls in one case, such as setEditable followed by typeButton,
    // reach the same type.
    if (table.type().count() == 0) table.type().add(metamodel::VTableType::create());
    return table.type().at(0);
  }
  static void typeButton(const metamodel::VTable& table, const std::u16string& caption) {
    const auto button = metamodel::Button::create();
    button.setCaption(caption);
    typeOf(table).button().add(button);
  }
  // What the column beside the grid shows, from the top.
  static std::vector<QString> columnOf(const ComponentTreeNodeClass& frame) {
    std::vector<QString> shown;
    // The column is the frame's last child. This holds only while the frame has two children: a
    // frame that lost its buttons has the grid as its last child, so callers check the count
    // first.
    for (const ComponentTreeNodeClass* node : frame.children.back()->children) {
      // The filler node has no control. qobject_cast of a null pointer gives null, so it falls
      // through both tests and is shown as "".
      if (auto* button = qobject_cast<QPushButton*>(node->control)) shown.push_back(button->text());
      else if (qobject_cast<QFrame*>(node->control)) shown.push_back("-");
      else shown.push_back("");
    }
    return shown;
  }
  const ComponentTreeNodeClass& boxNode(const DialogForm& window) const { return nodeOf(window, box); }

  metamodel::VerticalBox box;
};

TEST_F(TableFrameTest, TheButtonsFollowTheTableAndItsType) {
  // The separator appears only between two groups. Insert and Delete with Up and Down give
  // "Insert", "Delete", "-", "Up", "Down" and the filler, while either group alone has no "-".
  const FrameCase cases[] = {
      {"editable, no type, no captions", [](const auto& t) { t.setEditable(true); }, false, {"Insert", "Delete", ""}},
      {"own captions",
       [](const auto& t) {
         t.setEditable(true);
         t.setInsertButtonCaption(u"Add");
         t.setDeleteButtonCaption(u"Remove");
       },
       false, {"Add", "Remove", ""}},
      {"the type's captions where the table has none",
       [](const auto& t) {
         // Captions are looked up one by one: Insert takes "New row" from the type because the
         // table sets none, while Delete takes the table's own "Drop".
         typeOf(t).setEditable(true);
         typeOf(t).setInsertButtonCaption(u"New row");
         t.setDeleteButtonCaption(u"Drop");
       },
       false, {"New row", "Drop", ""}},
      {"a type without captions", [](const auto& t) { typeOf(t).setEditable(true); }, false, {"Insert", "Delete", ""}},
      {"the table's editable wins over the type's",
       [](const auto& t) {
         typeOf(t).setEditable(true);
         // An explicit false on the table differs from leaving it unset. In the case above the
         // table says nothing and the type's true counts; here the table's false wins and no frame
         // is made.
         t.setEditable(false);
       },
       false, {}},
      {"read-only editable table", [](const auto& t) { t.setEditable(true); }, true, {}},
      {"not editable", [](const auto&) {}, false, {}},
      {"type buttons only",
       [](const auto& t) {
         typeButton(t, u"Up");
         typeButton(t, u"Down");
       },
       false, {"Up", "Down", ""}},
      {"editable with type buttons",
       [](const auto& t) {
         typeOf(t).setEditable(true);
         typeButton(t, u"Up");
         typeButton(t, u"Down");
       },
       false, {"Insert", "Delete", "-", "Up", "Down", ""}},
      {"read-only with type buttons",
       [](const auto& t) {
         // Read-only removes Insert and Delete, and with them the separator, but the type's own
         // button stays, so the frame is still made.
         typeOf(t).setEditable(true);
         typeButton(t, u"Up");
       },
       true, {"Up", ""}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const metamodel::Form form = makeForm();
    const auto table = tableIn(form);
    if (c.readOnly) table.setReadOnly(true);
    c.describe(table);
    DialogForm window(nullptr, form);
    const ComponentTreeNodeClass& gridNode = nodeOf(window, table);
    EXPECT_EQ(gridNode.control, window.controlOf(table.asComponent()));
    // An ASSERT, because the next line takes front() of this list, which is undefined when the
    // list is empty.
    ASSERT_EQ(boxNode(window).children.size(), 1u);
    const ComponentTreeNodeClass& placed = *boxNode(window).children.front();
    if (c.column.empty()) {
      // Without buttons there is no wrapper: the node in the box is the very node registered for
      // the table.
      EXPECT_EQ(&placed, &gridNode);
      EXPECT_EQ(gridNode.kind, ComponentTreeNodeKind::Leaf);
      continue;
    }
    EXPECT_EQ(placed.kind, ComponentTreeNodeKind::HorizontalBox);
    ASSERT_EQ(placed.children.size(), 2u);
    EXPECT_EQ(placed.children.front(), &gridNode);
    EXPECT_EQ(placed.preferredHeight, gridNode.preferredHeight);
    EXPECT_EQ(placed.children.back()->kind, ComponentTreeNodeKind::VerticalBox);
    EXPECT_EQ(placed.children.back()->maximumWidth, 0);
    EXPECT_EQ(columnOf(placed), c.column);
  }
}

TEST_F(TableFrameTest, TheButtonsShareTheContainersGroupAndTheSeparatorIsTwoPixelsHigh) {
  const metamodel::Form form = makeForm();
  const auto table = tableIn(form);
  table.setEditable(true);
  typeButton(table, u"Up");
  DialogForm window(nullptr, form);
  const ComponentTreeNodeClass& column = *boxNode(window).children.front()->children.back();
  for (const ComponentTreeNodeClass* node : column.children) {
    if (node->control == nullptr) continue;  // the filler
    // The group is the id of the box that holds the table, not something belonging to the frame
    // built around the grid.
    EXPECT_EQ(node->relativeWidthGroup, box.id());
    EXPECT_EQ(node->preferredRelativeWidth, 1.0);
  }
  // Position 2 follows Insert and Delete and precedes Up. The first dereference gives the list's
  // element, the second the node it points to.
  const ComponentTreeNodeClass& separator = **std::next(column.children.begin(), 2);
  EXPECT_EQ(separator.minimumHeight, 2);
  EXPECT_EQ(separator.maximumHeight, 2);
}

TEST_F(TableFrameTest, TheButtonsAreKnownByTheirControlsAndShowWithTheGrid) {
  const metamodel::Form form = makeForm();
  const auto table = tableIn(form);
  table.setEditable(true);
  typeButton(table, u"Up");
  const auto row = metamodel::VTableRow::create();
  row.vTableCell().add(metamodel::VTableCell::create());
  table.vTableRow().add(row);
  DialogForm window(nullptr, form);
  registerWindow(window);
  window.show();
  auto* grid = controlOf<DialogGrid>(window, table);
  // Insert, Delete, the separator and Up, in column order, which is why the type's button is found
  // at index 3 further down.
  ASSERT_EQ(grid->attachedControls().size(), 4u);
  auto* insert = qobject_cast<QPushButton*>(grid->attachedControls()[0].data());
  auto* remove = qobject_cast<QPushButton*>(grid->attachedControls()[1].data());
  EXPECT_TRUE(grid->isInsertButton(insert));
  EXPECT_TRUE(grid->isDeleteButton(remove));
  EXPECT_FALSE(grid->isInsertButton(remove));
  // Insert has no component of its own and maps to the table. The reverse lookup must still give
  // the grid and not one of its buttons, while Up belongs to its own button component.
  EXPECT_EQ(window.componentOfControl.at(insert), table.asComponent());
  EXPECT_EQ(window.controlOf(table.asComponent()), grid);
  const auto up = typeOf(table).button().at(0);
  EXPECT_EQ(window.controlOf(up.asComponent()), grid->attachedControls()[3].data());
  EXPECT_TRUE(remove->isEnabled());
  for (const auto& attached : grid->attachedControls()) EXPECT_TRUE(attached->isVisible());
  table.setVisible(false);
  EXPECT_TRUE(refresh(table));
  // Fetched again because the refresh puts a new grid in place of the old one; the earlier pointer
  // must not be used after it.
  grid = controlOf<DialogGrid>(window, table);
  EXPECT_FALSE(grid->isVisible());
  for (const auto& attached : grid->attachedControls()) EXPECT_FALSE(attached->isVisible());
}

// The buttons of every frame the window holds, by caption, once the retired ones are gone.
int insertButtons(const DialogForm& window) {
  // Widgets handed to deleteLater stay children of the window until this event is delivered, and
  // no event loop runs here. Without this call the buttons of a replaced frame could still be
  // counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int count = 0;
  for (const QPushButton* button : window.findChildren<QPushButton*>()) count += button->text() == "Insert";
  return count;
}

TEST_F(TableFrameTest, ARefreshOfTheTableOrItsContainerLeavesOneFrame) {
  const metamodel::Form form = makeForm();
  const auto table = tableIn(form);
  table.setEditable(true);
  DialogForm window(nullptr, form);
  registerWindow(window);
  // The table is refreshed twice in a row so that the second refresh starts from a frame that is
  // itself the result of one. The box then rebuilds the table from outside.
  for (const metamodel::Component refreshed : {table.asComponent(), table.asComponent(), box.asComponent()}) {
    EXPECT_TRUE(execute(u"Refresh", refreshed));
    ASSERT_EQ(boxNode(window).children.size(), 1u);
    const ComponentTreeNodeClass& frame = *boxNode(window).children.front();
    ASSERT_EQ(frame.children.size(), 2u);
    EXPECT_EQ(frame.children.front(), &nodeOf(window, table));
    EXPECT_EQ(columnOf(frame), (std::vector<QString>{"Insert", "Delete", ""}));
    EXPECT_EQ(insertButtons(window), 1);
  }
  // A table no longer editable keeps its place in the frame, without buttons.
  table.setEditable(false);
  EXPECT_TRUE(execute(u"Refresh", table.asComponent()));
  EXPECT_EQ(boxNode(window).children.front()->children.size(), 1u);
  EXPECT_EQ(insertButtons(window), 0);
  // And one that becomes editable gets a frame in its place.
  table.setEditable(true);
  EXPECT_TRUE(execute(u"Refresh", box.asComponent()));
  table.setEditable(false);
  EXPECT_TRUE(execute(u"Refresh", box.asComponent()));
  table.setEditable(true);
  EXPECT_TRUE(execute(u"Refresh", table.asComponent()));
  ASSERT_EQ(boxNode(window).children.size(), 1u);
  EXPECT_EQ(boxNode(window).children.front()->children.front(), &nodeOf(window, table));
  EXPECT_EQ(insertButtons(window), 1);
}

TEST_F(TableFrameTest, ARetiredGridLeavesNoEntriesInTheWindowsMaps) {
  const metamodel::Form form = makeForm();
  const auto table = tableIn(form);
  const auto row = metamodel::VTableRow::create();
  const auto cell = metamodel::VTableCell::create();
  cell.setValue(u"a");
  row.vTableCell().add(cell);
  table.vTableRow().add(row);
  table.setEditable(true);
  DialogForm window(nullptr, form);
  registerWindow(window);
  QPointer<QWidget> oldCell = window.controlOf(cell.asComponent());
  ASSERT_NE(oldCell, nullptr);
  EXPECT_TRUE(refresh(table));
  // This check and the comparison of the two cells come before the deferred deletion is delivered.
  // Afterwards the QPointer is null, and both would pass without proving anything.
  EXPECT_EQ(window.componentOfControl.count(oldCell.data()), 0u);
  QWidget* newCell = window.controlOf(cell.asComponent());
  ASSERT_NE(newCell, nullptr);
  EXPECT_NE(newCell, oldCell.data());
  // The cell is not a direct child of the grid: one widget lies between them.
  EXPECT_EQ(newCell->parentWidget()->parentWidget(), window.controlOf(table.asComponent()));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(oldCell.isNull());
  for (const auto& [control, component] : window.componentOfControl) EXPECT_NE(control, nullptr);
}

}  // namespace
}  // namespace formara::testing
