#include "pictures/picture_reading.h"

#include <QImageReader>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <map>

namespace {

// One state of a file: a file written again differs in its size or its time of writing.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return FileStamp{size, written};
}

// Files that could not be read, as they were then. A missing file fails at once and is not
// kept, so that it is read as soon as it is put in place.
class UnreadableFiles {
 public:
  // True when the file was found unreadable and has not changed since.
  bool KnownUnreadable(const WideString& file) const {
    const auto known = files_.find(file);
    if (known == files_.end()) return false;
    const std::optional<FileStamp> stamp = StampOf(std::filesystem::path(file));
    return stamp && known->second == *stamp;
  }
  void Remember(const WideString& file) {
    const std::optional<FileStamp> stamp = StampOf(std::filesystem::path(file));
    if (stamp) files_.insert_or_assign(file, *stamp);
  }
  void Forget(const WideString& file) { files_.erase(file); }

 private:
  std::map<WideString, FileStamp> files_;
};

// A reader of the file that allocates no more than a picture may take, whatever canvas the file
// declares besides its size (a GIF's screen, which the size it reports does not show).
class LimitedReader {
 public:
  explicit LimitedReader(const WideString& file) : reader_(QString::fromStdU16String(file)) {
    reader_.setAllocationLimit(kLargestPictureMegabytes);
  }
  QSize DeclaredSize() { return reader_.size(); }
  QImage Read() { return reader_.read(); }

 private:
  QImageReader reader_;
};

bool TooLarge(const QSize& size) {
  constexpr int64_t kLargestBytes = int64_t(kLargestPictureMegabytes) * 1024 * 1024;
  return size.isValid() && int64_t(size.width()) * size.height() * 4 > kLargestBytes;
}

std::optional<QSize> DecodeSize(const WideString& file) {
  LimitedReader reader(file);
  QSize size = reader.DeclaredSize();
  if (TooLarge(size)) return std::nullopt;
  if (!size.isValid()) size = reader.Read().size();
  if (!size.isValid() || size.isEmpty()) return std::nullopt;
  return size;
}

QImage Decode(const WideString& file) {
  LimitedReader reader(file);
  if (TooLarge(reader.DeclaredSize())) return QImage();
  return reader.Read();
}

}  // namespace

std::optional<QSize> ReadPictureSize(const WideString& file) {
  static UnreadableFiles unreadable;
  if (unreadable.KnownUnreadable(file)) return std::nullopt;
  std::optional<QSize> size = DecodeSize(file);
  if (size)
    unreadable.Forget(file);
  else
    unreadable.Remember(file);
  return size;
}

QImage ReadPicture(const WideString& file) {
  static UnreadableFiles unreadable;
  if (unreadable.KnownUnreadable(file)) return QImage();
  QImage image = Decode(file);
  if (image.isNull())
    unreadable.Remember(file);
  else
    unreadable.Forget(file);
  return image;
}
