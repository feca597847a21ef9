#pragma once
// A class-diagram tool with the ids that the class-diagram procedures look for: class diagrams
// ("classDgr") with "Class" boxes, "Object" boxes, "Reference" boxes (a package field and a
// class field), "Association" and "Generalization" lines; package diagrams ("packageDgr")
// with "PackageDgr" and "ClassDgr" nodes. The tool data names the procedures as a class-diagram
// tool does: the decompositions, the combo-box lists, role_for on a class's name,
// fill_object_attribute_field on an object's class name and clear_class_field on the package
// field; a class's name blocks its attribute fields through blocking_from_class_name.
// Stereotypes are defined by "NodeStereotype" and "CompartmentStereotype" boxes and
// "EdgeStereotypeLine" lines, whose fields name the stereotype item generators; the base fields
// name the clearing procedures as field-entered procedures. Stereotype bases: the node types
// "Class" (stereotypable "true") and "Reference" ("1"), the edge types "Association" and
// "Generalization", and "PackageDgr", which is not stereotypable. Adornments: "(on " before a
// base name and ")" behind it (none behind "Base element type", none before "Base compartment
// type"), "<<" and ">>" around a stereotype name.
// Diagrams, elements and compartments are made directly in the opened project.
#include <cstdint>
#include <string>
#include <vector>

#include "support/main_project.h"

namespace main_testing {

class ClassDiagramToolTest : public OpenedProjectTest {
 protected:
  main_test_kit::ToolTable toolTable() const override;
  void SetUp() override;

  // The sub-compartment types of an attribute line, in the order of its pieces.
  static const std::vector<std::string>& attributeParts();

  // A new diagram of the class-diagram or the package-diagram type.
  int32_t classDiagram() const;
  int32_t packageDiagram() const;
  // A package drawn as a "PackageDgr" node named name in the diagram; the package's own diagram.
  int32_t packageIn(int32_t diagram, const std::string& name) const;
  // A class diagram drawn as a "ClassDgr" node in the package diagram; the class diagram.
  int32_t classDiagramIn(int32_t packageDiagram, const std::string& name = "cd") const;

  // A node of the type in the diagram, without compartments.
  int32_t node(const std::string& typeId, int32_t diagram) const;
  int32_t line(const std::string& typeId, int32_t start, int32_t end) const;
  // A class box with its name and one attribute line per text, set as a user sets them.
  int32_t classBox(int32_t diagram, const std::string& name, const std::vector<std::string>& attributeLines = {});
  int32_t generalization(int32_t subclass, int32_t superclass) const { return line("Generalization", subclass, superclass); }
  // An association with its role names (start side, end side) and role fields.
  int32_t association(int32_t start, int32_t end, const std::string& startRole = {}, const std::string& endRole = {});
  // A stereotype definition of the type in the diagram with its fields, all empty; a line
  // joins two object boxes.
  int32_t stereotypeDefinition(const std::string& typeId, int32_t diagram);
  // An object box with its name (its class name empty) and an empty attribute field.
  int32_t objectBox(int32_t diagram);
  // A reference box with its package field and its name with the class field.
  int32_t referenceBox(int32_t diagram);

  // The element is what the user has selected in its diagram, which is the current one.
  static void makeActive(int32_t element);

  // Compartments made as tool code makes them, with their sub-compartments.
  int32_t addCompartment(int32_t parent, int32_t compartType);
  // A bare compartment of the type (none for 0) with its input, last of the element or parent.
  static int32_t plainCompartment(int32_t element, int32_t compartType, const std::string& input);
  static int32_t plainSub(int32_t parent, int32_t compartType, const std::string& input);
  void setValue(int32_t compartment, const std::string& value);
  // The element's own compartment of the type; 0 when none.
  static int32_t compartmentOf(int32_t element, int32_t compartType);
  static int32_t subOf(int32_t compartment, int32_t compartType);
  static std::vector<std::string> subValues(int32_t compartment);
  static std::string valueOf(int32_t compartment) { return main_test_kit::attrOf(compartment, "value"); }
  // The items the compartment's combo box gets when it drops down.
  std::vector<std::string> comboItems(int32_t compartment);

  int32_t elemType(const std::string& id) const;
  int32_t diagramType(const std::string& id) const;

  // Compartment types.
  int32_t className = 0;      // "Name" of a class: "Package", "Class"
  int32_t attributes = 0;     // "Attributes" of a class: the attribute parts
  int32_t classStereotypes = 0;
  int32_t objectName = 0;     // "Name" of an object: "Object name", "Class name"
  int32_t objectClass = 0;
  int32_t objectAttributes = 0;
  int32_t packageField = 0;   // "Package" of a reference
  int32_t referenceName = 0;  // "Name" of a reference: "Class"
  int32_t classField = 0;
  int32_t startRoleName = 0;  // "Role name", "Role for" and "Redefines" of an association
  int32_t endRoleName = 0;
  int32_t startRoleFor = 0;
  int32_t endRoleFor = 0;
  int32_t startRedefines = 0;
  int32_t endRedefines = 0;
  int32_t startStereotypes = 0;  // "Stereotype" of an association, on each tab
  int32_t endStereotypes = 0;
  int32_t packageNodeName = 0;
  int32_t classDiagramNodeName = 0;

  // The fields of the stereotype definitions; the sub-fields of a compartment stereotype's base.
  struct DefinitionTypes {
    int32_t base = 0;
    int32_t baseElement = 0;
    int32_t baseCompartment = 0;
    int32_t name = 0;
    int32_t tags = 0;
  };
  DefinitionTypes nodeDefinition;
  DefinitionTypes edgeDefinition;
  DefinitionTypes compartmentDefinition;

 private:
  int32_t rootType(const std::string& elemTypeId, const std::string& id,
                   const std::vector<std::pair<std::string, std::string>>& attributes = {}) const;
  int32_t subType(int32_t parent, const std::string& id,
                  const std::vector<std::pair<std::string, std::string>>& attributes = {}) const;
  static void placeOnTab(int32_t compartType, const std::string& caption);
  void buildCompartmentTypes();
  void buildStereotypeDefinitionTypes();

  std::vector<int32_t> attributePartTypes;
};

}  // namespace main_testing
