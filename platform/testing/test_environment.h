#pragma once
// Per-test surroundings shared by the test mains: a fresh temporary current folder and the
// recording responder.
#include <gtest/gtest.h>

namespace platform::testing {

class TestSurroundings : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& info) override;
  void OnTestEnd(const ::testing::TestInfo& info) override;
  // True when some test ended with scripted answers nobody asked for.
  bool leftOverAnswers() const { return leftOver_; }

 private:
  std::string previousFolder_;
  std::string folder_;
  bool leftOver_ = false;
};

int runAllTests(int argc, char** argv);

}  // namespace platform::testing
