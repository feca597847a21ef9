/*
 * Drives the tree's own entry points on the fake main window and reads the outcome back from the
 * widget on the left panel. The first two tests find that widget by its object name, which works
 * only between VL_Tree_Init and VL_Tree_Close: after the close the lookup gives null.
 */
#include <QTreeWidget>

#include "fake_main_window.h"
#include "tree/vl_tree.h"

namespace {

using ProjectTreeTest = head::testing::MainWindowTest;

QTreeWidget* treeOn(QWidget& panel) { return panel.findChild<QTreeWidget*>(QStringLiteral("ProjectTree")); }

QStringList topLevelTexts(QTreeWidget& tree) {
  QStringList texts;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) texts << tree.topLevelItem(i)->text(0);
  return texts;
}

TEST_F(ProjectTreeTest, StartsOnTheLeftPanelWithNoProjectOpen) {
  VL_Tree_Init();
  QTreeWidget* tree = treeOn(main.firstLeftPanel);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(topLevelTexts(*tree), QStringList{"No project open"});
  EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
  VL_Tree_Close();
  EXPECT_EQ(treeOn(main.firstLeftPanel), nullptr);
}

TEST_F(ProjectTreeTest, ClosingTheProjectLeavesTheSingleNode) {
  VL_Tree_Init();
  EXPECT_TRUE(VL_Tree_OpenProject());
  EXPECT_EQ(VL_Tree_Continue(12), 0);
  EXPECT_EQ(VL_Tree_CloseProject(), 1);
  EXPECT_EQ(topLevelTexts(*treeOn(main.firstLeftPanel)), QStringList{"No project open"});
  VL_Tree_Close();
}

// Plain TEST rather than the fixture, so no fake window is set up here; closing the project must
// still give 1.
TEST(ProjectTreeWithoutWindowTest, NeedsTheLeftPanel) {
  VL_Tree_Init();
  EXPECT_EQ(VL_Tree_CloseProject(), 1);
  VL_Tree_Close();
}

}  // namespace
