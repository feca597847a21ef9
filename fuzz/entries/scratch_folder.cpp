#include "scratch_folder.h"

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

}  // namespace fuzzentry
