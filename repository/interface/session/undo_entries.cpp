// Save transactions and the undo interface.
#include <map>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/session/undo_history.h"
#include "repository/messages.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

struct UndoHistory {
  bool recording = true;
  // Diagram id -> the editor step it reported while the current check point was current.
  std::map<int32_t, int32_t> currentSteps;
};

UndoHistory& History() {
  static UndoHistory history;
  return history;
}

}  // namespace

void ResetUndoHistory() { History() = UndoHistory{}; }

}  // namespace repif

using repif::Guarded;
using repif::GuardedVoid;
using repif::History;
using repif::NewIdList;

extern "C" {

int32_t StartSaveTransaction1(int32_t, int32_t, const char16_t*) {
  return Guarded("StartSaveTransaction1", 0, [] {
    PXXW(u"StartSaveTransaction1");
    return 1;
  });
}

int32_t CommitSaveTransaction() {
  return Guarded("CommitSaveTransaction", 0, [] {
    PXXW(u"CommitSaveTransaction");
    return 1;
  });
}

void CreateCheckPoint() {
  GuardedVoid("CreateCheckPoint", [] { History().currentSteps.clear(); });
}

void DiagramChanged(int32_t diagramId, int32_t editorStep) {
  GuardedVoid("DiagramChanged", [&] {
    if (History().recording) History().currentSteps[diagramId] = editorStep;
  });
}

int32_t DiagramAlreadyChanged(int32_t diagramId) {
  return Guarded("DiagramAlreadyChanged", 0, [&] { return History().currentSteps.count(diagramId) != 0 ? 1 : 0; });
}

OxuIdList* Undo(int32_t) {
  return Guarded<OxuIdList*>("Undo", nullptr, [] { return NewIdList(); });
}

OxuIdList* Redo(int32_t) {
  return Guarded<OxuIdList*>("Redo", nullptr, [] { return NewIdList(); });
}

int32_t CanUndo(int32_t) { return 0; }

int32_t CanRedo(int32_t) { return 0; }

void DisableUndo() {
  GuardedVoid("DisableUndo", [] { History().recording = false; });
}

void EnableUndo() {
  GuardedVoid("EnableUndo", [] { History().recording = true; });
}

OxuIdList* ClearOldHistory(int32_t, int32_t) {
  return Guarded<OxuIdList*>("ClearOldHistory", nullptr, [] { return NewIdList(); });
}
}
