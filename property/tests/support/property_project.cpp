/*
 * Builds the dialog's metamodel in the connected project and fills it with property diagrams for
 * tests. buildPropertyMetamodel has to run first, because the helpers find classes, roles and
 * attributes by name. Object helpers wrap the repository calls, and DiagramBuilder stacks them
 * into rows: a label row is the base, and the other kinds add parts to it. Ids are repository ids,
 * with 0 standing for a part that was not created.
 */
#include "support/property_project.h"

#include <map>
#include <string>

#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace property::testing {
namespace {

constexpr uint8_t kText = 0;
constexpr uint8_t kZeroOrOne = 1;
constexpr uint8_t kZeroOrMore = 2;

// Creates classes, attributes and roles while making one chosen name impossible to find. A renamed
// class or role gets the suffix Elsewhere; a renamed attribute is left off its class instead. With
// "Row.menu", the role is created as menuElsewhere and a lookup of menu on Row fails.
class MetamodelBuilder {
 public:
  explicit MetamodelBuilder(std::u16string_view renamed) : renamed_(renamed) {}

  // The name is passed as both class and member, which is how isRenamed recognises a class. A
  // lookup result of 0 means the class doesn't exist yet.
  int32_t cls(std::u16string_view name) {
    const int32_t existing = GetObjectTypeIdByName(spelled(name, name).c_str());
    return existing != 0 ? existing : CreateObjectType(0, spelled(name, name).c_str(), u"");
  }

  // Attributes of the same name share one property type: InputField's value creates it, and
  // MenuItem's value finds the stored id and just attaches it. Leaving out InputField.value
  // therefore doesn't touch MenuItem.value.
  void attribute(int32_t classId, std::u16string_view className, std::u16string_view name) {
    if (isRenamed(className, name)) return;
    // A reference into the map: a new entry starts at 0, and the id assigned below is remembered
    // for the next class.
    int32_t& attributeId = attributes_[std::u16string(name)];
    if (attributeId == 0) attributeId = CreatePropertyType1(std::u16string(name).c_str(), u"", kText, kZeroOrOne, u"");
    AddPropertyType(classId, attributeId);
  }

  // A role and its inverse; the role leads to `many` partners or one.
  void roles(int32_t from, std::u16string_view fromName, std::u16string_view role, bool many, int32_t to,
             std::u16string_view toName, std::u16string_view inverse, bool inverseMany) {
    // The cardinality beside a class tells how many of its objects one partner may have, so
    // inverseMany stands by `from` and many by `to`. For PropertyDiagram.row, the diagram end is
    // zero or one and the row end zero or more.
    CreateLinkType(spelled(fromName, role).c_str(), u"", spelled(toName, inverse).c_str(), from,
                   inverseMany ? kZeroOrMore : kZeroOrOne, 0, 0, to, many ? kZeroOrMore : kZeroOrOne, 0, 0);
  }

 private:
  // Builds "Class" when both names are equal, otherwise "Class.member". The comparison is
  // case-sensitive, which keeps the class Row apart from a role called row; a member spelled
  // exactly like its class would be taken for the class.
  bool isRenamed(std::u16string_view className, std::u16string_view member) const {
    const std::u16string key = className == member ? std::u16string(className)
                                                   : std::u16string(className) + u"." + std::u16string(member);
    return key == renamed_;
  }
  std::u16string spelled(std::u16string_view className, std::u16string_view member) const {
    return std::u16string(member) + (isRenamed(className, member) ? u"Elsewhere" : u"");
  }

  std::u16string renamed_;
  std::map<std::u16string, int32_t> attributes_;  // one property type per name, shared
};

// Ids are looked up afresh on each call, so none goes stale when another project is connected. The
// view is copied into a string because the repository needs a terminated one.
int32_t classOf(std::u16string_view className) { return GetObjectTypeIdByName(std::u16string(className).c_str()); }

int32_t roleOf(std::u16string_view className, std::u16string_view role) {
  return GetLinkTypeIdByName(classOf(className), std::u16string(role).c_str());
}

int32_t attributeOf(std::u16string_view className, std::u16string_view attribute) {
  return GetPropertyTypeIdByName(classOf(className), std::u16string(attribute).c_str());
}

// The link is made from the row's side, so rowRole must be a role of Row.
int32_t createPart(int32_t row, std::u16string_view className, std::u16string_view rowRole) {
  const int32_t part = createObjectOf(className);
  link(row, u"Row", rowRole, part);
  return part;
}

}  // namespace

// Classes come first, since attributes and roles need their ids. A role is defined together with
// its inverse, so each association appears once.
void buildPropertyMetamodel(std::u16string_view renamed) {
  MetamodelBuilder m(renamed);
  const int32_t cancel = m.cls(u"CancelPropertyEvent");
  const int32_t checkBox = m.cls(u"CheckBox");
  const int32_t input = m.cls(u"InputField");
  const int32_t menu = m.cls(u"Menu");
  const int32_t item = m.cls(u"MenuItem");
  const int32_t name = m.cls(u"NameField");
  const int32_t ok = m.cls(u"OkPropertyEvent");
  const int32_t command = m.cls(u"PropertyDgrCmd");
  const int32_t diagram = m.cls(u"PropertyDiagram");
  const int32_t row = m.cls(u"Row");

  m.attribute(checkBox, u"CheckBox", u"checked");
  m.attribute(input, u"InputField", u"value");
  m.attribute(item, u"MenuItem", u"value");
  m.attribute(name, u"NameField", u"name");
  m.attribute(diagram, u"PropertyDiagram", u"caption");
  m.attribute(row, u"Row", u"single");

  // A diagram may have several events and commands, but each of those leads to at most one
  // diagram.
  m.roles(cancel, u"CancelPropertyEvent", u"propertyDiagram", false, diagram, u"PropertyDiagram",
          u"cancelPropertyEvent", true);
  m.roles(ok, u"OkPropertyEvent", u"propertyDiagram", false, diagram, u"PropertyDiagram", u"okPropertyEvent", true);
  m.roles(command, u"PropertyDgrCmd", u"propertyDiagram", false, diagram, u"PropertyDiagram", u"propertyDgrCmd",
          true);
  m.roles(diagram, u"PropertyDiagram", u"row", true, row, u"Row", u"propertyDiagram", false);
  // A row may hold several parts of a kind, while a part belongs to at most one row.
  m.roles(row, u"Row", u"checkBox", true, checkBox, u"CheckBox", u"row", false);
  m.roles(row, u"Row", u"inputField", true, input, u"InputField", u"row", false);
  m.roles(row, u"Row", u"menu", true, menu, u"Menu", u"row", false);
  m.roles(row, u"Row", u"nameField", true, name, u"NameField", u"row", false);
  m.roles(menu, u"Menu", u"menuItem", true, item, u"MenuItem", u"menu", false);
}

int32_t createObjectOf(std::u16string_view className) { return CreateObject(classOf(className)); }

// className is the class of `object`, not of the partner; the role is looked up there and so fixes
// the direction of the link.
void link(int32_t object, std::u16string_view className, std::u16string_view role, int32_t partner) {
  CreateLink(roleOf(className, role), object, partner);
}

int32_t partnerCount(int32_t object, std::u16string_view className, std::u16string_view role) {
  return GetLinkedObjectNum(object, roleOf(className, role));
}

void setText(int32_t object, std::u16string_view className, std::u16string_view attribute, std::u16string_view value) {
  AddProperty(object, attributeOf(className, attribute), std::u16string(value).c_str());
}

WideString textOf(int32_t object, std::u16string_view className, std::u16string_view attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, attributeOf(className, attribute));
  return value.text();
}

// Text set to empty counts as no value, the same as text never set.
bool hasValue(int32_t object, std::u16string_view className, std::u16string_view attribute) {
  return !textOf(object, className, attribute).empty();
}

int32_t instanceCount(std::u16string_view className) { return GetObjectNum(classOf(className)); }

// Delegates first, so diagram_ already exists when the caption is written to it.
DiagramBuilder::DiagramBuilder(std::u16string_view caption) : DiagramBuilder() {
  setText(diagram_, u"PropertyDiagram", u"caption", caption);
}

DiagramBuilder::DiagramBuilder() : diagram_(createObjectOf(u"PropertyDiagram")) {}

// Parts other than the row stay 0 until a caller adds them.
RowParts DiagramBuilder::row() {
  RowParts parts;
  parts.row = createObjectOf(u"Row");
  link(diagram_, u"PropertyDiagram", u"row", parts.row);
  return parts;
}

RowParts DiagramBuilder::labelRow(std::u16string_view name) {
  RowParts parts = row();
  parts.nameField = addNameField(parts.row, name);
  return parts;
}

// Single is "true" and there is an input field but no menu, the combination for which fieldKindOf
// answers Edit.
RowParts DiagramBuilder::editRow(std::u16string_view name, std::u16string_view value) {
  RowParts parts = labelRow(name);
  setSingle(parts.row, u"true");
  parts.inputField = addInputField(parts.row, value);
  return parts;
}

// Leaves single without a value instead of writing "false"; that is the one difference from an
// edit row.
RowParts DiagramBuilder::memoRow(std::u16string_view name, std::u16string_view value) {
  RowParts parts = labelRow(name);
  parts.inputField = addInputField(parts.row, value);
  return parts;
}

// An edit row plus a menu: input field, single and menu together make the Menu kind. The current
// value lives in the input field and need not be among the items.
RowParts DiagramBuilder::menuRow(std::u16string_view name, std::u16string_view value,
                                 const std::vector<WideString>& items) {
  RowParts parts = editRow(name, value);
  parts.menu = addMenu(parts.row, items);
  return parts;
}

RowParts DiagramBuilder::checkBoxRow(std::u16string_view name, bool checked) {
  RowParts parts = labelRow(name);
  parts.checkBox = addCheckBox(parts.row, checked);
  return parts;
}

int32_t DiagramBuilder::addNameField(int32_t row, std::u16string_view name) {
  const int32_t field = createPart(row, u"NameField", u"nameField");
  setText(field, u"NameField", u"name", name);
  return field;
}

int32_t DiagramBuilder::addInputField(int32_t row, std::u16string_view value) {
  const int32_t field = createPart(row, u"InputField", u"inputField");
  setText(field, u"InputField", u"value", value);
  return field;
}

// Attributes are created as text, so the state is stored as the word true or false.
int32_t DiagramBuilder::addCheckBox(int32_t row, bool checked) {
  const int32_t box = createPart(row, u"CheckBox", u"checkBox");
  setText(box, u"CheckBox", u"checked", checked ? u"true" : u"false");
  return box;
}

// An empty list still creates and links a menu, which then has no items.
int32_t DiagramBuilder::addMenu(int32_t row, const std::vector<WideString>& items) {
  const int32_t menu = createPart(row, u"Menu", u"menu");
  for (const WideString& text : items) {
    const int32_t item = createObjectOf(u"MenuItem");
    setText(item, u"MenuItem", u"value", text);
    link(menu, u"Menu", u"menuItem", item);
  }
  return menu;
}

void DiagramBuilder::setSingle(int32_t row, std::u16string_view single) { setText(row, u"Row", u"single", single); }

// With 0 the command exists but leads to no diagram.
int32_t createPropertyCommand(int32_t diagram) {
  const int32_t command = createObjectOf(u"PropertyDgrCmd");
  if (diagram != 0) link(command, u"PropertyDgrCmd", u"propertyDiagram", diagram);
  return command;
}

}  // namespace property::testing
