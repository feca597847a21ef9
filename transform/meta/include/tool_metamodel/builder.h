#pragma once
// Creates a tool-metamodel table in the connected repository through the repository's
// metamodel-editing C interface, in table order. What already exists is left as it is: a
// package or class of the same qualified name, a property type of the same name, an attribute
// the class already has, a role the class itself already owns. A second run therefore creates
// nothing, and a repository that already holds part of the metamodel gets only the rest.

#include "tool_metamodel/table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace toolmm {

struct BuildResult {
  // Packages, classes, property types, attribute attachments and link-type pairs made.
  int32_t created = 0;
  // What the repository refused or what could not be made for want of a class, one line each.
  std::vector<std::string> refused;
};

BuildResult buildInRepository(const Table& table);

}  // namespace toolmm
