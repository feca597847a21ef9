#pragma once
// Stereotypes drawn as elements on the current diagram "Demo": the stereotype element types
// "NodeStereotype", "EdgeStereotypeLine" and "CompartmentStereotype" with their fields, and the
// bases they name. Tool data binds "updateStereotype" to each "Stereotype name", "updateTags"
// to each "Tags" and "clearFields" to "Base type" and "Base element type" as field-entered
// procedures; "Base compartment type" names none, for clearing the other base field would undo
// the choice just made.
// Bases: "class" and "actor" (base "Class", each with a stereotype compartment type), "note"
// (base "Note", none), the line "flow" (base "Flow"); "class"'s "Name" and "actor"'s "Title"
// (base "ClassName"), of which only "Name" has a stereotype sub-compartment type.
#include <cstdint>
#include <string>

#include "support/element_tool.h"

namespace main_testing {

class StereotypeToolTest : public ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override;
  void SetUp() override;

  // The compartment type of the element type with that id.
  int32_t fieldType(const std::string& elemTypeId, const std::string& id) const;
  // A stereotype element with one top-level field per value given, in the type's field order;
  // its fields' values are stored as they stand, running nothing.
  int32_t stereotypeElement(const std::string& elemTypeId, const std::map<std::string, std::string>& values);
  // Its field of that type id, top-level.
  static int32_t fieldOf(int32_t element, const std::string& id);
  // The value set through the main library, which runs the field's procedures.
  void enter(int32_t field, const std::string& value);
  // The ChoiceItems of the stereotype compartment type, in link order.
  static std::vector<int32_t> stereotypesOf(int32_t stereotypeCompartType);
  static std::vector<std::string> valuesOf(const std::vector<int32_t>& objects, const std::string& attribute);
  static int32_t newChoiceItem(int32_t stereotypeCompartType, const std::string& value);
  static int32_t newStyle(const std::string& styleClass, const std::string& id);

  // The stereotype compartment types of the bases.
  int32_t classStereotypes = 0;
  int32_t actorStereotypes = 0;
  int32_t flowStereotypes = 0;
  int32_t nameStereotypes = 0;
};

}  // namespace main_testing
