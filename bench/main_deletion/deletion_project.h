#pragma once
// A project opened through the head library with the test build of main, made from a tool whose
// lines may end on lines, with one compartment on every box and line.
#include <cstdint>
#include <vector>

#include "main_bench_project.h"

namespace main_deletion_bench {

class DeletionProject : public main_bench::MainBenchProject {
 public:
  DeletionProject();

  // Lines from one box, each ending on the line before; the first ends on a second box, or on
  // nothing when it lost its end. Answers the lines in order.
  std::vector<int32_t> drawChainOfLines(int length, bool firstLostItsEnd);
  // Two lines from one box, each ending on the other.
  void drawRingOfTwoLines();
  // The element selected alone and deleted as the editor's Delete asks it, the chain walked.
  void deleteSelected(int32_t element);
  // The project opened again as far as the main library is concerned, the boxes it shows
  // answered.
  void reopen(int boxes);

 private:
  int32_t element(const char* className, const char* typeId);
  void runEvent(const char* eventClass);

  int32_t diagram_ = 0;
  int32_t collection_ = 0;
};

}  // namespace main_deletion_bench
