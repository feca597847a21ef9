#pragma once
// The dialog metamodel as the registry and the accessors see it, taken from the tool-metamodel
// table: every class of the D# family and every platform class the table names for the dialog
// engine, ordered by generated name, each with all its attributes and roles (inherited ones
// included, those of other subsystems left out) in character-code order.

#include "parse.h"

#include <string_view>
#include <vector>

namespace metamodel::gen {

struct Attribute {
  std::string_view name;
  toolmm::format::ValueType type;
};

struct Role {
  std::string_view name;
  std::string_view memberClass;  // generated name of the link set's accessor class
};

struct DialogClass {
  std::string_view repositoryName;  // "D#Button", "Command"
  std::string_view generatedName;   // "Button", "SuperCommand"
  bool hasAccessor;                 // the platform classes have none
  std::vector<Attribute> attributes;
  std::vector<Role> roles;
  std::vector<std::string_view> descendants;  // generated names, all depths, in name order
};

// Throws std::runtime_error naming the first gap: a dialog attribute without value type, a
// role whose link set has no accessor class, an annotation that names nothing.
std::vector<DialogClass> dialogModel(const toolmm::format::ParsedTable& table);

}  // namespace metamodel::gen
