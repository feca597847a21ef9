#pragma once
// Views switched on the tool of ViewsToolTest, its types styled: "class" and "actor" boxes,
// "box" with its styled compartment type "Caption", "line" from "box" to "class", the port "pin" carried by a "box", the compartment types
// "Name" and "Stereotype" of "class" with styles of their own; "diagramLine" has no pair and
// "socket", a second port type, no box that carries it.
#include <cstdint>
#include <string>
#include <vector>

#include "support/views_tool.h"

namespace main_testing {

class ViewSwitchingToolTest : public ViewsToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  // The element style a type was given, and a compartment type's own style.
  static int32_t elemStyleOf(int32_t elemType);
  static int32_t ownStyle(const std::string& compartTypeId);
  // A view with a CompartView for the compartment type holding the style (none for 0).
  static int32_t compartViewOf(int32_t view, const std::string& compartTypeId, int32_t style);
  // The Name compartment of a new "class" box of the diagram, showing the style (none for 0).
  int32_t classBoxName(int32_t onDiagram, int32_t style) const;
  // A second diagram of the project diagram type.
  int32_t otherDiagram() const;
  // The style the compartment shows; 0 when none.
  static int32_t styleOf(int32_t compartment);
  // The elements of any class, in creation order.
  static std::vector<int32_t> allElements();
};

}  // namespace main_testing
