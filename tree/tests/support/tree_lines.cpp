/*
 * Walks a tree depth first, each parent before its children and siblings in order, and collects
 * one entry per node. Both readers share this walk, so entry i of each describes the same node.
 */
#include "support/tree_lines.h"

#include <functional>

namespace vltree::testing {
namespace {

using Visitor = std::function<void(const QTreeWidgetItem&, int depth)>;

void visit(const QTreeWidgetItem& node, int depth, const Visitor& see) {
  see(node, depth);
  for (int i = 0; i < node.childCount(); ++i) visit(*node.child(i), depth + 1, see);
}

void visitAll(const QTreeWidget& tree, const Visitor& see) {
  for (int i = 0; i < tree.topLevelItemCount(); ++i) visit(*tree.topLevelItem(i), 0, see);
}

}  // namespace

std::vector<std::string> nodeLines(const QTreeWidget& tree) {
  std::vector<std::string> lines;
  visitAll(tree, [&](const QTreeWidgetItem& node, int depth) {
    // Top-level nodes have depth 0; a diagram under its type has depth 2 and gets four blanks.
    lines.push_back(std::string(2 * static_cast<size_t>(depth), ' ') + node.text(0).toStdString());
  });
  return lines;
}

std::vector<int32_t> nodeDiagrams(const QTreeWidget& tree) {
  std::vector<int32_t> diagrams;
  // A node that was given no identifier holds an invalid variant, which toInt turns into 0.
  visitAll(tree, [&](const QTreeWidgetItem& node, int) { diagrams.push_back(node.data(0, Qt::UserRole).toInt()); });
  return diagrams;
}

}  // namespace vltree::testing
