// Every test of a program this file is part of has each diagram's index of line ends checked
// against a pass over its lines at every ring check and refresh: an end changed past the line's
// setters fails the test that changed it, before a later ring check reads a line the index kept
// after it went.
#include <gtest/gtest.h>

#include <cstdint>

#include "plano/diagram.h"
#include "plano/line_end_index.h"

namespace {

// The tests of depth build diagrams of many thousand lines one ring check at a time: a pass over
// them at every step would make those tests take their size squared. Every road is tried on
// smaller diagrams.
constexpr int32_t kLargestDiagramChecked = 1000;

class LineEndIndexChecked : public ::testing::Environment {
 public:
  void SetUp() override {
    SetLineEndIndexCheck([](const GEDiagram& diagram, const char* where) {
      if (diagram.GetLineCount() + diagram.GetForkCount() > kLargestDiagramChecked) return;
      if (!diagram.LineEndIndexAgrees()) ADD_FAILURE() << "the index of line ends disagrees with the lines at " << where;
    });
  }
  void TearDown() override { SetLineEndIndexCheck({}); }
};

// The environment list owns it.
[[maybe_unused]] ::testing::Environment* const kLineEndIndexChecked =
    ::testing::AddGlobalTestEnvironment(new LineEndIndexChecked);

}  // namespace
