#include "scratch_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace fuzzentry {

namespace {

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

std::filesystem::path MakeScratchFolder() {
  const std::filesystem::path made =
      std::filesystem::temp_directory_path() / ("veltra-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(made);
  std::atexit(RemoveScratchFolder);
  return made;
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = MakeScratchFolder();
  return folder;
}

std::filesystem::path QuietSubfolder(const char* name, const char* silencedFile) {
  const std::filesystem::path made = ScratchFolder() / name;
  std::filesystem::create_directories(made);
  std::error_code ignored;
  std::filesystem::create_symlink("/dev/null", made / silencedFile, ignored);
  return made;
}

// Straight on the descriptor: a file stream would take and fill a buffer of its own each time.
void WriteNewFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  ::unlink(file.c_str());
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return;
  for (size_t written = 0; written < size;) {
    const ssize_t n = ::write(descriptor, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  ::close(descriptor);
}

}  // namespace fuzzentry
