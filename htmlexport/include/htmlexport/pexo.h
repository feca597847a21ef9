#pragma once
// The diagram printing and HTML export library's entries, called by the head library.
#include <cstdint>

#define VL_PEXO_API __attribute__((visibility("default")))

extern "C" {

// Creates the manager that rebuilds diagrams off screen; the application object must exist.
VL_PEXO_API void VL_Pexo_Init() noexcept;
// Each makes the next print or export bind the project's tool metamodel again; always true.
VL_PEXO_API bool VL_Pexo_OpenProject() noexcept;
VL_PEXO_API bool VL_Pexo_CreateProject() noexcept;
// 17 once the diagram was rebuilt (printed or not), 0 when it could not be rebuilt.
VL_PEXO_API int32_t VL_Pexo_PrintDiagram(int32_t diagramId) noexcept;
// Exports the open project into a folder the user chooses; always 0.
VL_PEXO_API int32_t VL_Pexo_ExportProjectToHTML() noexcept;
// Destroys the manager and its Qt objects; called at shut-down, before the application object goes.
VL_PEXO_API void VL_Pexo_Release() noexcept;

}  // extern "C"
