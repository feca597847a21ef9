#pragma once
// The diagram printing and HTML export library's entries, called by the head library.
#include <cstdint>

#define VL_PEXO_API __attribute__((visibility("default")))

extern "C" {

VL_PEXO_API void VL_Pexo_Init() noexcept;
VL_PEXO_API bool VL_Pexo_OpenProject() noexcept;
VL_PEXO_API bool VL_Pexo_CreateProject() noexcept;
// 17 when the diagram was printed, 0 when it was not found.
VL_PEXO_API int32_t VL_Pexo_PrintDiagram(int32_t diagramId) noexcept;
// Non-zero when the project was exported.
VL_PEXO_API int32_t VL_Pexo_ExportProjectToHTML() noexcept;

}  // extern "C"
