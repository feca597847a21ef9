#include "stereotypes/tag_types.h"

#include <vector>

#include "elements/compartment_values.h"
#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "stereotypes/stereotype_bases.h"

using namespace t7main;
using namespace t7main::stereotypes;
using t7::T7_Var_2;

namespace {

// The tag names of a "Tags" text: one per line, cut at line feeds. A carriage return before a
// line feed or at the end belongs to the line end, so that a text written back with CR LF line
// ends reads as typed; a final line feed ends the last name rather than starting an empty one.
std::vector<std::string> tagNames(const std::string& text) {
  std::vector<std::string> names;
  if (text.empty()) return names;
  for (std::string::size_type start = 0;;) {
    const std::string::size_type lineFeed = text.find('\n', start);
    std::string name = text.substr(start, lineFeed == std::string::npos ? std::string::npos : lineFeed - start);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    names.push_back(std::move(name));
    if (lineFeed == std::string::npos || lineFeed + 1 == text.size()) return names;
    start = lineFeed + 1;
  }
}

T7_Var_2 newTagType(const std::string& name) {
  T7_Var_2 tagType(nm(cls::CompartType));
  addObjTraced(tagType, nm(cls::CompartType));
  if (tagType.isNull()) return tagType;
  tagType.setAttrString(nm(attr::CompartType_id), name);
  tagType.setAttrString(nm(attr::CompartType_caption), name);
  tagType.setAttrString(nm(attr::CompartType_adornmentPrefix), name + "=");
  return tagType;
}

// The stereotype's tag types, held apart from its links.
std::vector<T7_Var_2> tagTypesOf(const T7_Var_2& stereotype) {
  std::vector<T7_Var_2> tagTypes;
  T7_Var_2 tagType(nm(cls::CompartType));
  if (!tagType.setFirstByRelation(stereotype, nm(role::ChoiceItem_tag))) return tagTypes;
  do {
    tagTypes.emplace_back(nm(cls::CompartType));
    tagTypes.back().assign(tagType);
  } while (tagType.next());
  return tagTypes;
}

// The first tag type of that name not taken yet; repeated names are paired by occurrence.
T7_Var_2* takeTagType(std::vector<T7_Var_2>& tagTypes, std::vector<bool>& taken, const std::string& name) {
  for (size_t index = 0; index < tagTypes.size(); ++index) {
    if (taken[index] || tagTypes[index].getAttrString(nm(attr::CompartType_id)) != name) continue;
    taken[index] = true;
    return &tagTypes[index];
  }
  return nullptr;
}

// Keeps the tag type of every name still listed, makes the missing ones, deletes those no
// longer listed, and links them all in line order.
void matchTagTypes(T7_Var_2& stereotype, const std::string& tags) {
  std::vector<T7_Var_2> current = tagTypesOf(stereotype);
  std::vector<bool> taken(current.size(), false);
  std::vector<T7_Var_2> listed;
  for (const std::string& name : tagNames(tags)) {
    const T7_Var_2* kept = takeTagType(current, taken, name);
    listed.push_back(kept != nullptr ? T7_Var_2(*kept) : newTagType(name));
  }
  for (size_t index = 0; index < current.size(); ++index) {
    if (!taken[index]) current[index].deleteObj();
  }
  for (T7_Var_2& tagType : listed) {
    if (tagType.isNull()) continue;
    if (stereotype.isLinked(tagType, nm(role::ChoiceItem_tag))) stereotype.deleteLink(tagType, nm(role::ChoiceItem_tag));
    addLinkTraced(stereotype, tagType, nm(role::ChoiceItem_tag));
  }
}

// The stereotype of the element's name offered by the base type, with its tags matched.
void updateStereotypeTags(const T7_Var_2& baseType, const std::string& name, const std::string& tags) {
  T7_Var_2 stereotype = T7_Func_getChoiceItemByName(T7_Func_getStereotypeCompartment(T7_Var_2(baseType)), name);
  if (!stereotype.isNull()) matchTagTypes(stereotype, tags);
}

}  // namespace

extern "C" {

void T7_Func_updateTags(T7_Var_2& compartment) {
  auto trace = TracedProcedure::procedure("updateTags", {{"compartment", compartment}});
  bool typed = false;
  const std::string elemTypeId = elemTypeIdOf(elementOf(compartment), typed);
  if (!typed) return;
  if (elemTypeId == kCompartmentStereotype) {
    T7_Func_updateCompTags(compartment);
    return;
  }
  const std::string name = T7_Func_getFieldValue(T7_Var_2(compartment), "Stereotype name");
  const std::string tags = T7_Func_getFieldValue(T7_Var_2(compartment), "Tags");
  forEachBaseElemType(T7_Func_getFieldValue(T7_Var_2(compartment), "Base type"),
                      [&](T7_Var_2& elemType) { updateStereotypeTags(elemType, name, tags); });
}

void T7_Func_updateCompTags(T7_Var_2& compartment) {
  auto trace = TracedProcedure::procedure("updateCompTags", {{"compartment", compartment}});
  const std::string baseElemName = T7_Func_getFieldValue(T7_Var_2(compartment), "Base element type");
  const std::string baseCompartName = T7_Func_getFieldValue(T7_Var_2(compartment), "Base compartment type");
  const std::string name = T7_Func_getFieldValue(T7_Var_2(compartment), "Stereotype name");
  const std::string tags = T7_Func_getFieldValue(T7_Var_2(compartment), "Tags");
  forEachBaseCompartType(baseElemName, baseCompartName,
                         [&](T7_Var_2& compartType) { updateStereotypeTags(compartType, name, tags); });
}

// One pass over the tag types as they were: a deletion the repository refuses is not tried
// again.
void T7_Func_deleteTags(T7_Var_2 stereotype) {
  auto trace = TracedProcedure::procedure("deleteTags", {{"stereotype", stereotype}});
  trace.step(1, "delete every tag type");
  for (T7_Var_2& tagType : tagTypesOf(stereotype)) tagType.deleteObj();
}

void T7_Func_addTags(T7_Var_2 stereotype, std::string tags) {
  auto trace = TracedProcedure::procedure("addTags", {{"stereotype", stereotype}, {"tags", tags}});
  if (tags.empty()) trace.step(1, "no tags");
  for (const std::string& name : tagNames(tags)) {
    trace.step(3, "a tag type for the line \"" + name + "\"");
    T7_Var_2 tagType = newTagType(name);
    if (!tagType.isNull()) addLinkTraced(stereotype, tagType, nm(role::ChoiceItem_tag));
  }
}

void T7_Func_clearTags(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("clearTags", {{"compartment", compartment}});
  trace.step(1, "find the element");
  const T7_Var_2 element = elementOf(compartment);
  std::vector<T7_Var_2> tagsFields;
  T7_Var_2 field(nm(cls::Compartment));
  trace.step(2, "empty each of its \"Tags\" compartments");
  if (!field.setFirstByRelation(element, nm(role::Element_compartment))) return;
  do {
    T7_Var_2 compartType(nm(cls::CompartType));
    if (!compartType.setFirstByRelation(field, nm(role::Compartment_compartType))) continue;
    if (compartType.getAttrString(nm(attr::CompartType_id)) != "Tags") continue;
    tagsFields.emplace_back(nm(cls::Compartment));
    tagsFields.back().assign(field);
  } while (field.next());
  // Held apart from the walk: emptying a field runs the procedures its type names.
  for (T7_Var_2& tagsField : tagsFields) {
    if (!tagsField.isNull()) T7_Func_set_compartment_value(T7_Var_2(tagsField), "");
  }
}

}  // extern "C"
