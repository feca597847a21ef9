// A box that stands for a palette entry creating lines. Reached by name only: the default tool
// definition does not add this kind.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "diagram_type/palette_entry_kind.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

const PaletteEntryKind kPaletteLine{"paletteLine", proc::newBox_paletteLine_diagramType, std::nullopt, "PaletteLine",
                                    ";paletteLine"};

}  // namespace

extern "C" {

T7_Var_2 T7_Func_create_diagramType_paletteLine_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  return createPaletteEntryType(kPaletteLine, graphDiagramType, palette);
}

T7_Var_2 T7_Func_create_diagramType_paletteLine_style() { return createPaletteEntryStyle(kPaletteLine); }

}  // extern "C"
