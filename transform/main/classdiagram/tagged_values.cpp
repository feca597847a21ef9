/*
 * Gathers the tag names of a stereotype and either writes them into the "Tags" field of the
 * element that defines it or returns them to the caller. For the field, control climbs from the
 * compartment to its element, and readDefinedTags chooses a lookup by the element's kind. Element
 * stereotypes and the form function share tagListOf, which finds the matching choice items and
 * lets appendTagsOf add their tags. A false result on the way means that nothing is written.
 */
#include "classdiagram/tagged_values.h"

#include "classdiagram/adornment_cut.h"
#include "classdiagram/compartment_climbing.h"
#include "classdiagram/stereotype_compartment_types.h"
#include "classdiagram/stereotype_fields.h"
#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "stereotypes/stereotype_bases.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kLineEnd = "\r\n";

// Adds to the text already in tags instead of replacing it, which lets tagListOf collect from
// several choice items. Tags with the ids A and B and the delimiter ";" add "A;B;". A stereotype
// without tags adds nothing.
void appendTagsOf(const T7_Var_2& stereotype, const std::string& delimiter, std::string& tags) {
  T7_Var_2 tag(nm(cls::CompartType));
  if (!tag.setFirstByRelation(stereotype, nm(role::ChoiceItem_tag))) return;
  do {
    tags += tag.getAttrString(nm(attr::CompartType_id)) + delimiter;
  } while (tag.next());
}

// The tag list of the stereotype the element defines, by the element's kind; false for an
// element of no stereotype kind, or one lacking a field that names the stereotype.
bool readDefinedTags(TracedProcedure& trace, const T7_Var_2& element, std::string& tags) {
  bool typed = false;
  trace.step(2, "take its element type");
  const std::string kind = stereotypes::elemTypeIdOf(element, typed);
  trace.step(3, "its kind \"" + kind + "\"");
  if (stereotypes::isElementStereotypeKind(kind)) {
    trace.step(4, "the tags of the stereotype in its base's stereotype compartment type");
    T7_Var_2 stereotypeTypes(nm(cls::CompartType));
    std::string name;
    // The name is read only once the base's compartment type is found. If either is missing, the
    // result is false without a message, unlike the unknown kind below. An empty name is no
    // failure: tagListOf then gives an empty list and the result is true.
    if (!findElementStereotypeCompartType(element, stereotypeTypes) || !readStereotypeName(element, name)) {
      return false;
    }
    tags = tagListOf(stereotypeTypes, name, kLineEnd);
    return true;
  }
  if (kind == stereotypes::kCompartmentStereotype) {
    trace.step(5, "the tags of the stereotype in its base's stereotype compartment types");
    return readCompartStereotypeTags(element, kLineEnd, tags);
  }
  trace.step(6, "no stereotype: tell the user");
  T7_Func_showMsg("Error in get_tagged_values");
  return false;
}

}  // namespace

namespace t7main {

bool readStereotypeName(const T7_Var_2& element, std::string& name) {
  if (!readInput(stereotypeField(element, "Stereotype name"), name)) return false;
  // Empty input is kept as it is, because there are no enclosing characters to cut. Otherwise
  // "<<key>>" becomes "key", the form in which tagListOf compares it.
  if (!name.empty()) name = T7_Func_get_id(name, 2, 3);
  return true;
}

std::string tagListOf(const T7_Var_2& compartType, const std::string& name, const std::string& delimiter) {
  std::string tags;
  T7_Var_2 stereotype(nm(cls::ChoiceItem));
  // An empty name ends the search at once, so it cannot match a choice item whose value is empty
  // too.
  if (name.empty() || !stereotype.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) return tags;
  do {
    // The loop goes on after a match, so two choice items with the same value both contribute, and
    // a tag id they share appears twice.
    if (stereotype.getAttrString(nm(attr::ChoiceItem_value)) == name) appendTagsOf(stereotype, delimiter, tags);
  } while (stereotype.next());
  return tags;
}

}  // namespace t7main

extern "C" {

void T7_Func_get_tagged_values(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("get_tagged_values", {{"compartment", compartment}});
  trace.step(1, "take the compartment's element");
  const T7_Var_2 element = T7_Func_get_element_from_compartment(T7_Var_2(compartment));
  std::string tags;
  if (!readDefinedTags(trace, element, tags)) return;
  trace.step(7, "write the tags into its \"Tags\"");
  const T7_Var_2 tagsField = stereotypeField(element, "Tags");
  // An empty list is passed on as well, for instance when the name is empty or the stereotype has
  // no tags.
  if (!tagsField.isNull()) T7_Func_set_compartment_value(T7_Var_2(tagsField), tags);
}

// The compartment type comes from the caller and just the name from the active element, so no base
// is looked up here, unlike in get_tagged_values.
std::string T7_Func_get_tagged_form_compartType_values(T7_Var_2 compartType, std::string delimiter) {
  auto trace = TracedProcedure::function(
      "get_tagged_form_compartType_values", {{"compartType", compartType}, {"delimiter", delimiter}});
  std::string name;
  trace.step(1, "start with no tags");
  trace.step(2, "read the active element's stereotype name");
  if (!readStereotypeName(T7_Func_get_active_element(), name)) return {};
  if (name.empty()) {
    trace.step(3, "no name: no tags");
    return {};
  }
  trace.step(5, "the tags of each stereotype \"" + name + "\"");
  std::string tags = tagListOf(compartType, name, delimiter);
  trace.step(6, "return the tags");
  return tags;
}

}  // extern "C"
