// The editor's host block, for a load and for a paste. The paste is the input's own block in the
// paste layout (without the diagram's values), pasted into the diagram loaded from it: the same
// identifiers come again, as a host's paste may bring them. A diagram with the paste is saved
// again and taken apart from its first line, another from its first box, and a load without the
// paste from its first box.
#include <cstring>

#include "diagram_take_apart.h"
#include "editor_session.h"
#include "plano/diagram.h"
#include "plano/host_format.h"
#include "reader_entries.h"

namespace {

// The version, then the diagram's five values, which a paste block leaves out.
constexpr size_t kVersionSize = 4;
constexpr size_t kDiagramValuesSize = 5 * 4;

platform::MemoryBlockPtr BlockOf(const uint8_t* data, size_t size) {
  auto block = platform::MemoryBlock::allocate(size);
  if (size > 0) std::memcpy(block->data(), data, size);
  return block;
}

platform::MemoryBlockPtr PasteBlockOf(const uint8_t* data, size_t size) {
  if (size < kVersionSize + kDiagramValuesSize) return BlockOf(data, size);
  auto block = platform::MemoryBlock::allocate(size - kDiagramValuesSize);
  std::memcpy(block->data(), data, kVersionSize);
  std::memcpy(block->data() + kVersionSize, data + kVersionSize + kDiagramValuesSize,
              size - kVersionSize - kDiagramValuesSize);
  return block;
}

}  // namespace

namespace fuzzentry {

int FeedHostBlock(const uint8_t* data, size_t size) {
  EditorInput input;
  for (const FirstDeleted first : {FirstDeleted::kLine, FirstDeleted::kBox}) {
    if (auto diagram = LoadDiagramForVL(input.session(), BlockOf(data, size))) {
      PasteDiagramForVL(*diagram, PasteBlockOf(data, size));
      if (first == FirstDeleted::kLine) SaveDiagramForVL(*diagram);
      TakeApart(*diagram, first);
    }
  }
  if (auto diagram = LoadDiagramForVL(input.session(), BlockOf(data, size))) TakeApart(*diagram, FirstDeleted::kBox);
  return 0;
}

}  // namespace fuzzentry
