#pragma once
// What the domain metamodel editing shares: the names that class boxes and lines carry in
// their compartments, the open dialog as the first form of the repository, and the checks that
// a typed name or type passes before it reaches the metamodel.
#include <cstdint>
#include <string>
#include <vector>

#include "t7/var.h"

namespace t7main {

// The input of the element's compartment of that type; empty when there is none.
std::string compartmentText(const t7::T7_Var_2& element, const std::string& compartTypeId);
// Writes the input of the element's compartment of that type; false when there is none.
bool setCompartmentText(const t7::T7_Var_2& element, const std::string& compartTypeId, const std::string& text);

// The first form of the repository: the dialog that is open.
t7::T7_Var_2 openForm();

// The four base types that a new attribute may have.
bool isAttributeTypeName(const std::string& typeName);
// Attribute and role names are plain names: not empty, no package path, no "#".
bool isPlainName(const std::string& name);
// Shows why the attribute is not made; false when it may be made.
bool refusedAttribute(const std::string& name, const std::string& typeName);

// The tool's own metamodel lives in the same repository as the domain metamodel: its classes,
// their roles and its attributes are never taken away or changed here. Each shows why.
bool keptToolClass(const std::string& className);
// The text keptToolClass shows, without showing it; empty for a class of the domain.
std::string whyToolClassIsKept(const std::string& className);
bool keptToolRole(const std::string& className, const std::string& role);
bool keptToolAttribute(const std::string& attrName);

// The metamodel's code of a cardinality as the association dialog offers it; "*" for any other.
int32_t cardinalityCode(const std::string& text);

// The direct superclass of the class, empty when it has none.
std::string superClassOf(const std::string& className);

// The attribute lines of a text: split at CR LF, LF or CR; empty lines left out.
std::vector<std::string> textLines(const std::string& text);

}  // namespace t7main
