#pragma once
// The editor host's entries, called by the head library and the main program.
#include <cstdint>

#define VL_TROVI_API __attribute__((visibility("default")))

class QWidget;

extern "C" {

VL_TROVI_API void VL_Trovi_Init() noexcept;
VL_TROVI_API void VL_Trovi_Close() noexcept;
// Each binds the tool metamodel of the project just connected; always true.
VL_TROVI_API bool VL_Trovi_OpenProject() noexcept;
VL_TROVI_API bool VL_Trovi_CreateProject() noexcept;
VL_TROVI_API bool VL_Trovi_CloseProject() noexcept;
// False when the project has no project diagram.
VL_TROVI_API bool VL_Trovi_OpenProjectDiagram() noexcept;
VL_TROVI_API bool VL_Trovi_OpenMetaModel() noexcept;
// False when no diagram type was chosen.
VL_TROVI_API bool VL_Trovi_OpenProfile() noexcept;
// The editor window of the diagram, or null. The first argument is not read.
VL_TROVI_API QWidget* VL_Trovi_OpenEditor(int32_t unused, int32_t diagramId, int32_t contextId) noexcept;
// 1 when no window shows the diagram, else the window's answer to closing.
VL_TROVI_API int32_t VL_Trovi_CloseEditor(int32_t unused, int32_t diagramId) noexcept;
VL_TROVI_API int32_t VL_Trovi_CloseAllEditors(int32_t unused) noexcept;
VL_TROVI_API int32_t VL_Trovi_SaveAllEditors(int32_t unused) noexcept;
VL_TROVI_API int32_t VL_Trovi_AfterConfiguration(int32_t unusedDiagramId) noexcept;
// 1 done, 2 done and an event awaits the main transformation, -1 the window does not know
// the command's class, 0 no window carried it out.
VL_TROVI_API int32_t VL_Trovi_Continue(int32_t commandId) noexcept;
// 1 when a window shows the diagram and its control dropped the undo states older than the
// state; 0 otherwise.
VL_TROVI_API int32_t VL_Trovi_ClearUndoHistory(int32_t diagramId, int32_t state) noexcept;
VL_TROVI_API int32_t VL_Trovi_MakeUndo(int32_t diagramId) noexcept;
VL_TROVI_API int32_t VL_Trovi_MakeRedo(int32_t diagramId) noexcept;

// The element of the active symbol of the window activated last; 0 when none.
VL_TROVI_API int32_t GetActiveObjectId() noexcept;
// 1 when a window shows the diagram.
VL_TROVI_API int32_t DiagramProperties(int32_t diagramId) noexcept;
VL_TROVI_API int32_t NotifyEditor(int32_t code, int32_t unused, int32_t diagramId) noexcept;
VL_TROVI_API int32_t GetContext(int32_t unused1, int32_t unused2, int32_t diagramId) noexcept;

}  // extern "C"
