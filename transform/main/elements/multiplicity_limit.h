#pragma once
// The three multiplicity fields of an element type ("Multiplicity" of every type, "Start
// Multiplicity Constraint" and "End Multiplicity Constraint" of a line type): each holds nothing
// or a whole number of 0 or more, the most elements it allows. The type dialog takes nothing
// else; a tool written before may still hold another text, which is named to the user where
// the limit is used rather than left to the number conversion.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/whole_number.h"
#include "t7/var.h"
#include "tool_metamodel/names.h"

namespace t7main {

inline constexpr platform::WholeNumberRange kMultiplicityRange{0, platform::WholeNumberRange{}.largest};

// The caption the type dialog shows for a multiplicity attribute; null for any other attribute.
const char* multiplicityFieldCaption(const std::string& attribute);

// The most elements the type's field allows; none when the field is empty. Another text allows
// none and is reported, once a call for each type and field, naming the type and the text.
std::optional<int32_t> multiplicityLimit(const t7::T7_Var_2& type, const toolmm::Name& attribute);

}  // namespace t7main
