#pragma once
// Undo and redo across the repository and the editors: a step of the model takes every
// window it touched back or forward with it.
#include <cstdint>

namespace host {

// The "Undo" and "Redo" actions of a window and of the editor tool bar, for the window's
// diagram; the window itself may be gone afterwards.
void UndoFromWindow(int32_t diagram);
void RedoFromWindow(int32_t diagram);

}  // namespace host
