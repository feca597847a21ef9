// The generalization line between two class boxes. It comes before the subclass-of line on
// their shared palette entry "SubclassOf", so a line drawn with that entry becomes a
// generalization.
#include "const/procedures.h"
#include "diagram_type/subclass_lines.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_generalization_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  return createSubclassLineType("generalization", graphDiagramType, palette);
}

T7_Var_2 T7_Func_create_diagramType_generalization_style() {
  return newEdgeStyle(
      {.id = "generalization", .caption = "generalization", .lineType = 1, .end = {.shapeCode = 2}});
}

}  // extern "C"
