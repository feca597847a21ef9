#pragma once
// What the stereotype procedures share: the kinds of stereotype elements and the walks over
// the base types that a stereotype element's base names match.
#include <functional>
#include <string>

#include "t7/var.h"

namespace t7main::stereotypes {

inline constexpr const char* kCompartmentStereotype = "CompartmentStereotype";

// The element of a top-level compartment; null for a sub-compartment.
t7::T7_Var_2 elementOf(const t7::T7_Var_2& compartment);
// The id of the element's type; empty when it has none.
std::string elemTypeIdOf(const t7::T7_Var_2& element, bool& typed);
bool isElementStereotypeKind(const std::string& elemTypeId);

using TypeVisit = std::function<void(t7::T7_Var_2& type)>;

// Every element type, subclasses included, in the runtime's walk, whose stereotype base name is
// the text; none for an empty text.
void forEachBaseElemType(const std::string& baseName, const TypeVisit& visit);
// Every direct compartment type of such an element type whose stereotype base name is the
// second text, in link order; none when either text is empty.
void forEachBaseCompartType(const std::string& baseElemName, const std::string& baseCompartName,
                            const TypeVisit& visit);

}  // namespace t7main::stereotypes
