#include "exchange/project_snapshot.h"

#include "repository/data_xml.h"
#include "repository/my_entity.h"
#include "repository/my_model.h"

namespace exchange {

ProjectSnapshot::ProjectSnapshot(MyModel& model)
    : model_(model),
      objectCounter_(model.objectCounter),
      dataChanges_(model.dataChanges),
      loadCorrections_(model.loadCorrections),
      intervalStart_(model.intervalStart()),
      intervalEnd_(model.intervalEnd()),
      intervalPosition_(model.intervalPosition()) {
  PutDataAsXMLString1X(model, kProjectDataMode, text_, {});
}

void ProjectSnapshot::Restore() {
  constexpr char kKeepFolders = 1;
  model_.RemoveData(kKeepFolders);
  GetDataFromXMLString1(model_, text_);
  model_.SetInterval(intervalStart_, intervalEnd_);
  if (intervalPosition_ != 0) model_.RegisterOldIdentifier(myCat_Object, intervalPosition_);
  model_.objectCounter = objectCounter_;
  model_.dataChanges = dataChanges_;
  model_.loadCorrections = loadCorrections_;
}

}  // namespace exchange
