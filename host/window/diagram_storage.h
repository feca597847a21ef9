#pragma once
// Keeping a window's editor diagram and the repository consistent.
#include <cstdint>

namespace host {

class TMyMDIForm;

// Creates the window's editor diagram from the repository; true when the load was incomplete.
bool LoadDiagramFromRepository(TMyMDIForm& window);
void SaveDiagramToRepository(TMyMDIForm& window);
void SaveStylesToRepository(TMyMDIForm& window);
void ReapplyElementStyles(TMyMDIForm& window);
void ReconcileEditorDiagram(TMyMDIForm& window);
// Places the elements of a paste command in the editor; false when nothing was pasted.
bool PasteFromRepository(TMyMDIForm& window, int32_t command);
// The prototype box of an element style, built on first use.
int32_t BoxPrototypeOf(TMyMDIForm& window, int32_t style);
// The box's compartments made to show the element's.
void SynchronizeCompartments(TMyMDIForm& window, int32_t box, int32_t element);

}  // namespace host
