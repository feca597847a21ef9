#pragma once
// A project of the default tool whose project diagram type also has its specification diagram
// and an element type of its own, and the tool-definition scripts that
// another project would have exported: a small one by default, with lines left out on demand.
#include <cstdint>
#include <string>
#include <vector>

#include "diagram_types/default_tool_project.h"

namespace main_import_testing {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class ImportProject : public main_testing::DefaultToolTest {
 protected:
  void SetUp() override;

  // Writes "ExportResult.txt" with the small tool definition, without the statements that
  // contain one of the texts.
  static void writeScript(const Texts& leftOut = {});
  // Picks "Import Setara" in the specification diagram's pop-up; the chain walk runs the import.
  void importThroughPopUp();
  // Scripts an OK answer for each box, in order.
  static void answerBoxes(const Texts& texts);

  // The objects of the class (and its subclasses) whose attribute has the value.
  static Ids objectsWith(const std::string& className, const std::string& attribute, const std::string& value);
  static int32_t objectWith(const std::string& className, const std::string& attribute, const std::string& value);
  // The element type of the diagram type (by their ids) with the id.
  static int32_t ownElemType(const std::string& diagramTypeId, const std::string& elemTypeId);
  // The trace with every object identifier written as "#", its lines ended by line feeds.
  static std::string neutralTrace();

  int32_t projectType = 0;
  int32_t projectDiagram = 0;
  int32_t specDiagram = 0;
  int32_t ownSeed = 0;
};

}  // namespace main_import_testing
