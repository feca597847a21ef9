// The dialog tree: building it from project data, its five commands, selection events, and
// moves by drag and drop, each checked in the repository and on the screen.
#include <QApplication>
#include <QTest>
#include <algorithm>

#include "controls_fixture.h"
#include "platform/qt_ui.h"
#include "platform/testing/drop_while_dragging.h"
#include "platform/testing/recording_ui.h"
#include "tree/dialog_tree.h"
#include "tree_commands.h"

namespace formara::testing {
namespace {

using metamodel::TreeNode;
using platform::testing::testUi;

// Builds trees of nodes in the repository, opens them in a window and changes them by command,
// mouse or drag. The outcome is compared as text such as "A(A1,A2),B", which modelOf writes from
// the repository's links and screenOf from the widget's items; comparing both with the same string
// shows that the two agree. Events are examined inside the host's transformation, while the
// handler is being called.
class TreeTest : public ControlsTest {
 protected:
  static TreeNode node(const std::u16string& text, std::vector<TreeNode> children = {}) {
    const TreeNode made = TreeNode::create();
    made.setText(text);
    // The children are linked in the order given. The node itself is linked to nothing yet, which
    // is how some tests get a node that no tree shows.
    for (const TreeNode& child : children) made.childNode().add(child);
    return made;
  }
  static metamodel::Tree treeOf(const metamodel::Form& form, const std::vector<TreeNode>& roots) {
    const auto tree = add(form, metamodel::Tree::create());
    for (const TreeNode& root : roots) tree.treeNode().add(root);
    return tree;
  }
  static std::string text(const TreeNode& n) { return platform::toQString(n.getText()).toStdString(); }
  // "A(A1,A2),B" from the repository's links.
  static std::string modelOf(const metamodel::LinkSet<TreeNode>& links, int depth = 0) {
    std::string result;
    // Project data may contain cycles of children. The depth limit ends the recursion there: at
    // depth 10 the loop is not entered and the result is empty.
    for (int32_t i = 0; i < links.count() && depth < 10; ++i) {
      const TreeNode n = links.at(i);
      result += (i > 0 ? "," : "") + text(n);
      if (n.childNode().count() > 0) result += "(" + modelOf(n.childNode(), depth + 1) + ")";
    }
    return result;
  }
  // The same from the items on the screen.
  static std::string screenOf(QTreeWidgetItem* parent) {
    // Needs no depth limit, since a widget item has a single parent and so cannot occur among its
    // own descendants.
    std::string result;
    for (int i = 0; i < parent->childCount(); ++i) {
      QTreeWidgetItem* item = parent->child(i);
      result += (i > 0 ? "," : "") + item->text(0).toStdString();
      if (item->childCount() > 0) result += "(" + screenOf(item) + ")";
    }
    return result;
  }
  static std::string screenOf(DialogTree& tree) { return screenOf(tree.invisibleRootItem()); }
  static QPoint pointIn(DialogTree& tree, QTreeWidgetItem* item, double fraction) {
    const QRect r = tree.visualItemRect(item);
    // A fraction of 0 is the item's top edge. For an item at 40 with a height of 20, 0.1 gives 42
    // and 0.9 gives 58. The item has to be laid out, so nodes under a collapsed parent cannot be
    // aimed at.
    return {r.center().x(), r.top() + static_cast<int>(fraction * r.height())};
  }
  template <typename Cmd>
  static bool run(DialogTree& tree, const TreeNode& n) {
    const Cmd command = Cmd::create();
    // A default TreeNode has id 0 and stands for "no node": the command is then sent without a
    // link.
    if (n.isNotId(0)) command.treeNode().add(n);
    return executeTreeCommand(command.asCommand(), &tree);
  }
};

TEST_F(TreeTest, ProjectDataIsShownOnceWhateverItsLinks) {
  const metamodel::Form form = makeForm();
  const TreeNode shared = node(u"S");
  const TreeNode loop = node(u"L");
  const TreeNode inner = node(u"I", {loop});
  loop.childNode().add(inner);  // a cycle of children
  const TreeNode a = node(u"A", {shared, loop});
  a.setExpanded(true);
  const auto tree = treeOf(form, {a, shared, node(u"B")});
  DialogForm window(nullptr, form);
  auto* control = controlOf<DialogTree>(window, tree);
  ASSERT_NE(control, nullptr);
  // The first place met in depth-first order wins. S is shown under A and skipped as a root, and L
  // is not repeated below I.
  EXPECT_EQ(screenOf(*control), "A(S,L(I)),B");
  EXPECT_TRUE(control->itemOf(a)->isExpanded());
  EXPECT_FALSE(control->itemOf(loop)->isExpanded());
  EXPECT_EQ(tree.selected().count(), 0);
}

TEST_F(TreeTest, ARebuildKeepsAShownSelectionSilentlyAndDropsOneNotShown) {
  const metamodel::Form form = makeForm();
  const TreeNode b = node(u"B");
  const auto tree = treeOf(form, {node(u"A"), b});
  // Present so that an event raised by either window would be recorded; the check at the end
  // expects no calls.
  addHandler(tree.asComponent(), u"TreeNodeSelect", u"select");
  tree.selected().add(b);
  {
    // This window is gone before the selection is changed and the second one is built over the
    // same form.
    DialogForm window(nullptr, form);
    EXPECT_EQ(controlOf<DialogTree>(window, tree)->currentItem()->text(0), "B");
  }
  tree.selected().remove(b);
  // This node belongs to no tree, so the new window cannot show it and must drop the link.
  tree.selected().add(node(u"elsewhere"));
  DialogForm window(nullptr, form);
  EXPECT_EQ(tree.selected().count(), 0);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(TreeTest, TheFiveCommandsChangeTheModelAndTheScreen) {
  const metamodel::Form form = makeForm();
  const TreeNode a1 = node(u"A1");
  const TreeNode a = node(u"A", {a1});
  const TreeNode b = node(u"B");
  const auto tree = treeOf(form, {a, b});
  DialogForm window(nullptr, form);
  auto* control = controlOf<DialogTree>(window, tree);

  const auto addCmd = [&](const TreeNode& n, const TreeNode& parent, const TreeNode& before) {
    const auto command = metamodel::AddTreeNodeCmd::create();
    command.treeNode().add(n);
    // Parent and before are linked only when given. With neither, the new node goes to the end of
    // the roots, as C does.
    if (parent.isNotId(0)) command.parent().add(parent);
    if (before.isNotId(0)) command.before().add(before);
    return executeTreeCommand(command.asCommand(), control);
  };
  EXPECT_TRUE(addCmd(node(u"C"), TreeNode(), TreeNode()));
  EXPECT_TRUE(addCmd(node(u"A2", {node(u"X")}), a, TreeNode()));
  // `before` wins over `parent`: the node becomes the before node's sibling.
  EXPECT_TRUE(addCmd(node(u"A0"), b, a1));
  // A0 was added with B as parent and A1 as before, and lands beside A1 under A. A2 brought its
  // child X along.
  EXPECT_EQ(modelOf(tree.treeNode()), "A(A0,A1,A2(X)),B,C");
  EXPECT_EQ(screenOf(*control), "A(A0,A1,A2(X)),B,C");

  EXPECT_TRUE(run<metamodel::ExpandTreeNodeCmd>(*control, a));
  EXPECT_TRUE(a.getExpanded());
  EXPECT_TRUE(control->itemOf(a)->isExpanded());
  EXPECT_TRUE(run<metamodel::CollapseTreeNodeCmd>(*control, a));
  EXPECT_FALSE(a.getExpanded());

  EXPECT_TRUE(run<metamodel::SelectTreeNodeCmd>(*control, b));
  EXPECT_EQ(tree.selected().at(0).id(), b.id());

  // Deleting a node takes its descendants with it: none of them can be named afterwards.
  const TreeNode x = control->nodeOf(control->itemOf(a)->child(2)->child(0));
  // The index follows the tree shown above, A(A0,A1,A2(X)): child 2 of A is A2, and X was fetched
  // beforehand because its item vanishes with it.
  EXPECT_TRUE(run<metamodel::DeleteTreeNodeCmd>(*control, control->nodeOf(control->itemOf(a)->child(2))));
  EXPECT_EQ(screenOf(*control), "A(A0,A1),B,C");
  EXPECT_EQ(modelOf(tree.treeNode()), "A(A0,A1),B,C");
  EXPECT_EQ(control->itemOf(x), nullptr);
}

TEST_F(TreeTest, CommandsWithoutANodeOrForANodeNotShownAnswerFalse) {
  const metamodel::Form form = makeForm();
  const TreeNode a = node(u"A");
  const auto tree = treeOf(form, {a});
  DialogForm window(nullptr, form);
  auto* control = controlOf<DialogTree>(window, tree);
  const TreeNode hidden = node(u"hidden");
  // The answer is prepared before the command runs, since the message comes up during the call.
  // Only a command without any node is expected to show one; the ones for a node that is not shown
  // answer false without it.
  testUi().answerMessage(platform::ButtonOk, u"Formara: command D#SelectTreeNodeCmd is not linked to any D#TreeNode");
  EXPECT_FALSE(run<metamodel::SelectTreeNodeCmd>(*control, TreeNode()));
  testUi().answerMessage(platform::ButtonOk, u"Formara: command D#DeleteTreeNodeCmd is not linked to any D#TreeNode");
  EXPECT_FALSE(run<metamodel::DeleteTreeNodeCmd>(*control, TreeNode()));
  EXPECT_FALSE(run<metamodel::DeleteTreeNodeCmd>(*control, hidden));
  EXPECT_FALSE(run<metamodel::SelectTreeNodeCmd>(*control, hidden));
  EXPECT_FALSE(run<metamodel::ExpandTreeNodeCmd>(*control, hidden));
  EXPECT_FALSE(run<metamodel::CollapseTreeNodeCmd>(*control, hidden));
  const auto before = metamodel::AddTreeNodeCmd::create();
  before.treeNode().add(node(u"new"));
  before.before().add(hidden);
  EXPECT_FALSE(executeTreeCommand(before.asCommand(), control));
  // A command of none of the five kinds is refused as well.
  EXPECT_FALSE(executeTreeCommand(metamodel::Command::create(), control));
  EXPECT_EQ(screenOf(*control), "A");
  // The refused deletion has left the node itself in the repository.
  EXPECT_EQ(hidden.getText(), u"hidden");
  // The last debug line comes from the add command, so the plain command that ran after it wrote
  // none.
  EXPECT_EQ(debugLines().back(),
            "Formara: D#AddTreeNodeCmd (before) names a D#TreeNode the tree does not show");
}

TEST_F(TreeTest, SelectingRaisesTheEventWithThePreviousNodeAndExpandingRaisesNone) {
  const metamodel::Form form = makeForm();
  const TreeNode a = node(u"A", {node(u"A1")});
  const TreeNode b = node(u"B");
  const auto tree = treeOf(form, {a, b});
  addHandler(tree.asComponent(), u"TreeNodeSelect", u"select");
  DialogForm window(nullptr, form);
  window.show();
  auto* control = controlOf<DialogTree>(window, tree);
  std::vector<std::pair<std::string, std::string>> seen;  // (previous, new)
  host.transformation = [&] {
    // This holds for the second selection too, so the event of the first must be gone by then.
    ASSERT_EQ(metamodel::TreeNodeSelectEvent::instanceCount(), 1);
    const auto event = metamodel::TreeNodeSelectEvent::instance(0);
    EXPECT_EQ(event.form().at(0).id(), form.id());
    seen.emplace_back(event.previous().count() > 0 ? text(event.previous().at(0)) : "",
                      text(event.treeNode().at(0)));
  };
  // Sent to the viewport, because that is the widget which receives an item view's mouse events
  // and in whose coordinates item rectangles are given.
  QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, pointIn(*control, control->itemOf(b), 0.5));
  EXPECT_TRUE(run<metamodel::SelectTreeNodeCmd>(*control, a));
  // Expanding through the item, as a user would, is written back to the node but adds nothing to
  // the recorded selections.
  control->itemOf(a)->setExpanded(true);
  EXPECT_TRUE(a.getExpanded());
  control->itemOf(a)->setExpanded(false);
  EXPECT_FALSE(a.getExpanded());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"", "B"}, {"B", "A"}}));
}

// Qt makes the first node current when a tree without selection gets the focus; nobody chose
// it, so nothing is raised, and a click on that node afterwards is still the user's choice.
TEST_F(TreeTest, TheFocusArrivingSelectsNothingAndRaisesNoEvent) {
  const metamodel::Form form = makeForm();
  const TreeNode a = node(u"A");
  const auto tree = treeOf(form, {a, node(u"B")});
  addHandler(tree.asComponent(), u"TreeNodeSelect", u"select");
  DialogForm window(nullptr, form);
  window.show();
  auto* control = controlOf<DialogTree>(window, tree);
  for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason, Qt::ActiveWindowFocusReason}) {
    // Sent directly to the control, so the test does not depend on the window system actually
    // giving the window the focus.
    QFocusEvent arrival(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(control, &arrival);
  }
  EXPECT_TRUE(host.calls.empty()) << (host.calls.empty() ? "" : host.calls[0]);
  EXPECT_EQ(tree.selected().count(), 0);
  QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, pointIn(*control, control->itemOf(a), 0.5));
  // Exactly one call: the three focus events have raised nothing, and the click on the first node
  // is still seen as a change.
  EXPECT_EQ(host.calls, std::vector<std::string>{"main.dll/T7_Func_select"});
  ASSERT_EQ(tree.selected().count(), 1);
  EXPECT_EQ(tree.selected().at(0), a);
}

struct DropCase {
  const char* dragged;
  const char* target;
  double fraction;  // where in the target's height the mouse is
  bool accepted;
  // For a refused drop this is the starting tree, as nothing may have moved.
  const char* after;
  // wasBefore names the sibling that stood before the node, and wasAfter the one that stood after
  // it. C, the last root, has B before it and nothing after; A1 has only A2 after it. The previous
  // parent is empty for a root.
  const char* wasBefore;
  const char* wasAfter;
  const char* previousParent;
};

TEST_F(TreeTest, DropsByQuarterAndTheRefusedOnes) {
  // Near the top of the target the node goes before it, near the bottom after it, and in the
  // middle it becomes its last child. Drops that would change nothing or put a node inside itself
  // are refused.
  const DropCase cases[] = {
      {"B", "A", 0.9, false, "A(A1,A2),B,C", "", "", ""},   // after its previous sibling
      {"B", "C", 0.1, false, "A(A1,A2),B,C", "", "", ""},   // before its next sibling
      {"A", "A", 0.5, false, "A(A1,A2),B,C", "", "", ""},   // on itself
      {"A", "A2", 0.5, false, "A(A1,A2),B,C", "", "", ""},  // into its own subtree
      {"C", "A", 0.5, true, "A(A1,A2,C),B", "B", "", ""},
      {"C", "A", 0.1, true, "C,A(A1,A2),B", "B", "", ""},
      {"A1", "B", 0.9, true, "A(A2),B,A1,C", "", "A2", "A"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(std::string(c.dragged) + " to " + c.target + " at " + std::to_string(c.fraction));
    const metamodel::Form form = makeForm();
    const auto tree = treeOf(form, {node(u"A", {node(u"A1"), node(u"A2")}), node(u"B"), node(u"C")});
    tree.setDraggableNodes(true);
    // A has to be open, otherwise A1 and A2 have no place on the screen to serve as a target.
    tree.treeNode().at(0).setExpanded(true);
    addHandler(tree.asComponent(), u"TreeNodeMove", u"moved");
    DialogForm window(nullptr, form);
    window.show();
    auto* control = controlOf<DialogTree>(window, tree);
    const auto itemNamed = [&](const char* name) {
      // value(0) gives null when nothing matches, where indexing an empty list would be an error.
      return control->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };
    int moves = 0;
    host.transformation = [&] {
      ++moves;
      const auto event = metamodel::TreeNodeMoveEvent::instance(0);
      EXPECT_EQ(text(event.treeNode().at(0)), c.dragged);
      EXPECT_EQ(event.wasBefore().count() > 0 ? text(event.wasBefore().at(0)) : "", c.wasBefore);
      EXPECT_EQ(event.wasAfter().count() > 0 ? text(event.wasAfter().at(0)) : "", c.wasAfter);
      EXPECT_EQ(event.previousParent().count() > 0 ? text(event.previousParent().at(0)) : "", c.previousParent);
    };
    {
      // Keeps the set-up from being taken for a selection. The block ends with this scope, before
      // the drag begins.
      const QSignalBlocker quiet(control);
      control->setCurrentItem(itemNamed(c.dragged));
    }
    // Takes no node: it works on the current item, which is why that was set just before.
    control->startNodeDrag();
    const QPoint point = pointIn(*control, itemNamed(c.target), c.fraction);
    EXPECT_EQ(control->nodeDragOver(point), c.accepted);
    control->viewport()->repaint();  // the drop indicator is drawn while the drag lasts
    // Either branch must end the drag, which the next check confirms. A refused drop goes through
    // endNodeDrag and never reaches dropNode.
    if (control->dropAccepted()) control->dropNode(point);
    else control->endNodeDrag(point);
    EXPECT_FALSE(control->isDragging());
    EXPECT_EQ(modelOf(tree.treeNode()), c.after);
    EXPECT_EQ(screenOf(*control), c.after);
    EXPECT_EQ(moves, c.accepted ? 1 : 0);
    host.transformation = nullptr;
  }
}

// The drop is carried out once the drag is over, so the tree is still there when its drag
// returns to it.
TEST_F(TreeTest, TheMouseDragDeliversItsDropToTheTree) {
  const metamodel::Form form = makeForm();
  const auto tree = treeOf(form, {node(u"A"), node(u"B"), node(u"C")});
  tree.setDraggableNodes(true);
  DialogForm window(nullptr, form);
  window.show();
  auto* control = controlOf<DialogTree>(window, tree);
  QWidget* surface = control->viewport();
  const QPoint start = control->visualItemRect(control->topLevelItem(2)).center();
  // Has to exist before the mouse is pressed, because the drag starts while a mouse move is being
  // handled and the drop must come while it lasts. The point lies near the top of A, so C ends up
  // before it.
  platform::testing::DropWhileDragging dropping(*surface, pointIn(*control, control->topLevelItem(0), 0.1));
  QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
  // The first move is a small one; the second goes well past the distance at which Qt starts a
  // drag. With a start distance of 10 they are 2 and 22 pixels.
  for (const int down : {2, 2 * QApplication::startDragDistance() + 2}) {
    // Built by hand so that the event says the left button is held, which an item view needs to
    // see in order to start a drag.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(0, down), surface->mapToGlobal(start + QPoint(0, down)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &move);
  }
  ASSERT_TRUE(dropping.dropped());
  EXPECT_EQ(modelOf(tree.treeNode()), "C,A,B");
  EXPECT_FALSE(control->isDragging());
}

}  // namespace
}  // namespace formara::testing
