/*
 * Sends Qt mouse and context-menu events to the tree of an opened project and checks which engine
 * calls come out. A node's text is turned into a point in the viewport, the event is sent to that
 * point, and the view's handlers run before the send returns, so the recorded calls can be read
 * straight afterwards. The tree shows the repository as it was when last built: a test that adds
 * objects after the project is open has to call VL_Tree_Refresh.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/engine_calls.h"
#include "support/tree_fixture.h"
#include "tree/vl_tree.h"

namespace vltree::testing {
namespace {

using Calls = std::vector<std::string>;

// A project with one diagram type holding two diagrams, opened, the tree laid out on screen.
class TreeViewTest : public TreeProjectTest {
 protected:
  void SetUp() override {
    TreeProjectTest::SetUp();
    // The call list outlives each test, so entries from earlier ones are dropped here. The second
    // clear, after openProject, drops whatever the opening itself may record, and a test body
    // starts with an empty list.
    engineCalls().clear();
    classType = addDiagramType(u"Class");
    orders = addDiagram(classType, u"Orders");
    stock = addDiagram(classType, u"Stock");
    // The diagram type and both diagrams exist by now, so the first build of the tree already
    // shows them.
    openProject();
    engineCalls().clear();
  }

  QPoint centreOf(const char* nodeText) {
    QTreeWidgetItem* node = nodeWithText(QString::fromUtf8(nodeText));
    if (!node) throw std::runtime_error(std::string("no node ") + nodeText);
    // The rectangle is in viewport coordinates, the same ones the events and itemAt use.
    return tree().visualItemRect(node).center();
  }

  // An item view receives its mouse and context-menu events through its viewport, so they go there
  // and not to the tree itself. sendEvent is synchronous, which lets the event be a temporary.
  void send(QEvent&& event) { QApplication::sendEvent(tree().viewport(), &event); }

  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Qt reports the buttons still down after the event: a left press carries LeftButton, while
    // the release that follows carries none. A move here is one with no button held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    send(QMouseEvent(type, at, tree().viewport()->mapToGlobal(at), button, held, Qt::NoModifier));
  }

  // Qt delivers a double click as press, release, double click, release; the second press is
  // replaced by the double-click event.
  void doubleClick(const char* nodeText) {
    const QPoint at = centreOf(nodeText);
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
  }

  // Opens the pop-up menu as a right click over the point does.
  QMenu& popUpAt(QPoint at, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
    send(QContextMenuEvent(reason, at, tree().viewport()->mapToGlobal(at)));
    // The view shows its menu with popup, which returns at once, unlike exec. The menu is a child
    // of the tree and can therefore be found by name while it is still open.
    auto* menu = tree().findChild<QMenu*>(QStringLiteral("TreePopup"));
    if (!menu) throw std::runtime_error("no pop-up menu");
    return *menu;
  }

  static QAction& item(QMenu& menu, const char* name) {
    auto* action = menu.findChild<QAction*>(QString::fromLatin1(name));
    if (!action) throw std::runtime_error(std::string("no menu item ") + name);
    return *action;
  }

  int32_t activeDgrCmdCount() { return GetObjectNum(classId(u"ActiveDgrCmd")); }

  // The width the node's text has on screen.
  int shownWidth(const QString& nodeText) {
    // Lets pending layout work run first, so that the width measured belongs to the rebuilt tree.
    QApplication::processEvents();
    QTreeWidgetItem* node = nodeWithText(nodeText);
    if (!node) throw std::runtime_error("no node " + nodeText.toStdString());
    return tree().visualItemRect(node).width();
  }

  int32_t classType = 0;
  int32_t orders = 0;
  int32_t stock = 0;
};

// Names are read whole however the tree was shown before: a longer name after a rebuild, and the
// same name in a larger font, widen the column.
TEST_F(TreeViewTest, ColumnHoldsTheLongestNameAfterEachRebuild) {
  const int before = tree().columnWidth(0);
  const QString longer = QStringLiteral("DIAGRAM A diagram with a name longer than any shown before");
  addDiagram(classType, u"A diagram with a name longer than any shown before");
  VL_Tree_Refresh();
  // The column must have grown, and the node's rectangle must also be at least as wide as its text
  // in the current font.
  EXPECT_GT(tree().columnWidth(0), before);
  EXPECT_GE(shownWidth(longer), tree().fontMetrics().horizontalAdvance(longer));

  QFont larger = tree().font();
  // Doubling the font size makes the same text need more room, so a width remembered from the
  // earlier build would fail the check below.
  larger.setPointSizeF(larger.pointSizeF() * 2);
  tree().setFont(larger);
  VL_Tree_Refresh();
  EXPECT_GE(shownWidth(longer), QFontMetrics(larger).horizontalAdvance(longer));
}

TEST_F(TreeViewTest, DoubleClickOnADiagramOpensItThroughTheCommandChain) {
  // The pointer last moved over the other diagram; the double click itself counts.
  mouse(QEvent::MouseMove, centreOf("DIAGRAM Orders"), Qt::NoButton);
  doubleClick("DIAGRAM Stock");
  EXPECT_EQ(engineCalls(), Calls{"VL_Trovi_OpenEditor " + std::to_string(stock)});
  EXPECT_EQ(activeDgrCmdCount(), 0) << "the chain walk consumed the command";
  EXPECT_EQ(GetObjectNum(classId(u"Command")), 1) << "only the chain's end mark is left";
}

TEST_F(TreeViewTest, DoubleClickOnTheProjectOrATypeQueuesNothing) {
  for (const char* node : {"PROJECT Demo", "DIAGRAM TYPE Class"}) {
    doubleClick(node);
    EXPECT_EQ(activeDgrCmdCount(), 0) << node;
  }
  EXPECT_TRUE(engineCalls().empty());
}

// One way of asking for the menu, with the state expected of its print item. The name also becomes
// the test's suffix, so it has to be unique and made of letters, digits or underscores.
struct MenuCase {
  const char* name;
  const char* node;  // null: empty space below the nodes
  QContextMenuEvent::Reason reason;
  bool printEnabled;
};

// GoogleTest finds this overload through the parameter's namespace and shows the case's name in
// its messages instead of raw bytes.
void PrintTo(const MenuCase& menuCase, std::ostream* out) { *out << menuCase.name; }

class TreeMenuTest : public TreeViewTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(TreeMenuTest, PrintNeedsADiagramUnderThePointerAndExportAnOpenProject) {
  const MenuCase& menuCase = GetParam();
  // The four nodes fill only the top of the panel, so a point five pixels above the viewport's
  // lower edge hits no node, and itemAt gives null.
  const QPoint at = menuCase.node ? centreOf(menuCase.node) : QPoint(5, tree().viewport()->height() - 5);
  QMenu& menu = popUpAt(at, menuCase.reason);
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(item(menu, "PrintDiagram").text(), "Print diagram");
  EXPECT_EQ(item(menu, "PrintDiagram").isEnabled(), menuCase.printEnabled);
  EXPECT_EQ(item(menu, "ExportHTML").text(), "Export model to HTML");
  EXPECT_TRUE(item(menu, "ExportHTML").isEnabled());
  menu.close();
  EXPECT_TRUE(engineCalls().empty()) << "opening the menu prints nothing";
}

// The keyboard case points at the same node as the Diagram case yet expects printing to be off,
// because the view ignores the position when the reason is Keyboard.
INSTANTIATE_TEST_SUITE_P(
    Nodes, TreeMenuTest,
    ::testing::Values(MenuCase{"Project", "PROJECT Demo", QContextMenuEvent::Mouse, false},
                      MenuCase{"DiagramType", "DIAGRAM TYPE Class", QContextMenuEvent::Mouse, false},
                      MenuCase{"Diagram", "DIAGRAM Orders", QContextMenuEvent::Mouse, true},
                      MenuCase{"EmptySpace", nullptr, QContextMenuEvent::Mouse, false},
                      MenuCase{"FromTheKeyboard", "DIAGRAM Orders", QContextMenuEvent::Keyboard, false}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(TreeViewTest, PrintDiagramPrintsTheNodeUnderThePointerWhenTheMenuOpened) {
  QMenu& menu = popUpAt(centreOf("DIAGRAM Orders"));
  // Moves the selection away while the menu is open. The view noted the identifier of Orders when
  // the menu opened, so that diagram is printed and not Stock.
  tree().setCurrentItem(nodeWithText(QStringLiteral("DIAGRAM Stock")));
  item(menu, "PrintDiagram").trigger();
  EXPECT_EQ(engineCalls(), Calls{"VL_Pexo_PrintDiagram " + std::to_string(orders)});
}

TEST_F(TreeViewTest, ExportModelExportsTheProject) {
  QMenu& menu = popUpAt(centreOf("PROJECT Demo"));
  item(menu, "ExportHTML").trigger();
  EXPECT_EQ(engineCalls(), Calls{"VL_Pexo_ExportProjectToHTML"});
}

TEST_F(TreeViewTest, RightButtonReleasePrintsNothing) {
  const QPoint at = centreOf("DIAGRAM Orders");
  // Only the two mouse events are sent, with no context-menu event, so the menu stays shut; the
  // selection checked below comes from the press alone.
  mouse(QEvent::MouseButtonPress, at, Qt::RightButton);
  mouse(QEvent::MouseButtonRelease, at, Qt::RightButton);
  EXPECT_TRUE(engineCalls().empty());
  EXPECT_EQ(tree().currentItem(), nodeWithText(QStringLiteral("DIAGRAM Orders"))) << "a right click selects";
}

TEST_F(TreeViewTest, WithNoProjectOpenTheMenuOffersNothing) {
  VL_Tree_CloseProject();
  QMenu& menu = popUpAt(centreOf("No project open"));
  EXPECT_FALSE(item(menu, "PrintDiagram").isEnabled());
  EXPECT_FALSE(item(menu, "ExportHTML").isEnabled());
  // Triggering a disabled action does nothing in Qt, so no export is recorded.
  item(menu, "ExportHTML").trigger();
  EXPECT_TRUE(engineCalls().empty());
  menu.close();
}

}  // namespace
}  // namespace vltree::testing
