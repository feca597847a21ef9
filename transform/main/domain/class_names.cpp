/*
 * Keeps three things in step while a class box is edited in the diagram: the box's compartments,
 * the ClassDgrM objects linked to it and the metamodel's classes and attributes. A default name is
 * only proposed into the compartment's input; the metamodel class is added when the name is
 * updated. The attribute lines are then compared with the linked ClassDgrM_Class, so nothing
 * happens to them until the box has that link.
 */
#include "domain/class_names.h"

#include "domain/domain_support.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/domain_mappings.h"
#include "t7/message_natives.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The node parent is asked first and the container only when there is none. A box with neither, or
// whose parent has no namespace, gets an empty prefix; a namespace "lib" gives "lib#".
std::string namePrefixOf(const T7_Var_2& box) {
  T7_Var_2 parent(nm(cls::Node));
  parent.assign(T7_Func_get_node_parent(T7_Var_2(box)));
  // The editor places a box drawn inside another as its component.
  if (parent.isNull()) parent.assign(T7_Func_get_node_container(T7_Var_2(box)));
  if (parent.isNull()) return {};
  const std::string nameSpace = T7_Func_get_Element_Compartment_InputValue(T7_Var_2(parent), "domain_namespace");
  return nameSpace.empty() ? std::string() : nameSpace + "#";
}

struct AttributeLine {
  std::string name;
  std::string typeName;
};

// The type ends at a second colon, and what follows is dropped: "age:Integer:x" has colons at 3
// and 11, so 7 characters, "Integer", are taken. A line without a colon is all name, with an empty
// type.
AttributeLine attributeLineOf(const std::string& line) {
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return {line, {}};
  const size_t end = line.find(':', colon + 1);
  return {line.substr(0, colon), line.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1)};
}

void newAttributeObject(T7_Var_2& metaClass, const std::string& className, const AttributeLine& line) {
  T7_Var_2 attribute(nm(cls::ClassDgrM_Attr));
  attribute.addObj(nm(cls::ClassDgrM_Attr));
  attribute.setAttrString(nm(attr::ClassDgrM_Attr_name), line.name);
  attribute.setAttrString(nm(attr::ClassDgrM_Attr_type), line.typeName);
  metaClass.addLink(attribute, nm(role::ClassDgrM_Class_attr));
  t7::MM_addAttrByTypeName(className, line.name, line.typeName);
}

// Attributes are global by name, so the old one has to be detached and deleted before the name can
// be added with another type. The ClassDgrM_Attr object is kept and only its type changes.
void retypeAttribute(T7_Var_2& attribute, const std::string& className, const AttributeLine& line) {
  attribute.setAttrString(nm(attr::ClassDgrM_Attr_type), line.typeName);
  t7::MM_detachAttr(line.name, className);
  t7::MM_deleteGlobalAttr(line.name);
  t7::MM_addAttrByTypeName(className, line.name, line.typeName);
}

}  // namespace

extern "C" {

void T7_Func_unique_default_class_name(T7_Var_2& compartment) {
  T7_Var_2 box(nm(cls::Element));
  box.assign(T7_Func_get_compartment_element(T7_Var_2(compartment)));
  const std::string prefix = namePrefixOf(box);
  std::string candidate = prefix + "Class";
  // The first free name wins: with "Class" and "Class1" taken, the result is "Class2".
  for (int counter = 1; t7::MM_existsClass(candidate); ++counter) candidate = prefix + "Class" + std::to_string(counter);
  compartment.setAttrString(nm(attr::Compartment_input), candidate);
}

bool T7_Func_validate_class_name(T7_Var_2& compartment) {
  if (!t7::MM_existsClass(compartment.getAttrString(nm(attr::Compartment_input)))) return true;
  T7_Func_showMsg("Class with this name already exists!\nPlease select another name.");
  return false;
}

void T7_Func_diagramType_update_class_name(T7_Var_2& compartment) {
  T7_Func_mapping_compartment_to_class_attribute_create_domain_part(T7_Var_2(compartment), nm(cls::ClassDgrM_Class),
                                                                    nm(role::Node_classMMElement),
                                                                    nm(attr::ClassDgrM_Class_name));
  t7::MM_addClass(compartment.getAttrString(nm(attr::Compartment_input)));
}

// Lines only add or retype attributes: one whose line has gone stays in the class, and a renamed
// line counts as a new attribute.
void T7_Func_diagramType_create_class_attributes(T7_Var_2& compartment) {
  T7_Var_2 box(nm(cls::Node));
  T7_Var_2 metaClass(nm(cls::ClassDgrM_Class));
  box.assign(T7_Func_get_compartment_element(T7_Var_2(compartment)));
  if (!metaClass.setFirstByRelation(box, nm(role::Node_classMMElement))) return;
  const std::string className = compartmentText(box, "Name");
  for (const std::string& text : textLines(compartmentText(box, "Attributes"))) {
    const AttributeLine line = attributeLineOf(text);
    if (refusedAttribute(line.name, line.typeName)) continue;
    T7_Var_2 attribute(nm(cls::ClassDgrM_Attr));
    attribute.assign(T7_Func_get_metaClass_attribute_by_name(T7_Var_2(metaClass), line.name));
    // The type is compared with the one stored in the ClassDgrM_Attr object, so an unchanged line
    // leaves the metamodel alone. An attribute that belongs to the tool keeps its type.
    if (attribute.isNull()) {
      newAttributeObject(metaClass, className, line);
    } else if (attribute.getAttrString(nm(attr::ClassDgrM_Attr_type)) != line.typeName &&
               !keptToolAttribute(line.name)) {
      retypeAttribute(attribute, className, line);
    }
  }
}

// Compares names exactly and returns the first match; the caller reads a null result as an
// attribute still to be made.
T7_Var_2 T7_Func_get_metaClass_attribute_by_name(T7_Var_2 metaClass, std::string name) {
  T7_Var_2 attribute(nm(cls::ClassDgrM_Attr));
  if (!attribute.setFirstByRelation(metaClass, nm(role::ClassDgrM_Class_attr))) return attribute;
  do {
    if (attribute.getAttrString(nm(attr::ClassDgrM_Attr_name)) == name) return attribute;
  } while (attribute.next());
  return attribute;
}

void T7_Func_diagramType_create_class(T7_Var_2&) {}

}  // extern "C"
