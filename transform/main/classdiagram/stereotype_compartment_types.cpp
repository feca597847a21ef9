/*
 * Leads from an element that defines a stereotype to the compartment types holding such
 * stereotypes in the base it names. The base text is read from the element's fields, trimmed to a
 * base name and matched to an element type, from which the compartment types are reached. The
 * exported functions do this for the active element and turn a missing field into a null or empty
 * result.
 */
#include "classdiagram/stereotype_compartment_types.h"

#include "classdiagram/adornment_cut.h"
#include "classdiagram/property_tabs.h"
#include "classdiagram/stereotype_base_lookups.h"
#include "classdiagram/stereotype_fields.h"
#include "classdiagram/tagged_values.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "tooldef/import.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kLineEnd = "\r\n";

// The tags of the stereotypes of an association's two ends.
std::string associationTags(const T7_Var_2& elemType, const std::string& name, const std::string& delimiter) {
  std::string tags;
  // The procedure name passed is the one shown to the user if a type lacks its tab; tags gathered
  // before that point are still returned.
  forEachRoleStereotypeType(elemType, "get_compart_stereotype_compartType",
                            [&](const T7_Var_2& compartType) { tags += tagListOf(compartType, name, delimiter); });
  return tags;
}

}  // namespace

namespace t7main {

bool findElementStereotypeCompartType(const T7_Var_2& element, T7_Var_2& compartType) {
  std::string base;
  if (!readInput(stereotypeField(element, "Base type"), base)) return false;
  // The text is trimmed at both ends: four characters, then Class, then one more character give
  // Class.
  const T7_Var_2 elemType = T7_Func_get_elemType_nameForStereotype(T7_Func_get_id(base, 4, 2));
  compartType.assign(T7_Func_get_compartType_by_id(T7_Var_2(elemType), "Stereotype"));
  // True says that "Base type" could be read; compartType may still be null when no type matches
  // the base name.
  return true;
}

bool readCompartStereotypeTags(const T7_Var_2& element, const std::string& delimiter, std::string& tags) {
  std::string base;
  std::string name;
  if (!readInput(baseSubField(element, "Base element type"), base) || !readStereotypeName(element, name)) {
    return false;
  }
  const std::string baseName = T7_Func_get_id(base, 4, 1);
  const T7_Var_2 elemType = T7_Func_get_elemType_nameForStereotype(baseName);
  // Cleared after both fields were read, so on false the caller's text is unchanged. A base other
  // than the two below gives true with no tags.
  tags.clear();
  if (baseName == "Class") {
    const T7_Var_2 attributes = T7_Func_get_compartType_by_id(T7_Var_2(elemType), "Attributes");
    tags = tagListOf(T7_Func_get_subCompartType(T7_Var_2(attributes), "Stereotype"), name, delimiter);
  } else if (baseName == "Association") {
    tags = associationTags(elemType, name, delimiter);
  }
  return true;
}

}  // namespace t7main

extern "C" {

T7_Var_2 T7_Func_get_element_stereotype_compartType() {
  auto trace = TracedProcedure::function("get_element_stereotype_compartType");
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the active element");
  const T7_Var_2 element = T7_Func_get_active_element();
  trace.step(2, "read its \"Base type\" and find the base element type");
  // The returned flag can be ignored, because on failure compartType keeps the null it started
  // with.
  findElementStereotypeCompartType(element, compartType);
  trace.step(5, "return the base's compartment type \"Stereotype\"");
  return compartType;
}

std::string T7_Func_get_compart_stereotype_compartType() {
  auto trace = TracedProcedure::function("get_compart_stereotype_compartType");
  std::string tags;
  trace.step(1, "start with no tags");
  trace.step(2, "take the active element");
  const T7_Var_2 element = T7_Func_get_active_element();
  trace.step(3, "read its base element type and gather the tags of the base's stereotypes");
  readCompartStereotypeTags(element, kLineEnd, tags);
  return tags;
}

}  // extern "C"
