#pragma once
// Replays a fuzz target's seeds (fuzz/corpus/<target>) and the inputs that once made it fail
// (fuzz/crashes/<target>) through its entry, so that every fault found stays fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzzentry {

using Entry = int (*)(const uint8_t* data, size_t size);

inline std::vector<std::filesystem::path> SavedInputs(const std::string& target) {
  std::vector<std::filesystem::path> files;
  for (const char* kind : {"corpus", "crashes"}) {
    const std::filesystem::path folder = std::filesystem::path(VELTRA_FUZZ_DIR) / kind / target;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
      if (item.is_regular_file()) files.push_back(item.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

inline void ReplaySavedInputs(const std::string& target, Entry entry) {
  const std::vector<std::filesystem::path> files = SavedInputs(target);
  ASSERT_FALSE(files.empty()) << "no saved input for " << target;
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
  }
}

}  // namespace fuzzentry
