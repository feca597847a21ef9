#pragma once
// A project opened through the head library with the test build of main, made from a tool table.
// The project lives in a fresh temporary folder, the current folder meanwhile; what a benchmark
// builds on it comes after, in the derived project's constructor.
#include <filesystem>
#include <string>

#include "fake_main_window.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/testing/recording_ui.h"

namespace main_bench {

class MainBenchProject {
 public:
  // `name` names the temporary folder.
  MainBenchProject(const std::string& name, const main_test_kit::ToolTable& tool);
  ~MainBenchProject();
  MainBenchProject(const MainBenchProject&) = delete;
  MainBenchProject& operator=(const MainBenchProject&) = delete;

  // Empty when the project is ready, else what went wrong.
  const std::string& failure() const { return failure_; }
  const platform::testing::RecordingUi& ui() const { return ui_; }

 protected:
  // The user answers the next box with OK.
  void answerOk() { ui_.answerMessage(platform::ButtonOk); }

  // Runs a further step of the set-up unless an earlier one failed; a thrown error is the failure.
  template <typename Step>
  void prepare(Step step) {
    if (!failure_.empty()) return;
    try {
      step();
    } catch (const std::exception& error) {
      failure_ = error.what();
    }
  }

 private:
  void open(const main_test_kit::ToolTable& tool);

  std::filesystem::path folder_;
  std::filesystem::path previous_;
  head::testing::FakeMainWindow window_;
  platform::testing::RecordingUi ui_;
  std::string failure_;
};

}  // namespace main_bench
