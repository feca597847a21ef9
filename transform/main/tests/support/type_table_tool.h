#pragma once
// The element-type dialog's shape, as its builder leaves it, over a tool whose project diagram
// draws the box types "Alpha" and "Beta" (Alpha with the compartment type "Name") and the line
// type "Gamma". The tree's one node is selected and shows a type that the test picks; a test
// plays the dialog engine: it edits cells, inserts and selects rows and raises the table events.
#include <cstdint>
#include <string>
#include <vector>

#include "support/element_tool.h"

namespace main_testing {

class TypeTableTest : public ElementToolTest {
 protected:
  using Texts = std::vector<std::string>;

  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  // The tree's selected node shows the type.
  void select(int32_t type) const;
  // "tab1" to "tab4" of the dialog.
  int32_t tab(int n) const { return tabs.at(n - 1); }
  // The n-th table on the tab, counted from 1.
  static int32_t tableOn(int32_t tab, int n = 1);
  // The cell values of the table's rows, rows marked deleted left out.
  static std::vector<Texts> shownRows(int32_t table);
  // A row added by the insert button: one cell per column, holding the column's default value.
  static int32_t insertRow(int32_t table);
  // A row with the cells given, added last as the engine keeps an edited row.
  static int32_t appendRow(int32_t table, const Texts& cells);
  static void editCell(int32_t table, int row, int column, const std::string& value);
  // The event of the table the engine creates before it calls the bound handler.
  static int32_t tableEvent(int32_t table, const std::string& eventName);
  // The procedure that the table binds to the event.
  static std::string boundProcedure(int32_t table, const std::string& eventName);
  // Raises "DeleteButtonClick" on the table's row and runs the bound handler.
  void clickDelete(int32_t table, int32_t row);
  void loseFocus(int32_t table);
  // The active element of the current diagram: a box that defines the type.
  void activateDefinitionOf(int32_t type);

  int32_t form = 0;
  int32_t tree = 0;
  int32_t node = 0;
  std::vector<int32_t> tabs;
};

}  // namespace main_testing
