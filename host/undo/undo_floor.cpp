#include "undo/undo_floor.h"

#include "host/editor_metamodel.h"
#include "repository/oxu_rep.h"
#include "undo/undo_redo.h"
#include "window/callback_bridge.h"
#include "window/diagram_window.h"

namespace host {
namespace {

bool& floorExpected() {
  static bool expected = false;
  return expected;
}

}  // namespace

void ExpectUndoFloor() { floorExpected() = true; }

void SetUndoFloorAt(TMyMDIForm& window) {
  if (!floorExpected() || window.LastUndoStep < 0 || window.DiagramId != FindProjectDiagram()) return;
  floorExpected() = false;
  // The opened state ends a check point of its own, the last one the history may drop.
  CreateCheckPoint();
  DropUndoStatesBefore(window, window.LastUndoStep);
  ShowUndoAndRedoOffered();
}

}  // namespace host
