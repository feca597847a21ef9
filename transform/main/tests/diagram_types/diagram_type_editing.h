#pragma once
// A diagram type being defined on the default tool's project: a "Diagram Type" box drawn on the
// specification diagram, whose diagram-type diagram is current. The editors' handlers of the
// loaded main run directly, with dialog events made as the dialog engine makes them.
#include <cstdint>
#include <string>
#include <vector>

#include "diagram_types/default_tool_project.h"

namespace main_testing {

class DiagramTypeEditingTest : public DefaultToolTest {
 protected:
  using Texts = std::vector<std::string>;
  using Rows = std::vector<Texts>;

  void SetUp() override;

  // A procedure that a pop-up item names, run with a null element.
  void runItemProcedure(const std::string& name);
  // A dialog event on the source, then the handler run without arguments.
  void handle(const std::string& handler, int32_t source);

  // The first D#Form, 0 when there is none.
  static int32_t form();
  // The container's first component with the id, 0 when none.
  static int32_t component(int32_t container, const std::string& id);
  // The procedure bound to the source's event, empty when none.
  static std::string handlerOf(int32_t source, const std::string& eventName);
  // The table's rows not marked deleted, as cell values.
  static Rows rowsOf(int32_t table);
  // A row as the dialog engine adds it for the insert button.
  static int32_t addRow(int32_t table, const Texts& cells);
  static void setCell(int32_t table, size_t row, size_t column, const std::string& value);

  int32_t diagramTypeBox = 0;
  int32_t typeDiagram = 0;
  int32_t diagramType = 0;
};

}  // namespace main_testing
