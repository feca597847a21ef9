/*
 * Builds a tool in which stereotypes are themselves drawn as elements, together with the base
 * types they refer to. addTypes supplies the types and the field procedures, and SetUp adds the
 * sub-compartment type and compartment styles by direct links. A test can place a stereotype
 * element with stored field values, which runs nothing, then use enter to change a field through
 * the library and so trigger the bound procedures. The effects show up as ChoiceItems on the
 * bases' stereotype compartment types, which the reading helpers list.
 */
#include "support/stereotype_tool.h"

#include "repository/oxu_rep.h"

namespace main_testing {

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Attributes = std::map<std::string, std::string>;

// These three maps bind a procedure to a kind of field, so the three stereotype types cannot drift
// apart in what their matching fields run.
const Attributes kNameField{{"procFieldEntered", "updateStereotype"}};
const Attributes kBaseField{{"procFieldEntered", "clearFields"}};
const Attributes kTagsField{{"procFieldEntered", "updateTags"}};

}  // namespace

void StereotypeToolTest::addTypes(main_test_kit::ToolTable& table) const {
  // Rows are appended, so whatever the table already holds stays. The order of the compartment
  // rows below is the field order that stereotypeElement follows.
  table.elemTypes.push_back({"NodeType", "NodeStereotype", "", {}, {}});
  table.elemTypes.push_back({"EdgeType", "EdgeStereotypeLine", "", {}, {}});
  table.elemTypes.push_back({"NodeType", "CompartmentStereotype", "", {}, {}});
  table.elemTypes.push_back({"NodeType", "class", "", {}, {{"nameForStereotypeBase", "Class"}}});
  // "class" and "actor" deliberately name the same base, so one base name stands for more than one
  // element type.
  table.elemTypes.push_back({"NodeType", "actor", "", {}, {{"nameForStereotypeBase", "Class"}}});
  table.elemTypes.push_back({"NodeType", "note", "", {}, {{"nameForStereotypeBase", "Note"}}});
  table.elemTypes.push_back({"EdgeType", "flow", "", {}, {{"nameForStereotypeBase", "Flow"}}});
  // Node and line stereotypes share the same four fields, whereas "CompartmentStereotype" splits
  // the base into an element and a compartment field.
  for (const char* kind : {"NodeStereotype", "EdgeStereotypeLine"}) {
    table.compartTypes.push_back({kind, "Stereotype name", kNameField});
    table.compartTypes.push_back({kind, "Base type", kBaseField});
    table.compartTypes.push_back({kind, "Example text", {}});
    table.compartTypes.push_back({kind, "Tags", kTagsField});
  }
  table.compartTypes.push_back({"CompartmentStereotype", "Stereotype name", kNameField});
  table.compartTypes.push_back({"CompartmentStereotype", "Base element type", kBaseField});
  table.compartTypes.push_back({"CompartmentStereotype", "Base compartment type", {}});
  table.compartTypes.push_back({"CompartmentStereotype", "Example text", {}});
  table.compartTypes.push_back({"CompartmentStereotype", "Tags", kTagsField});
  table.compartTypes.push_back({"class", "Name", {{"nameForStereotypeBase", "ClassName"}}});
  table.compartTypes.push_back({"class", "Stereotype", {{"isStereotype", "true"}}});
  // The flag is written "1" here and "true" on the other stereotype types, so the tool data holds
  // both spellings.
  table.compartTypes.push_back({"actor", "ActorStereotype", {{"isStereotype", "1"}}});
  table.compartTypes.push_back({"actor", "Title", {{"nameForStereotypeBase", "ClassName"}}});
  table.compartTypes.push_back({"note", "Text", {}});
  table.compartTypes.push_back({"flow", "FlowStereotype", {{"isStereotype", "true"}}});
  // stereotypeElement takes the first style of its type, so each type passed to it needs a row
  // here. "note" has none.
  for (const char* typeId : {"NodeStereotype", "EdgeStereotypeLine", "CompartmentStereotype", "class", "actor", "flow"})
    table.styles.push_back({typeId, std::string(typeId) + " style"});
}

void StereotypeToolTest::SetUp() {
  ElementToolTest::SetUp();
  // These lookups depend on the base SetUp having created the types; fieldType would give 0 for an
  // id that does not match addTypes.
  classStereotypes = fieldType("class", "Stereotype");
  actorStereotypes = fieldType("actor", "ActorStereotype");
  flowStereotypes = fieldType("flow", "FlowStereotype");
  // Made by hand because it sits below the compartment type "Name", while the table rows name an
  // element type as owner. fieldType does not find it, since it is not linked to "class" directly.
  nameStereotypes = createObject("CompartType");
  setAttr(nameStereotypes, "id", "NameStereotype");
  setAttr(nameStereotypes, "isStereotype", "true");
  link("CompartType", "subCompartType", fieldType("class", "Name"), nameStereotypes);
  // The styles get the ids "Name style" and "Example text style". The "Example text" fields of the
  // other two stereotype types get no style here.
  for (const auto& [typeId, fieldId] : std::vector<std::pair<const char*, const char*>>{
           {"class", "Name"}, {"CompartmentStereotype", "Example text"}}) {
    link("CompartType", "compartStyle", fieldType(typeId, fieldId), newStyle("CompartStyle", std::string(fieldId) + " style"));
  }
}

// The search stays within one element type because ids such as "Tags" and "Stereotype name" occur
// under several, so a lookup by id alone would be ambiguous. The result is 0 when nothing matches.
int32_t StereotypeToolTest::fieldType(const std::string& elemTypeId, const std::string& id) const {
  for (int32_t compartType : partnersOf(type(elemTypeId), "compartType"))
    if (attrOf(compartType, "id") == id) return compartType;
  return 0;
}

int32_t StereotypeToolTest::stereotypeElement(const std::string& elemTypeId,
                                              const std::map<std::string, std::string>& values) {
  // A line needs two ends, so nodeOf("class") supplies both of them.
  const int32_t element = elemTypeId == "EdgeStereotypeLine" ? edgeOf(elemTypeId, nodeOf("class"), nodeOf("class"))
                                                             : nodeOf(elemTypeId);
  link("Element", "elemStyle", element, partnersOf(type(elemTypeId), "elemStyle").front());
  // Walking the type's fields rather than the map keeps the type's order: for "Base type" and
  // "Stereotype name" the map would put "Base type" first, but the name field is created first.
  // Fields without a value are skipped, and a key that matches no field is silently ignored.
  for (int32_t compartType : partnersOf(type(elemTypeId), "compartType")) {
    const auto value = values.find(attrOf(compartType, "id"));
    if (value == values.end()) continue;
    const int32_t field = createObject("Compartment");
    link("Element", "compartment", element, field);
    link("Compartment", "compartType", field, compartType);
    setAttr(field, "value", value->second);
    // "value" and "input" are stored alike, so the field looks as if the text had been typed
    // without a prefix or suffix.
    setAttr(field, "input", value->second);
  }
  return element;
}

// Compares the id of the field's type and gives the first match, or 0 when the element was created
// without that field.
int32_t StereotypeToolTest::fieldOf(int32_t element, const std::string& id) {
  for (int32_t field : partnersOf(element, "compartment"))
    if (attrOf(partnerOf(field, "compartType"), "id") == id) return field;
  return 0;
}

void StereotypeToolTest::enter(int32_t field, const std::string& value) {
  procedure<void (*)(T7_Var_2, std::string)>("set_compartment_value")(cursorOn("Compartment", field), value);
}

std::vector<int32_t> StereotypeToolTest::stereotypesOf(int32_t stereotypeCompartType) {
  return partnersOf(stereotypeCompartType, "choiceItem");
}

// One text is returned per object, empty values included, so positions match those in the list
// passed in.
std::vector<std::string> StereotypeToolTest::valuesOf(const std::vector<int32_t>& objects,
                                                      const std::string& attribute) {
  std::vector<std::string> values;
  for (int32_t object : objects) values.push_back(attrOf(object, attribute));
  return values;
}

// The item has just a value and its link; "baseElemType", tags and styles are left to the caller.
int32_t StereotypeToolTest::newChoiceItem(int32_t stereotypeCompartType, const std::string& value) {
  const int32_t item = createObject("ChoiceItem");
  setAttr(item, "value", value);
  link("CompartType", "choiceItem", stereotypeCompartType, item);
  return item;
}

// The style is linked to nothing, so the caller decides which types or choice items share it.
int32_t StereotypeToolTest::newStyle(const std::string& styleClass, const std::string& id) {
  const int32_t style = createObject(styleClass);
  setAttr(style, "id", id);
  return style;
}

}  // namespace main_testing
