// The printing and export library's entries before it can build diagrams off screen: no
// diagram is found to print and no project is exported.
#include "htmlexport/pexo.h"

extern "C" {

void VL_Pexo_Init() noexcept {}
bool VL_Pexo_OpenProject() noexcept { return true; }
bool VL_Pexo_CreateProject() noexcept { return true; }
int32_t VL_Pexo_PrintDiagram(int32_t) noexcept { return 0; }
int32_t VL_Pexo_ExportProjectToHTML() noexcept { return 0; }

}  // extern "C"
