#pragma once
// Golden files of the XML tests: stored as the 8-bit file a project would hold (UTF-8 here),
// compared byte by byte with what the writers produce.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/wide_string.h"

namespace xmltest {

// The build names the folder: __FILE__ may be relative (compiler caches rewrite paths), and
// each test runs in a folder of its own.
inline std::filesystem::path goldenPath(const char* name) { return std::filesystem::path(OXU_REP_GOLDEN_DIR) / name; }

inline std::string goldenBytes(const char* name) {
  std::ifstream in(goldenPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline WideString goldenText(const char* name) { return platform::fromUtf8(goldenBytes(name)); }

// The writing time is the only part of a file that changes from run to run: the written text
// in UTF-8 with the golden files' time in its place.
inline std::string withFixedTime(const WideString& text) {
  static const std::regex time("Time=\"\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2} U\"");
  return std::regex_replace(platform::toUtf8(text), time, "Time=\"2026.12.14 08:00:00 U\"",
                            std::regex_constants::format_first_only);
}

}  // namespace xmltest
