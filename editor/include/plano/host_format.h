#pragma once
// A diagram as the binary block the editor host keeps in the repository: saved in the save
// layout, loaded and pasted from blocks the host builds in the load layout.
#include <cstdint>
#include <memory>

#include "platform/memory_block.h"
#include "plano/export.h"

class GEDiagram;
class GEDiagramOwner;

// A block of exactly the written bytes; null when it could not be written.
PLANO_API platform::MemoryBlockPtr SaveDiagramForVL(GEDiagram& diagram);
// A new diagram of the owner, registered, with its after-load steps done; null when the block
// is of another version (the user is told) or malformed (the reason is logged).
PLANO_API std::unique_ptr<GEDiagram> LoadDiagramForVL(GEDiagramOwner& owner, platform::MemoryBlockPtr block);
// Adds the block's boxes and lines to the diagram; a refused block adds nothing (false).
PLANO_API bool PasteDiagramForVL(GEDiagram& diagram, platform::MemoryBlockPtr block);
