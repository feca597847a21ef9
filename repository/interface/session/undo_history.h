#pragma once
// The check points of the undo interface. The history records which diagrams reported editor
// steps since the current check point; taking data back is not kept here, so there is never
// anything to undo or redo.
#include <cstdint>

namespace repif {

void ResetUndoHistory();

}  // namespace repif
