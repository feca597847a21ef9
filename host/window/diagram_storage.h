#pragma once
// Keeping a window's editor diagram and the repository consistent.
#include <cstdint>

namespace host {

class TMyMDIForm;

// Creates the window's editor diagram from the repository; true when the load was incomplete.
// A diagram the control refuses is announced in one box and leaves the window without editor
// diagram, so that nothing is saved over the stored one.
bool LoadDiagramFromRepository(TMyMDIForm& window);
// Stores the window's editor diagram into the repository's texts.
void SaveDiagramToRepository(TMyMDIForm& window);
// Writes the look of every symbol of the window's editor diagram into the styles of its element.
void SaveStylesToRepository(TMyMDIForm& window);
// Pastes the nodes and edges that the paste command names at the mouse position and leaves the
// placement offset in the window's RightClickX and RightClickY; false when it names no node.
bool PasteFromRepository(TMyMDIForm& window, int32_t command);
void ReapplyElementStyles(TMyMDIForm& window);
void ReconcileEditorDiagram(TMyMDIForm& window);
// The same, the symbols made anew standing where the project stored them: a window that shows
// the model anew after an undo or a redo.
void ReconcileAtStoredPlaces(TMyMDIForm& window);

}  // namespace host
