#pragma once

namespace metamodel::gen {

inline constexpr const char* kBanner =
    "// Generated from tool_metamodel.table by dialog_metamodel_gen. Do not edit.\n";

}  // namespace metamodel::gen
