#pragma once
// The project's objects kept as the text of its data file, so that an import that replaces or
// changes existing objects can put them back whole when it fails.
#include <cstdint>

#include "platform/wide_string.h"
#include "xml/data_rollback.h"

class MyModel;

namespace exchange {

class ProjectSnapshot {
 public:
  explicit ProjectSnapshot(MyModel& model);
  // Removes every object and reads the kept ones back, with the counters and interval of then.
  void Restore();

 private:
  MyModel& model_;
  repxml::ModelCounters counters_;
  WideString text_;
};

}  // namespace exchange
