// The subclass-of line between two class boxes: one domain class is a subclass of another.
#include "const/procedures.h"
#include "diagram_type/subclass_lines.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_subclassOf_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  return createSubclassLineType("subclassOf", graphDiagramType, palette);
}

T7_Var_2 T7_Func_create_diagramType_subclassOf_style() {
  return newEdgeStyle({.id = "subclassOf", .caption = "subclassOf", .lineType = 1, .start = {.shapeCode = 2}});
}

}  // extern "C"
