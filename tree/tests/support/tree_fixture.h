#pragma once
// A connected project that holds the tool metamodel, opened through the head library with the
// project tree on the fake main window's left panel, and shorthands to fill and read it.
#include <QTreeWidget>

#include <string>
#include <string_view>
#include <vector>

#include "fake_main_window.h"

namespace vltree::testing {

class TreeProjectTest : public head::testing::MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The connected project's metamodel; the whole tool metamodel unless a test needs less.
  virtual void buildMetamodel();

  // Opens the connected project as the program does (the head library tells the engines).
  void openProject();
  QTreeWidget& tree();

  int32_t addDiagramType(std::u16string_view caption);
  // A type of 0 leaves the diagram without a diagram type.
  int32_t addDiagram(int32_t diagramType, std::u16string_view caption);

  // Each node as "<two blanks per level><text>", in the order shown.
  std::vector<std::string> nodeLines();
  // The diagram identifier of every node, in the same order.
  std::vector<int32_t> nodeDiagrams();
  QTreeWidgetItem* nodeWithText(const QString& text);
};

// The repository identifier of a class of the connected project.
int32_t classId(std::u16string_view name);

}  // namespace vltree::testing
