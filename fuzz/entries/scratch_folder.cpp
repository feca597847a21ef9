/*
 * Makes one folder for the process on the first call of ScratchFolder, directly or through
 * QuietSubfolder, and writes the input's bytes to files.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzzentry {

namespace {

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

// The process number keeps processes running side by side apart: number 4711 gets
// veltra-fuzz-4711.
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
  // On a second call with the same names the link is already there; that error is dropped and the
  // old link serves.
  std::error_code ignored;
  std::filesystem::create_symlink("/dev/null", made / silencedFile, ignored);
  return made;
}

void WriteNewFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  // The temporary stream closes the file at the end of this statement.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

}  // namespace fuzzentry
