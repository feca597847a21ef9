// The stereotype line from an element type's box to its stereotype box; the arrow sits at the
// element's end.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_stereotypeLine_type(T7_Var_2 graphDiagramType, T7_Var_2) {
  T7_Var_2 edgeType = newElemType(
      cls::EdgeType, {{attr::ElemType_id, "stereotypeLine"}, {attr::ElemType_caption, "stereotypeLine"}},
      graphDiagramType);
  addPopUpMenu(edgeType, "stereotypeLine", {{"Delete", proc::delete_}}, ItemAdder::Second);
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_stereotypeLine_style() {
  return newEdgeStyle(
      {.id = "stereotypeLine", .caption = "stereotypeLine", .lineType = 1, .start = {.shapeCode = 2}});
}

}  // extern "C"
