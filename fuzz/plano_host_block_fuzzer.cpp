// Feeds arbitrary bytes to the editor as a host block, for a load and for a paste; whatever is
// loaded is saved again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/ui_services.h"
#include "plano/diagram.h"
#include "plano/host_format.h"
#include "plano/session.h"
#include "plano/warnings.h"

namespace {

platform::MemoryBlockPtr BlockOf(const uint8_t* data, size_t size) {
  auto block = platform::MemoryBlock::allocate(size);
  if (size > 0) std::memcpy(block->data(), data, size);
  return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Boxes take their default button (noted on stderr); log lines are dropped.
  platform::setUiServices(nullptr);
  plano::SetWarningSink([](std::string_view) {});
  GESession session;
  if (auto diagram = LoadDiagramForVL(session, BlockOf(data, size))) {
    PasteDiagramForVL(*diagram, BlockOf(data, size));
    SaveDiagramForVL(*diagram);
  }
  return 0;
}
