// The editor's host block, for a load and for a paste; whatever is loaded is saved again and taken
// apart, and a second load is taken apart from its first box.
#include <cstring>

#include "diagram_take_apart.h"
#include "editor_session.h"
#include "plano/diagram.h"
#include "plano/host_format.h"
#include "reader_entries.h"

namespace {

platform::MemoryBlockPtr BlockOf(const uint8_t* data, size_t size) {
  auto block = platform::MemoryBlock::allocate(size);
  if (size > 0) std::memcpy(block->data(), data, size);
  return block;
}

}  // namespace

namespace fuzzentry {

int FeedHostBlock(const uint8_t* data, size_t size) {
  EditorInput input;
  if (auto diagram = LoadDiagramForVL(input.session(), BlockOf(data, size))) {
    PasteDiagramForVL(*diagram, BlockOf(data, size));
    SaveDiagramForVL(*diagram);
    TakeApart(*diagram, FirstDeleted::kLine);
  }
  if (auto diagram = LoadDiagramForVL(input.session(), BlockOf(data, size))) TakeApart(*diagram, FirstDeleted::kBox);
  return 0;
}

}  // namespace fuzzentry
