#pragma once
// A host whose history reaches further back than a diagram's eleven undo states answers the
// control's question for room (`cbt_UndoStateDrop`, which names the state the diagram shows as
// MouseY) by dropping one state it can do without, through option 70 with that state's number:
// the state goes alone, its children hanging under its parent, and the other states keep their
// numbers. The state the diagram shows is never dropped.
#include <cstdint>

constexpr int32_t kOptionDropUndoState = 70;
// The states of a diagram are numbered 1 to this.
constexpr int32_t kHighestUndoState = 11;
