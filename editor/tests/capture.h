#pragma once
// The log lines the persistence tests look at.
#include <string>
#include <string_view>
#include <vector>

#include "plano/warnings.h"

namespace plano_test {

// Collects the editor's log lines for the lifetime of the object.
struct LogCapture {
  LogCapture() {
    plano::SetWarningSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { plano::SetWarningSink({}); }
  std::vector<std::string> lines;
};

}  // namespace plano_test
