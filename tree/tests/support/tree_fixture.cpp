#include "support/tree_fixture.h"

#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

#include "head/lifecycle.h"
#include "platform/qt_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/test_project.h"
#include "tool_metamodel/builder.h"
#include "tool_metamodel/tool_metamodel.h"
#include "tree/vl_tree.h"

namespace vltree::testing {
namespace {

void setCaption(int32_t object, std::u16string_view caption) {
  if (caption.empty()) return;
  const int32_t attribute = GetPropertyTypeIdByName(GetObjectTypeId(object), u"caption");
  AddProperty(object, attribute, WideString(caption).c_str());
}

void visit(QTreeWidgetItem* node, int depth, const std::function<void(QTreeWidgetItem*, int)>& see) {
  see(node, depth);
  for (int i = 0; i < node->childCount(); ++i) visit(node->child(i), depth + 1, see);
}

void visitAll(QTreeWidget& tree, const std::function<void(QTreeWidgetItem*, int)>& see) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i) visit(tree.topLevelItem(i), 0, see);
}

}  // namespace

int32_t classId(std::u16string_view name) { return GetObjectTypeIdByName(WideString(name).c_str()); }

void TreeProjectTest::SetUp() {
  MainWindowTest::SetUp();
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

int32_t TreeProjectTest::addDiagramType(std::u16string_view caption) {
  const int32_t type = CreateObject(classId(u"GraphDiagramType"));
  setCaption(type, caption);
  return type;
}

int32_t TreeProjectTest::addDiagram(int32_t diagramType, std::u16string_view caption) {
  const int32_t diagram = CreateObject(classId(u"GraphDiagram"));
  setCaption(diagram, caption);
  if (diagramType != 0) {
    CreateLink(GetLinkTypeIdByName(classId(u"GraphDiagram"), u"graphDiagramType"), diagram, diagramType);
  }
  return diagram;
}

std::vector<std::string> TreeProjectTest::nodeLines() {
  std::vector<std::string> lines;
  visitAll(tree(), [&](QTreeWidgetItem* node, int depth) {
    lines.push_back(std::string(2 * static_cast<size_t>(depth), ' ') + node->text(0).toStdString());
  });
  return lines;
}

std::vector<int32_t> TreeProjectTest::nodeDiagrams() {
  std::vector<int32_t> diagrams;
  visitAll(tree(), [&](QTreeWidgetItem* node, int) { diagrams.push_back(node->data(0, Qt::UserRole).toInt()); });
  return diagrams;
}

QTreeWidgetItem* TreeProjectTest::nodeWithText(const QString& text) {
  const QList<QTreeWidgetItem*> found = tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

}  // namespace vltree::testing
