// Stand-in for undo, the metamodel and profile windows: undo and redo do nothing, the
// metamodel and profile open nothing.
#include "host/trovi.h"
#include "window/special_diagrams.h"

namespace host {

void BuildMetamodelDiagram(TMyMDIForm&) {}
void BuildProfileDiagram(TMyMDIForm&, int32_t) {}

}  // namespace host

extern "C" {

bool VL_Trovi_OpenMetaModel() noexcept { return true; }
bool VL_Trovi_OpenProfile() noexcept { return false; }
int32_t VL_Trovi_MakeUndo(int32_t) noexcept { return 0; }
int32_t VL_Trovi_MakeRedo(int32_t) noexcept { return 0; }

}  // extern "C"
