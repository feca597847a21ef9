// A box that stands for a palette entry creating boxes. Reached by name only: the default tool
// definition does not add this kind.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "diagram_type/palette_entry_kind.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

const PaletteEntryKind kPaletteBox{"paletteBox", proc::newBox_paletteBox_diagramType,
                                   proc::newBox_paletteBox_diagramType, "PaletteBox", "paletteBox"};

}  // namespace

extern "C" {

T7_Var_2 T7_Func_create_diagramType_paletteBox_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  return createPaletteEntryType(kPaletteBox, graphDiagramType, palette);
}

T7_Var_2 T7_Func_create_diagramType_paletteBox_style() { return createPaletteEntryStyle(kPaletteBox); }

}  // extern "C"
