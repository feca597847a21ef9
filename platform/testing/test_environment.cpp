/*
 * Gives each test a new temporary folder as its current one, an empty trace file and a cleared
 * recording UI, and takes them away afterwards. runAllTests registers the listener that does this
 * and turns unused scripted answers into a failing exit code.
 */
#include "test_environment.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/testing/open_files.h"
#include "platform/testing/recording_ui.h"

namespace platform::testing {
namespace {

RecordingUi gUi;

// The statement trace of the transformation libraries, kept open while they stay loaded.
constexpr const char* kTraceFileName = "T7_trace.txt";

}  // namespace

RecordingUi& testUi() { return gUi; }

void TestSurroundings::OnTestStart(const ::testing::TestInfo&) {
  previousFolder_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "veltra-test-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place. If it fails, folder_ stays empty and the
  // test runs in the previous folder, which the end step then does not delete.
  if (mkdtemp(pattern.data())) {
    folder_ = pattern;
    std::filesystem::current_path(folder_);
  }
  emptyOpenFiles(kTraceFileName);
  gUi.clear();
  setUiServices(&gUi);
}

void TestSurroundings::OnTestEnd(const ::testing::TestInfo& info) {
  if (gUi.pendingAnswers() > 0) {
    std::fprintf(stderr, "%s.%s left %zu scripted answers unused\n", info.test_suite_name(), info.name(),
                 gUi.pendingAnswers());
    leftOver_ = true;
  }
  setUiServices(nullptr);
  std::error_code ignored;
  // The process leaves the folder before it is removed, so that its current folder still exists.
  std::filesystem::current_path(previousFolder_, ignored);
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
}

int runAllTests(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto* surroundings = new TestSurroundings;  // the listener list owns it
  ::testing::UnitTest::GetInstance()->listeners().Append(surroundings);
  const int result = RUN_ALL_TESTS();
  // A run whose tests all pass still returns 1 when a test left answers unused.
  return result != 0 ? result : (surroundings->leftOverAnswers() ? 1 : 0);
}

}  // namespace platform::testing
