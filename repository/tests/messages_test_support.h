#pragma once
// The message layer in a known state for a test: log files go into the test's own folder, the
// log clock stands still, and the layer is reset afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/path.h"
#include "platform/testing/recording_ui.h"
#include "platform/vcl.h"
#include "repository/message_log.h"

namespace repository_test {

inline platform::DateTime FixedMoment() { return {2026, 12, 13, 8, 5, 9, 0}; }

// The log file of the fixed day in the folder: dd.mm.yyyy with the dots made blanks.
inline std::filesystem::path LogFileIn(const std::filesystem::path& folder) {
  return folder / "Msg Log 13 12 2026.txt";
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline WideString TextOfPath(const std::filesystem::path& path) { return platform::fromUtf8(path.string()); }

class MessageLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::current_path();
    ResetMessageLog();
    SetHostProgramFolder(TextOfPath(folder_));
    SetMessageLogClock(&FixedMoment);
  }

  void TearDown() override {
    ResetMessageLog();
    SetHostProgramFolder(platform::fromUtf8(platform::runtimeFolder()));
    SetMessageLogClock(nullptr);
  }

  // The connected state with the log in folder/Log.
  void Connect() {
    std::filesystem::create_directories(folder_ / "Log");
    SetUpMessageLog(nullptr, TextOfPath(folder_), TextOfPath(folder_ / "Log"), u"OXU_REP");
  }

  std::string HostLog() const { return ReadBytes(LogFileIn(folder_)); }
  std::string ConnectedLog() const { return ReadBytes(LogFileIn(folder_ / "Log")); }

  platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }
  const platform::MessageRequest& LastBox() { return ui().messages().back(); }

  std::filesystem::path folder_;
};

}  // namespace repository_test
