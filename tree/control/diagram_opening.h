#pragma once
// Opening a diagram from the tree goes through the command chain, as every editor window does.
#include <cstdint>

#include "metamodel/tree_metamodel.h"

namespace vltree {

// Queues an ActiveDgrCmd for the diagram and walks the chain, which opens the diagram's editor
// window or brings it to the front. Nothing happens while the tool lacks the command class or
// its graphDiagram role.
void openDiagram(const TreeMetamodelIds& ids, int32_t diagramId);

}  // namespace vltree
