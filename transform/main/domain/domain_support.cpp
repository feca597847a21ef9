/*
 * Small lookups and checks without state of their own: compartment inputs and the form are looked
 * up in the repository at each call. The refused and kept functions show their message themselves
 * and return true when the change must not go on, so a caller only has to stop. whyToolClassIsKept
 * hands back the text alone, for a caller that passes the reason on.
 */
#include "domain/domain_support.h"

#include <algorithm>

#include "entry/tool_names.h"
#include "repository/oxu_rep.h"
#include "t7/message_natives.h"
#include "t7/repository_user.h"
#include "tool_metamodel/query.h"
#include "tool_metamodel/tool_metamodel.h"
#include "tooldef/compartment_lookup.h"

using t7::T7_Var_2;

namespace t7main {

std::string compartmentText(const T7_Var_2& element, const std::string& compartTypeId) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), compartTypeId));
  return compartment.isNull() ? std::string() : compartment.getAttrString(nm(attr::Compartment_input));
}

bool setCompartmentText(const T7_Var_2& element, const std::string& compartTypeId, const std::string& text) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), compartTypeId));
  if (compartment.isNull()) return false;
  compartment.setAttrString(nm(attr::Compartment_input), text);
  return true;
}

T7_Var_2 openForm() {
  T7_Var_2 form(nm(cls::D_Form));
  form.setFirstToRoot(nm(cls::D_Form));
  return form;
}

bool isAttributeTypeName(const std::string& typeName) {
  return typeName == "String" || typeName == "Integer" || typeName == "Real" || typeName == "Boolean";
}

bool isPlainName(const std::string& name) {
  return !name.empty() && name.find('#') == std::string::npos && name.find("::") == std::string::npos;
}

// The name is tested first and returns at once, so a bad name with a bad type brings up one
// message, about the name.
bool refusedAttribute(const std::string& name, const std::string& typeName) {
  if (!isPlainName(name)) {
    T7_Func_showMsg("Attribute name \"" + name + "\" may not hold \"#\" or \"::\".");
    return true;
  }
  if (!isAttributeTypeName(typeName)) {
    T7_Func_showMsg("Attribute \"" + name + "\" needs the type String, Integer, Real or Boolean, not \"" + typeName +
                    "\".");
    return true;
  }
  return false;
}

namespace {

std::string keptForTheToolText(const std::string& name) {
  return "\"" + name + "\" belongs to the tool's own metamodel and stays as it is.";
}

bool keptForTheTool(bool isTools, const std::string& name) {
  if (isTools) T7_Func_showMsg(keptForTheToolText(name));
  return isTools;
}

}  // namespace

std::string whyToolClassIsKept(const std::string& className) {
  return toolmm::findClass(toolmm::toolMetamodel(), className) != nullptr ? keptForTheToolText(className)
                                                                          : std::string();
}

bool keptToolClass(const std::string& className) {
  const std::string kept = whyToolClassIsKept(className);
  if (!kept.empty()) T7_Func_showMsg(kept);
  return !kept.empty();
}

bool keptToolRole(const std::string& className, const std::string& role) {
  return keptForTheTool(toolmm::findRole(toolmm::toolMetamodel(), className, role).has_value(), role);
}

// Compares the name alone, without a class, so a name that the tool's metamodel uses for an
// attribute is refused whichever class the caller is editing.
bool keptToolAttribute(const std::string& attrName) {
  const auto& attributes = toolmm::toolMetamodel().attributes;
  const bool isTools = std::any_of(attributes.begin(), attributes.end(),
                                   [&attrName](const toolmm::AttributeEntry& entry) { return entry.name == attrName; });
  return keptForTheTool(isTools, attrName);
}

// The comparison is exact: "1" gives 3, but "1" with a blank before it gives 2, as does an empty
// text.
int32_t cardinalityCode(const std::string& text) {
  if (text == "0..1") return 1;
  if (text == "1") return 3;
  if (text == "1..*") return 4;
  return 2;
}

// Id 0 stands for no class, so an unknown class name and a class without a superclass both give an
// empty text.
std::string superClassOf(const std::string& className) {
  const int32_t classID = t7::RepositoryUser::getClassID(className);
  const int32_t superID = classID != 0 ? GetExtendsId(classID) : 0;
  return superID != 0 ? t7::RepositoryUser::getTypeName(superID) : std::string();
}

std::vector<std::string> textLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // Steps over the LF of a CR LF pair; the length test comes first because a CR may be the last
    // character. For "a", CR LF, LF, "b" the pair ends "a", the second LF ends an empty line that
    // is dropped, and "b" is added after the loop.
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    if (!line.empty()) lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace t7main
