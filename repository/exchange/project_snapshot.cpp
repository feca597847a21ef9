/*
 * Keeps the project as text from construction on; Restore empties the model, reads that text back
 * and resets the counters last.
 */
#include "exchange/project_snapshot.h"

#include "repository/data_xml.h"
#include "repository/my_model.h"

namespace exchange {

ProjectSnapshot::ProjectSnapshot(MyModel& model) : model_(model), counters_(model) {
  PutDataAsXMLString1X(model, kProjectDataMode, text_, {});
}

void ProjectSnapshot::Restore() {
  constexpr char kKeepFolders = 1;
  model_.RemoveData(kKeepFolders);
  GetDataFromXMLString1(model_, text_);
  counters_.RestoreTo(model_);
}

}  // namespace exchange
