/*
 * Holds nothing in memory: each function opens the file anew, so calls appended by separately
 * loaded libraries come back in order.
 */
#include "support/call_log.h"

#include <filesystem>
#include <fstream>

namespace head::testing {
namespace {

constexpr const char* kLogFile = "calls.txt";

}  // namespace

void recordCall(std::string_view call) {
  std::ofstream log(kLogFile, std::ios::app);
  log << call << '\n';
}

std::vector<std::string> recordedCalls() {
  std::vector<std::string> calls;
  std::ifstream log(kLogFile);
  for (std::string line; std::getline(log, line);) calls.push_back(line);
  return calls;
}

void clearRecordedCalls() {
  // With an error code argument, a failed removal does not throw.
  std::error_code ignored;
  std::filesystem::remove(kLogFile, ignored);
}

}  // namespace head::testing
