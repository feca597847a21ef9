#pragma once
// How the main program starts, opens, creates and closes projects and tools, and the calls it
// and the engines make of one engine through the head library.
#include <cstdint>

#include "head/main_window.h"

extern "C" {

// Keeps the main window's objects, clears the shut-down request and starts the engines.
VL_MAVOLIB_API void VL_Mavo_BiblInit(head::MainWindowAccess* mainForm, QApplication* application,
                                     QScreen* screen) noexcept;
// Each resolves the command classes, resets the chain, tells the engines and announces the
// project to the main transformation; always true.
VL_MAVOLIB_API bool VL_Mavo_OpenProject() noexcept;
VL_MAVOLIB_API bool VL_Mavo_CreateProject() noexcept;
// First runs the tool's meta and const libraries, which build the new tool's definition.
VL_MAVOLIB_API bool VL_Mavo_CreateTool() noexcept;
// Releases the dialog forms and closes the editor windows; the editor host's answer.
VL_MAVOLIB_API bool VL_Mavo_CloseProject() noexcept;
// Runs the shut-down request, then closes the tree and the editor host and releases the print
// library's manager; always true.
VL_MAVOLIB_API bool VL_Mavo_BiblExit() noexcept;

// Forwarded to one engine.
VL_MAVOLIB_API int32_t VL_Mavo_CloseTree() noexcept;
// The tree shows the project as it is now (the editor host after an undo or a redo).
VL_MAVOLIB_API int32_t VL_Mavo_RefreshTree() noexcept;
VL_MAVOLIB_API bool VL_Mavo_OpenProjectDiagram() noexcept;
VL_MAVOLIB_API bool VL_Mavo_OpenMetaModel() noexcept;
VL_MAVOLIB_API bool VL_Mavo_OpenProfile() noexcept;
VL_MAVOLIB_API bool VL_Mavo_OpenDiagram(int32_t diagramId) noexcept;
VL_MAVOLIB_API bool VL_Mavo_CloseDiagram(int32_t diagramId) noexcept;
VL_MAVOLIB_API bool VL_Mavo_CloseAllDiagrams() noexcept;
VL_MAVOLIB_API bool VL_Mavo_SaveAllDiagrams() noexcept;
// Both store the open diagrams first.
VL_MAVOLIB_API int32_t VL_Mavo_ExportProjectToHTML() noexcept;
// 17 printed, 0 diagram not found.
VL_MAVOLIB_API int32_t VL_Mavo_PrintDiagram(int32_t diagramId) noexcept;

}  // extern "C"
