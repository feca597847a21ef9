#pragma once
// What the project tree shows of the connected project: its diagram types in the repository's
// order of instances, each with its diagrams in the order the repository finds them.
#include <cstdint>
#include <vector>

#include "metamodel/tree_metamodel.h"
#include "platform/wide_string.h"

namespace vltree {

struct DiagramEntry {
  int32_t id = 0;
  WideString caption;  // as the repository holds it
};

struct DiagramTypeEntry {
  WideString caption;
  std::vector<DiagramEntry> diagrams;
};

// A diagram without a diagram type belongs to no entry and is left out.
std::vector<DiagramTypeEntry> readProjectContents(const TreeMetamodelIds& ids);

}  // namespace vltree
