/*
 * Carries bytes between a memory stream and the system clipboard under one private MIME type. Both
 * directions copy, so neither the stream nor the block handed to the caller shares memory with the
 * clipboard.
 */
#include "clipboard/clipboard_transfer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>

#include "plano/mem_stream.h"

namespace plano_clipboard {

bool PutStream(const TSingleMemStream& stream) {
  const platform::MemoryBlock* block = stream.GetBlock();
  if (!block || stream.Failed() || stream.GetSize() <= 0) return false;
  auto data = std::make_unique<QMimeData>();
  data->setData(kGeObjectMime, QByteArray(reinterpret_cast<const char*>(block->data()), stream.GetSize()));
  // The clipboard takes ownership of the data object, so the unique_ptr has to let go of it.
  QGuiApplication::clipboard()->setMimeData(data.release());
  return true;
}

platform::MemoryBlockPtr ReadBlock() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(kGeObjectMime)) return nullptr;
  const QByteArray bytes = data->data(kGeObjectMime);
  if (bytes.isEmpty()) return nullptr;
  platform::MemoryBlockPtr block = platform::MemoryBlock::allocate(size_t(bytes.size()));
  if (block) std::memcpy(block->data(), bytes.constData(), size_t(bytes.size()));
  return block;
}

}  // namespace plano_clipboard
