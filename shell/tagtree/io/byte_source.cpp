/*
 * Serves given-back bytes first, then those of the buffer. atEnd() also does the reading,
 * refilling the buffer when both are used up, so it has to be asked before each current().
 */
#include "io/byte_source.h"

#include <algorithm>

namespace tagtree {

ByteSource::ByteSource(const std::filesystem::path& file, std::size_t byteLimit)
    : bytesLeft_(byteLimit) {
  // Devices and pipes could feed endless bytes or block; only regular files are read.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return;
  file_.reset(std::fopen(file.c_str(), "rb"));
}

bool ByteSource::atEnd() {
  if (stopped_) return true;
  if (!returned_.empty()) return false;
  if (position_ < filled_) return false;
  if (!refill()) stopped_ = true;
  return stopped_;
}

void ByteSource::advance() {
  if (returned_.empty()) {
    ++position_;
  } else {
    returned_.pop_back();
  }
}

// Stored reversed: "<#" becomes "#<", so that back() yields "<" first.
void ByteSource::giveBack(std::string_view bytes) { returned_.append(bytes.rbegin(), bytes.rend()); }

bool ByteSource::refill() {
  if (!file_ || bytesLeft_ == 0) return false;
  // Keeps the limit exact: 10000 bytes are read as 8192 and then 1808.
  const std::size_t wanted = std::min(bytesLeft_, buffer_.size());
  filled_ = std::fread(buffer_.data(), 1, wanted, file_.get());
  position_ = 0;
  bytesLeft_ -= filled_;
  return filled_ > 0;
}

}  // namespace tagtree
