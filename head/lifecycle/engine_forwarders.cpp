// Calls of the main program and the engines that the head library passes on to one engine.
#include "head/lifecycle.h"
#include "head/libraries.h"
#include "host/trovi.h"
#include "htmlexport/pexo.h"
#include "tree/vl_tree.h"

extern "C" {

int32_t VL_Mavo_CloseTree() noexcept { return VL_Tree_CloseProject(); }
int32_t VL_Mavo_RefreshTree() noexcept { return VL_Tree_Refresh(); }
bool VL_Mavo_OpenProjectDiagram() noexcept { return VL_Trovi_OpenProjectDiagram(); }
bool VL_Mavo_OpenMetaModel() noexcept { return VL_Trovi_OpenMetaModel(); }
bool VL_Mavo_OpenProfile() noexcept { return VL_Trovi_OpenProfile(); }
bool VL_Mavo_OpenDiagram(int32_t diagramId) noexcept { return VL_Trovi_OpenEditor(0, diagramId, 0) != nullptr; }
bool VL_Mavo_CloseDiagram(int32_t diagramId) noexcept { return VL_Trovi_CloseEditor(0, diagramId) != 0; }

bool VL_Mavo_CloseAllDiagrams() noexcept {
  VL_Mavo_CallFormara("CloseAllDialogWindows");
  return VL_Trovi_CloseAllEditors(0) != 0;
}

bool VL_Mavo_SaveAllDiagrams() noexcept { return VL_Trovi_SaveAllEditors(0) != 0; }
// Printing and exporting read the stored diagrams: the open windows store theirs first, as
// closing them would, so that the result shows what the windows show.
int32_t VL_Mavo_ExportProjectToHTML() noexcept {
  VL_Trovi_SaveAllEditors(0);
  return VL_Pexo_ExportProjectToHTML();
}

int32_t VL_Mavo_PrintDiagram(int32_t diagramId) noexcept {
  VL_Trovi_SaveAllEditors(0);
  return VL_Pexo_PrintDiagram(diagramId);
}

}  // extern "C"
