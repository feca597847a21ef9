#pragma once
// The bridge from a window's editor control to the model: every report of the control becomes
// event objects and a call of the transformations, the selection is mirrored into the diagram's
// collection, and the editor's undo steps are tied to the repository's.
#include <cstdint>

namespace host {

class TMyMDIForm;

// The control's report; the answer is what the handler leaves in symbolId.
void DiagramWindowCallback(TMyMDIForm& window, int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId);

// The repository forgets the steps older than the editor step; each diagram concerned drops its
// own editor states older than what it keeps.
void DropUndoStatesBefore(TMyMDIForm& window, int32_t editorStep);

// The element a symbol shows (its first external identifier); 0 for none.
int32_t ElementOfSymbol(TMyMDIForm& window, int32_t symbol);
// The box or line of the element in the window's diagram; 0 for none.
int32_t SymbolOfElement(TMyMDIForm& window, int32_t element);
int32_t BoxOfElement(TMyMDIForm& window, int32_t element);

}  // namespace host
