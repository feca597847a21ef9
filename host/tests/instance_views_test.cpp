/*
 * Checks what the instance grids show for a class or a link type, and that cell edits reach the
 * repository. The fixture first builds a small model through repository calls, and the tests
 * compare grids with the ids those calls returned. Where a host call opens the view, a modal hook
 * set beforehand copies labels and cells out of the dialog into the test's locals. The last two
 * tests build the form themselves and read its grid directly, so they need no hook.
 */
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "views/instance_views.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TViewInstances;

// What the grid showed, row by row, as the user saw it.
using Grid = std::vector<std::vector<std::string>>;

// The column titles are ordinary cells of row 0, so they come out as the first row here. A cell
// without an item and a cell with empty text both give "".
Grid gridOf(const QTableWidget& grid) {
  Grid rows;
  for (int row = 0; row < grid.rowCount(); ++row) {
    std::vector<std::string>& cells = rows.emplace_back();
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QTableWidgetItem* item = grid.item(row, column);
      cells.push_back(item ? item->text().toStdString() : std::string());
    }
  }
  return rows;
}

// The form must hold a QLabel of this name, since the search result is used directly.
std::string label(const QDialog& form, const char* name) {
  return form.findChild<QLabel*>(QString::fromLatin1(name))->text().toStdString();
}

std::string decimal(int32_t id) { return std::to_string(id); }

// A class with two own attributes and one inherited, three instances, and links to a target
// class: one single-valued role and one that allows many.
class InstanceViewTest : public HostProjectTest {
 protected:
  void SetUp() override {
    HostProjectTest::SetUp();
    base = CreateObjectType(0, u"Base", u"");
    size = CreatePropertyType1(u"size", u"", 1, 1, u"");
    // Put on the base class, so that Item gets "size" only by inheritance.
    AddPropertyType(base, size);
    item = CreateObjectType(base, u"Item", u"");
    name = CreatePropertyType1(u"name", u"", 0, 1, u"");
    colour = CreatePropertyType1(u"colour", u"", 0, 1, u"");
    AddPropertyType(item, name);
    AddPropertyType(item, colour);
    target = CreateObjectType(0, u"Target", u"");
    // Names aside, the two link types differ only in the number after the target, 1 here and 2 for
    // "friends". That is why the links view has a column for "owner" and none for "friends".
    owner = CreateLinkType(u"owner", u"", u"owned", item, 2, 0, 0, target, 1, 0, 0);
    friends = CreateLinkType(u"friends", u"", u"friendOf", item, 2, 0, 0, target, 2, 0, 0);
    for (const char16_t* text : {u"a", u"b", u"c"}) {
      items.push_back(CreateObject(item));
      AddProperty(items.back(), name, text);
    }
    AddProperty(items[1], size, u"7");
    targets = {CreateObject(target), CreateObject(target)};
    // The first target gets two items and the second none, while the middle item has no owner, so
    // the grids must show both repeated partners and gaps.
    CreateLink(owner, items[0], targets[0]);
    CreateLink(owner, items[2], targets[0]);
    CreateLink(friends, items[0], targets[0]);
    CreateLink(friends, items[0], targets[1]);
  }

  void TearDown() override {
    // The hooks capture locals of the test body by reference, and those are gone by now.
    platform::setModalHook({});
    HostProjectTest::TearDown();
  }

  int32_t base = 0, item = 0, target = 0, size = 0, name = 0, colour = 0, owner = 0, friends = 0;
  // Kept in creation order: items[k] is expected in grid row k + 1, below the titles.
  std::vector<int32_t> items, targets;
};

TEST_F(InstanceViewTest, PropertiesShowEveryInstanceWithOwnThenInheritedAttributes) {
  Grid shown;
  std::string caption, header;
  platform::setModalHook([&](QDialog& form) {
    caption = form.windowTitle().toStdString();
    header = label(form, "TypeName") + "|" + label(form, "TypeId") + "|" + label(form, "NumInst");
    shown = gridOf(*form.findChild<QTableWidget*>(QStringLiteral("InstanceGrid")));
  });

  host::ShowInstanceProperties(9, item);

  EXPECT_EQ(caption, "Object type");
  EXPECT_EQ(header, "Item|Id:" + decimal(item) + "|3 inst.");
  const Grid expected = {{"Repository Id.", "name", "colour", "size"},
                         {decimal(items[0]), "a", "", ""},
                         {decimal(items[1]), "b", "", "7"},
                         {decimal(items[2]), "c", "", ""}};
  EXPECT_EQ(shown, expected);
}

TEST_F(InstanceViewTest, LinksShowOnlyRolesWithAtMostOnePartner) {
  Grid shown;
  // Starts as true, so the check at the end passes only if the hook ran and found the cell
  // read-only.
  bool editable = true;
  platform::setModalHook([&](QDialog& form) {
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("InstanceGrid"));
    shown = gridOf(*grid);
    editable = grid->item(1, 1)->flags().testFlag(Qt::ItemIsEditable);
  });

  host::ShowInstanceLinks(9, item);

  const Grid expected = {{"Repository Id.", "owner"},
                         {decimal(items[0]), decimal(targets[0])},
                         {decimal(items[1]), ""},
                         {decimal(items[2]), decimal(targets[0])}};
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(editable);
}

TEST_F(InstanceViewTest, ALinkTypeIsShownFromTheSideWithAtMostOnePartner) {
  Grid shown;
  std::string caption, names;
  // One hook serves all three calls below and overwrites the same locals, so each call's results
  // are checked before the next call.
  platform::setModalHook([&](QDialog& form) {
    caption = form.windowTitle().toStdString();
    names = label(form, "TypeName") + "|" + label(form, "NumInst") + "|" + label(form, "TypeName2") + "|" +
            label(form, "NumInst2");
    shown = gridOf(*form.findChild<QTableWidget*>(QStringLiteral("InstanceGrid")));
  });

  // A target has many items: the rows are the targets, over the inverse.
  host::ShowInstanceProperties(10, owner);
  EXPECT_EQ(caption, "Link type");
  // The first target has two items, so "Item" heads two columns, and the second target's row is
  // filled up with empty cells to the same width.
  const Grid byTarget = {{"Target", "Item", "Item"},
                         {decimal(targets[0]), decimal(items[0]), decimal(items[2])},
                         {decimal(targets[1]), "", ""}};
  EXPECT_EQ(shown, byTarget);

  // Seen from the inverse, each item has at most one owner: rows over the inverse itself.
  host::ShowInstanceLinks(10, GetInverseLinkTypeId(owner));
  EXPECT_EQ(names, "owned|3 inst.|owner|2 inst.");
  EXPECT_EQ(shown, byTarget);

  // Many on both sides: the rows are the targets over the inverse.
  host::ShowInstanceLinks(10, friends);
  // Each target has just the first item as friend, so one "Item" column is enough.
  const Grid friendsByTarget = {{"Target", "Item"}, {decimal(targets[0]), decimal(items[0])},
                                {decimal(targets[1]), decimal(items[0])}};
  EXPECT_EQ(shown, friendsByTarget);
}

TEST_F(InstanceViewTest, AnEditIsStoredWhenItEndsAndARefusalIsReportedAndUndone) {
  TViewInstances form(nullptr, true, item);
  form.ShowClassProperties();
  QTableWidget& grid = *form.InstanceGrid;
  ASSERT_TRUE(grid.item(1, 2)->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_FALSE(grid.item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_FALSE(grid.item(1, 0)->flags().testFlag(Qt::ItemIsEditable));

  // Row 1, column 2 is the colour of items[0]. The next line reads the repository at once, so the
  // value must be stored before setText returns.
  grid.item(1, 2)->setText(QStringLiteral("red"));
  EXPECT_EQ(attrOf(items[0], "colour"), "red");

  // "size" is an integer: the repository refuses the text and tells the user.
  platform::testing::testUi().answerMessage(platform::ButtonOk);
  grid.item(2, 3)->setText(QStringLiteral("seven"));
  // Exactly one message also shows that putting the old text back into the cell raised no second
  // one.
  ASSERT_EQ(platform::testing::testUi().messages().size(), 1u);
  EXPECT_NE(platform::testing::testUi().messages()[0].text.find(u"seven"), std::u16string::npos);
  EXPECT_EQ(attrOf(items[1], "size"), "7");
  EXPECT_EQ(grid.item(2, 3)->text().toStdString(), "7");

  // An empty text deletes the value.
  grid.item(1, 1)->setText(QString());
  EXPECT_EQ(attrOf(items[0], "name"), "");
  EXPECT_EQ(grid.item(1, 1)->text().toStdString(), "");
}

TEST_F(InstanceViewTest, AnEmptyClassShowsOnlyTheHeaderRow) {
  const int32_t empty = CreateObjectType(0, u"Empty", u"");
  TViewInstances form(nullptr, true, empty);
  form.ShowClassProperties();
  // With neither attributes nor instances, only the id column's title is left.
  EXPECT_EQ(gridOf(*form.InstanceGrid), (Grid{{"Repository Id."}}));
  EXPECT_EQ(label(form, "NumInst"), "0 inst.");
}

}  // namespace
}  // namespace host_testing
