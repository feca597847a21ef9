#pragma once
// A project opened through the head library with the test build of main: on its current diagram
// a box stands for the box type "Seed", whose compartment types nest on three levels.
#include <cstdint>
#include <string>

#include "main_bench_project.h"

namespace main_type_dialog_bench {

class TypeDialogProject : public main_bench::MainBenchProject {
 public:
  // `top` compartment types, each with `middle` below it, each of those with `bottom` below it.
  TypeDialogProject(int top, int middle, int bottom);

  // The "Box Properties" form built for the box, as its double click builds it; returns the form.
  int32_t open();
  // The selection moved from the root to a compartment type's node, its tab rebuilt.
  void selectCompartmentNode();
  // The nodes of the open form's tree.
  static int32_t treeNodes();
  // Closed as its Close button closes it, whatever is left of it deleted.
  void close(int32_t form);

 private:
  void describe(int top, int middle, int bottom);
  void syncSessions() const;

  int32_t box_ = 0;
  int32_t seed_ = 0;
  int32_t selectedType_ = 0;
};

}  // namespace main_type_dialog_bench
