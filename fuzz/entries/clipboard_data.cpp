// The control's clipboard format (a diagram's stream form under the control's MIME type), read
// for a paste as the control reads the clipboard's block; whatever is read is written again.
#include <cstring>
#include <exception>

#include "editor_session.h"
#include "plano/diagram.h"
#include "plano/mem_stream.h"
#include "reader_entries.h"

namespace fuzzentry {

int FeedClipboardData(const uint8_t* data, size_t size) {
  EditorInput input;
  auto block = platform::MemoryBlock::allocate(size);
  if (size > 0) std::memcpy(block->data(), data, size);
  TSingleMemStream stream;
  stream.Attach(std::move(block));
  std::unique_ptr<GEDiagram> pasted;
  try {
    pasted = GEDiagram::ReadStreamForPaste(input.session(), stream);
  } catch (const std::exception&) {
    // The control drops a block it cannot read the same way.
    return 0;
  }
  if (!pasted) return 0;
  TSingleMemStream again;
  again.Open();
  pasted->WriteStream(again);
  return 0;
}

}  // namespace fuzzentry
