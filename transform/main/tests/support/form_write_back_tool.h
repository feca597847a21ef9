#pragma once
// A "Box" whose property form has a row of every kind, filled from a box on the project diagram; the handlers
// of the loaded main run as the dialog engine runs them, with a dialog event on the control.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/property_form_tool.h"

namespace main_testing {

class FormWriteBackTest : public PropertyFormToolTest {
 protected:
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override;
  void SetUp() override;

  int32_t compartment(int32_t parent, const std::string& typeId, const std::string& value);
  int32_t filledForm();
  // The value control of the type's row: its second component, the check box inside it.
  int32_t controlOf(const std::string& typeId) const;
  // A dialog event on the control, then the handler, run without arguments.
  void handle(const char* handler, int32_t source);
  void leave(int32_t control) { handle("update_presentation_from_d_component", control); }
  // The "Refresh"es and OkCmds queued so far, in order.
  static std::vector<std::string> queued();

  int32_t description = 0;
  int32_t box = 0;
  int32_t actor = 0;
  int32_t plain = 0;
  std::map<std::string, int32_t> propertyRows;
};

}  // namespace main_testing
