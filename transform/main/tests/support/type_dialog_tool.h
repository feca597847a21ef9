#pragma once
// A tool definition's diagram as the element-type dialog meets it, on the project diagram "Demo",
// which is current: a box of the own type "diagramType", whose name compartment type "VQ#Name"
// has the style "VQ#Name", stands for the box type "Seed"; a line of the own type "diagramLine"
// stands for the line type "Flow". The dialog's procedures of the loaded main run directly,
// with dialog events made as the dialog engine makes them.
#include <cstdint>
#include <string>
#include <vector>

#include "support/element_tool.h"

namespace main_testing {

class TypeDialogTest : public ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  // The active element of the diagram.
  void makeActive(int32_t element) const;
  void openDialog(int32_t element);
  // The first D#Form, 0 when there is none.
  static int32_t form();
  // The container's first component with the id, 0 when none.
  static int32_t component(int32_t container, const std::string& id);
  static int32_t tab(const std::string& id);
  static int32_t tree();
  // The tree's selection moved to a new node that shows the type, as a click on it does.
  static int32_t select(int32_t type);
  // A dialog event on the source, then the handler run without arguments.
  void handle(const char* handler, int32_t source);
  // The association that holds the name compartment is in the metamodel.
  static bool holdingAssociation();
  static std::vector<std::string> componentIds(int32_t container);

  int32_t box = 0;
  int32_t line = 0;
  int32_t nameCompartment = 0;
  int32_t nameType = 0;
  int32_t nameStyle = 0;
  int32_t collection = 0;
};

}  // namespace main_testing
