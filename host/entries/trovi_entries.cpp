// The editor host's entries while it has no editor windows yet: every entry answers as the
// host does with an empty window list, and nothing opens a window.
#include "host/trovi.h"

extern "C" {

void VL_Trovi_Init() noexcept {}
void VL_Trovi_Close() noexcept {}
bool VL_Trovi_OpenProject() noexcept { return true; }
bool VL_Trovi_CreateProject() noexcept { return true; }
bool VL_Trovi_CloseProject() noexcept { return true; }
bool VL_Trovi_OpenProjectDiagram() noexcept { return false; }
bool VL_Trovi_OpenMetaModel() noexcept { return true; }
bool VL_Trovi_OpenProfile() noexcept { return false; }
QWidget* VL_Trovi_OpenEditor(int32_t, int32_t, int32_t) noexcept { return nullptr; }
int32_t VL_Trovi_CloseEditor(int32_t, int32_t) noexcept { return 1; }
int32_t VL_Trovi_CloseAllEditors(int32_t) noexcept { return 1; }
int32_t VL_Trovi_SaveAllEditors(int32_t) noexcept { return 1; }
int32_t VL_Trovi_AfterConfiguration(int32_t) noexcept { return 1; }
int32_t VL_Trovi_Continue(int32_t) noexcept { return 0; }

}  // extern "C"
