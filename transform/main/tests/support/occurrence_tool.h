#pragma once
// A tool whose Class boxes are occurrences of definitions, drawn in two diagrams of one type
// ("Demo" and "Second") through the library's entry. A Class has, in type order, the identifying
// compartment Name, the shared Note, its own Own, the repeated Attr and the tagged values Tags.
// Plain has no occurrences; Nameless has occurrences but no identifying compartment type.
// Attr records its creation and deletion hooks, Note its change hook.
#include <cstdint>
#include <string>
#include <vector>

#include "support/element_tool.h"

namespace main_testing {

class OccurrenceToolTest : public ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  void makeCurrent(int32_t graphDiagram) const;
  // A box drawn from the palette into the diagram, through the library's entry.
  int32_t draw(const std::string& typeId, int32_t graphDiagram);
  // A Class drawn and given its identifier.
  int32_t drawNamed(const std::string& identifier, int32_t graphDiagram);
  // The element's first top-level compartment of the type; 0 when none.
  int32_t compartmentOf(int32_t element, const std::string& compartTypeId) const;
  void typeInto(int32_t compartment, const std::string& value);
  void rename(int32_t element, const std::string& identifier) { typeInto(compartmentOf(element, "Name"), identifier); }
  int32_t createCompartment(int32_t parent, const std::string& compartTypeId);
  void deleteCompartment(int32_t compartment);
  // The active element of the current diagram, as pop-up procedures see it.
  void makeActive(int32_t element) const;
  // Picks the pop-up item of Class through the library's entry; the chain is not walked.
  void pick(const std::string& caption) const;
  // A pop-up item of Class, for events of a test's own.
  int32_t popUpItem(const std::string& caption) const;

  static int32_t definitionOf(int32_t element) { return partnerOf(element, "definition"); }
  // The definitions of the type, in the type's link order.
  std::vector<int32_t> definitionsOf(const std::string& typeId) const;
  // "Name=Order", ... for the element's top-level compartments, in order.
  static std::vector<std::string> compartmentsOf(int32_t element);
  // The same, leaving out compartments of the element's own type Own.
  static std::vector<std::string> sharedOf(int32_t element);
  static std::string valueOf(int32_t compartment) { return main_test_kit::attrOf(compartment, "value"); }

  int32_t second = 0;
  int32_t collection = 0;
};

}  // namespace main_testing
