/*
 * Attaches the control's block to a stream, reads it in the Save layout and frees it before
 * looking at the result. Any result but Read ends in the message box and an empty optional.
 */
#include "storage/saved_block.h"

#include <string>

#include "plano/mem_stream.h"
#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/message_log.h"

namespace host {

std::optional<hostblock::BlockRecord> ReadSavedBlock(platform::MemoryBlockPtr block) {
  TSingleMemStream stream;
  stream.Attach(std::move(block));
  hostblock::BlockRecord records;
  // Stands in the log when the stream has failed after Attach, as ReadBlock is then not called to
  // give a reason.
  std::string reason = "no block";
  const hostblock::ReadResult result = stream.Failed()
                                           ? hostblock::ReadResult::Malformed
                                           : ReadBlock(stream, records, hostblock::BlockLayout::Save, false, reason);
  stream.FreeBlock();
  if (result == hostblock::ReadResult::Read) return records;
  if (result == hostblock::ReadResult::Malformed) {
    WriteLogEntry(kLogLine, u"The editor's diagram block was refused: " + platform::fromUtf8(reason), u"Error");
  }
  platform::showMessage(u"Error", u"Incompatibile vl_trovi.dll and plano.ocx", platform::MessageIcon::Warning);
  return std::nullopt;
}

}  // namespace host
