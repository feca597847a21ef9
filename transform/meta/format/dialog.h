#pragma once
// What only the dialog engine reads from the tool-metamodel table: the value types in which it
// reads its attributes' texts, the platform classes it resolves under a generated name, the
// members of its classes that other subsystems add, and role targets its accessors name
// differently. The tool metamodel itself ignores these lines.

#include <cstdint>
#include <string_view>
#include <vector>

namespace toolmm::format {

enum class ValueType : uint8_t { Int, Float, Bool, Text };

// A class outside the D# family that the dialog registry resolves, with the name it is tried
// under second. It has no accessor class.
struct DialogPlatformClass {
  std::string_view className;
  std::string_view generatedName;
};

// The value type of every dialog attribute of that name.
struct DialogValueType {
  std::string_view attribute;
  ValueType type;
};

// An attribute or role ("<Class>.<member>") that stays out of the dialog registry's records.
struct DialogMember {
  std::string_view owner;
  std::string_view member;
};

// The accessor class of a role's link set where it is not the target's own.
struct DialogLinkSet {
  std::string_view owner;
  std::string_view role;
  std::string_view memberClass;
};

struct DialogAnnotations {
  std::vector<DialogPlatformClass> platformClasses;
  std::vector<DialogValueType> valueTypes;
  std::vector<DialogMember> outside;
  std::vector<DialogLinkSet> linkSets;
};

}  // namespace toolmm::format
