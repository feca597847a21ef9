#pragma once
// Undo and redo across the repository and the editors: a step of the model takes every
// window it touched back or forward with it.
#include <cstdint>

namespace host {

// The "Undo" and "Redo" actions of a window and of the editor tool bar, for the window's
// diagram; the window itself may be gone afterwards.
void UndoFromWindow(int32_t diagram);
void RedoFromWindow(int32_t diagram);

// The tool bar's Undo and Redo buttons and every window's "Undo" and "Redo" items offer what the
// history holds now: an item a menu once showed disabled would keep its key and the tool bar's
// button from acting after the history moved on.
void ShowUndoAndRedoOffered();

}  // namespace host
