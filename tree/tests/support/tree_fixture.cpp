/*
 * Builds the surroundings of a tree test in a fixed order: window, panel layout, connected
 * project, metamodel, tree. Tests then add objects and call openProject, and the lookups read the
 * widget that results.
 */
#include "support/tree_fixture.h"

#include <QVBoxLayout>

#include <stdexcept>

#include "head/lifecycle.h"
#include "support/test_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"
#include "tree/vl_tree.h"

namespace vltree::testing {

void TreeProjectTest::SetUp() {
  MainWindowTest::SetUp();
  // The view adds itself to the panel's layout only if one exists when it is constructed, so this
  // comes before VL_Tree_Init.
  new QVBoxLayout(&main.firstLeftPanel);
  main.firstLeftPanel.resize(320, 480);
  main.firstLeftPanel.show();
  ASSERT_TRUE(head::testing::connectEmptyProject());
  buildMetamodel();
  VL_Tree_Init();
}

void TreeProjectTest::buildMetamodel() { toolmm::buildInRepository(toolmm::toolMetamodel()); }

void TreeProjectTest::TearDown() {
  VL_Tree_Close();
  head::testing::disconnectProject();
  MainWindowTest::TearDown();
}

void TreeProjectTest::openProject() { VL_Mavo_OpenProject(); }

QTreeWidget& TreeProjectTest::tree() {
  auto* view = main.firstLeftPanel.findChild<QTreeWidget*>(QStringLiteral("ProjectTree"));
  if (!view) throw std::runtime_error("no project tree on the left panel");
  return *view;
}

QTreeWidgetItem* TreeProjectTest::nodeWithText(const QString& text) {
  // Searches all levels for the whole text; of several equal texts the first one found is
  // returned.
  const QList<QTreeWidgetItem*> found = tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

}  // namespace vltree::testing
