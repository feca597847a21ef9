#pragma once
// The "Box" tool of the compartment tests with property descriptions written by the test, and
// the form procedures of the loaded main called with ids of this repository.
#include <cstdint>
#include <string>
#include <vector>

#include "support/compartment_tool.h"

namespace main_testing {

class PropertyFormToolTest : public CompartmentToolTest {
 protected:
  // A property description of the type (an ElemType or CompartType).
  static int32_t addPropertyDiagram(int32_t type, const Attributes& attributes = {});
  static int32_t addPropertyTab(int32_t propertyDiagram, const std::string& caption, const Attributes& attributes = {});
  // A row of the owner (a description or a tab) for the compartment type (none for 0).
  static int32_t addRow(int32_t owner, int32_t compartType, const std::string& rowType,
                        const Attributes& attributes = {});

  int32_t generate(int32_t type);
  void populate(int32_t form, int32_t instance);

  // The dialog component's components in link order.
  static Ids componentsOf(int32_t container) { return main_test_kit::partnersOf(container, "component"); }
  static std::vector<std::string> classesOf(const Ids& objects);
  // "event -> procedure" per handler of the component, in link order.
  static std::vector<std::string> handlersOf(int32_t component);
  // The generated row of the property row; 0 when none.
  static int32_t rowOf(int32_t propertyRow) { return partnerOf(propertyRow, "component"); }
};

}  // namespace main_testing
