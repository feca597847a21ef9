#pragma once
// The C++ identifiers of the generated name constants (the rule is stated in
// tool_metamodel/table.h).

#include "tool_metamodel/table.h"

#include <string>
#include <string_view>
#include <vector>

namespace toolmm::format {

// "D#Form" -> "D_Form", "Utility::Operation" -> "Utility_Operation".
std::string mangle(std::string_view name);

struct Constant {
  std::string identifier;
  std::string_view text;  // the repository name the constant stands for
};

struct Constants {
  std::vector<Constant> packages;
  std::vector<Constant> classes;
  std::vector<Constant> attributes;
  std::vector<Constant> roles;
};

// One constant per package, class, attribute entry and link end, in table order. Throws
// std::runtime_error when two entries of one kind would get the same identifier.
Constants constantsOf(const Table& table);

}  // namespace toolmm::format
