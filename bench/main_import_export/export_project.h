#pragma once
// A project opened through the head library with the test build of main, whose model has ten
// classes of 2,000 objects each, every object linked to the one of its number in the next class,
// and a class "Big" of 10,000 objects; the export's choice takes the ten classes whole.
#include <cstdint>
#include <string>

#include "main_bench_project.h"

namespace main_import_export_bench {

inline constexpr int kClasses = 10;
inline constexpr int kObjectsPerClass = 2000;
inline constexpr int kBigObjects = 10000;

class ExportProject : public main_bench::MainBenchProject {
 public:
  ExportProject();

  // "OK" of the export dialog: the choice written to "ExportResult.txt".
  void exportChoice();
  // The import of "ExportResult.txt".
  void importFile();
  // The objects beyond the model's own, which an import made, deleted again.
  void deleteImported();
  // The instances list of the dialog filled with the instances of "Big"; answers its items.
  int32_t listBigInstances();
  // Objects of exactly the class.
  static int32_t ownObjectCount(const std::string& className);

 private:
  void makeModel();
  void makeChoiceAndForm();
  static void startMainSession();

  int32_t instancesList_ = 0;
};

}  // namespace main_import_export_bench
