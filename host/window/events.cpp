/*
 * Replaces all existing events with a single new one, created last, after the optional check point
 * and the mirroring of the selections.
 */
#include "window/events.h"

#include "host/editor_metamodel.h"
#include "repository/oxu_rep.h"
#include "window/selection_mirror.h"

namespace host {

int32_t CreateEventObject(int32_t eventClass, bool newStep) {
  const int32_t eventType = editorIds().event.cls;
  // Counts down, so that a deletion does not shift the indices still to be visited.
  for (int32_t index = GetObjectNum(eventType) - 1; index >= 0; --index) {
    DeleteObjectHard(GetObjectIdByIndex(eventType, index));
  }
  if (newStep) CreateCheckPoint();
  MirrorShownSelections();
  return CreateObject(eventClass);
}

}  // namespace host
