#pragma once
// A connected project that holds the tool metamodel, opened through the head library with the
// project tree on the fake main window's left panel, and shorthands to fill and read it.
#include <QTreeWidget>

#include <string>
#include <string_view>
#include <vector>

#include "fake_main_window.h"
#include "support/project_objects.h"
#include "support/tree_lines.h"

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

  std::vector<std::string> nodeLines() { return testing::nodeLines(tree()); }
  std::vector<int32_t> nodeDiagrams() { return testing::nodeDiagrams(tree()); }
  QTreeWidgetItem* nodeWithText(const QString& text);
};

}  // namespace vltree::testing
