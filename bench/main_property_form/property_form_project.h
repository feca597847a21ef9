#pragma once
// A project opened through the head library with the test build of main, made from a tool whose
// box type has many compartment types, each with a row of the box's property form spread over
// tabs; one box has a compartment per row.
#include <cstdint>
#include <filesystem>
#include <string>

#include "main_bench_project.h"

namespace main_property_form_bench {

class PropertyFormProject : public main_bench::MainBenchProject {
 public:
  // Rows on the tabs in turn; the last row is a multi-line row whose type has that many lines.
  PropertyFormProject(int rows, int tabs, int lines);

  // The box's form generated and filled by main, as its property procedure does before showing it.
  int32_t generateAndFill();
  // What a filled form shows: the controls linked to compartments and the lines of its box.
  static int32_t shownCompartments(int32_t form);


 private:
  void describe(int rows, int tabs, int lines);
  // Main starts a session of its own before each call, as a call by name does; the program's
  // cursors follow it.
  void syncSessions() const;

  int32_t boxType_ = 0;
  int32_t box_ = 0;
};

}  // namespace main_property_form_bench
