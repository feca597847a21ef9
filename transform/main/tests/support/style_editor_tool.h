#pragma once
// The style and stereotype editors on the diagram-type diagram of the element-type dialog's
// tool (see type_dialog_tool.h): the box stands for the box type "Seed", whose compartment
// types "Title" and "Body" have the styles "Title", "Body" and "Body small"; the style
// elements' and stereotypes' own types are there with a style each.
#include <cstdint>
#include <string>
#include <vector>

#include "support/type_dialog_tool.h"

namespace main_testing {

class StyleEditorTest : public TypeDialogTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  // "<class> <info> > <receiver or element>" per queued command, dialog objects by their ids,
  // elements and diagrams by their class.
  static std::vector<std::string> queued();
  // A procedure of main run with a cursor on the element, as tool data runs it by name.
  void runOn(const char* procedure, int32_t element);
  // The procedure bound to the component's event, empty when none.
  static std::string handlerOf(int32_t component, const std::string& eventName);
  static int32_t styleOf(int32_t object) { return partnerOf(object, "elemStyle"); }
  static int32_t compartStyle(const std::string& id);

  int32_t title = 0;
  int32_t body = 0;
};

}  // namespace main_testing
