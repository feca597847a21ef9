#pragma once
// What the editor host tells the undo history of the states its windows show, beside the undo
// interface of oxu_rep.h.
#include <cstdint>

#include "repository/export.h"

extern "C" {

// The diagram's editor shows the state the history stands at, in this step of its own: a window
// opened after a step was made shows the model anew when the history moves over that step
// (Undo and Redo answer the step -2 for such a window).
OXU_REP_API void DiagramShowsStep(int32_t diagramId, int32_t editorStep);
// The diagram's editor, showing its state `shownState`, has no room left among its states 1 to
// `highestState`: answers the one it is to drop (0: none), which the history needs least, and
// forgets it, so that the steps that returned to it show the model anew at Undo and Redo. No step
// of the history is lost for the editor's room.
OXU_REP_API int32_t DropEditorState(int32_t diagramId, int32_t shownState, int32_t highestState);
// While on (1), the changes store what an editor shows and make no undo step of their own.
OXU_REP_API void StoringDiagram(int32_t on);
}
