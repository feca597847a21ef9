#pragma once
// Styles confirmed in the editor's style dialog, on the current diagram "Demo": the element
// types of the tool-definition diagrams ("box", "stereotypeBox", "diagramType" boxes; "line",
// "diagramLine" lines), a modelled type "class" with its stereotype compartment type
// "Stereotype" offering "Entity" and "Control", a second type "actor" of the same stereotype
// base offering "Entity" only, and the stereotype element's fields as compartment types of
// "stereotypeBox".
#include <cstdint>
#include <string>
#include <vector>

#include "support/element_tool.h"

namespace main_testing {

class StyleToolTest : public ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  // The active element of the current diagram.
  void activate(int32_t element);
  // The views-window state of the current diagram; none leaves it without an ActiveView.
  void setViewsWindowState(int32_t state);
  int32_t viewsWindowState() const;
  // A top-level compartment of the element, of the type given by id, holding the value.
  static int32_t compartmentOf(int32_t element, const std::string& typeId, const std::string& value = "");
  static int32_t compartType(const std::string& id);
  // The ChoiceItem of the compartment type with that value.
  static int32_t choiceItem(const std::string& compartTypeId, const std::string& value);
  static int32_t newStyle(const char* styleClass, const std::string& id);
  // The list box of the Define Views dialog with that id, selecting an item of that value
  // (nothing selected when empty).
  static int32_t listBoxSelecting(const std::string& id, const std::string& value);

  int32_t collection = 0;
};

}  // namespace main_testing
