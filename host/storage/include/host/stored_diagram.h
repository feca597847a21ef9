#pragma once
// A repository diagram as the editor control loads it, and the control's saved diagram written
// back: the host block is built from the look and geometry texts of the diagram's elements,
// compartments and diagram attributes, and the saved block's records go back into them. Needs
// a connected repository bound by the host (BindEditorMetamodelIds); no control is involved.
#include <cstdint>
#include <vector>

#include "darvik/values.h"
#include "platform/memory_block.h"
#include "platform/wide_string.h"

namespace host {

// The project font, which a compartment without stored look takes until it is styled.
struct ProjectFont {
  WideString name;
  int32_t charset = 0;
};

struct LoadBlock {
  platform::MemoryBlockPtr block;
  // Some element had no stored location, or some compartment no stored look: the block left
  // them out or gave them a plain look.
  bool incomplete = false;
};

// The load block of a `GraphDiagram`: its diagram values, its nodes with their ports and its
// edges.
LoadBlock BuildLoadBlock(int32_t diagram, const ProjectFont& font);

// The background a diagram loads with: its own, else its type's, else the default.
int32_t StoredBackground(int32_t diagram);

// The paste block of the nodes and edges, their stored positions less the offset.
platform::MemoryBlockPtr BuildPasteBlock(const std::vector<int32_t>& nodes, const std::vector<int32_t>& edges,
                                         GPoint offset, const ProjectFont& font);

// Stores the control's saved block into the texts of the diagram, its elements and their
// compartments. A block of another version shows the "Error" box and stores nothing; false then.
bool StoreDiagramTexts(int32_t diagram, platform::MemoryBlockPtr block);

// Writes the look of each symbol of the control's saved block into the style objects of its
// element, so that it becomes the look of every element of that style; false as above.
bool StoreStyleDefaults(platform::MemoryBlockPtr block);

}  // namespace host
