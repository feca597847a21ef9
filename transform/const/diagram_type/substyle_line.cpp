// The line from a styled line to its sub-style line. Its pop-up menu is named "subStyle" and
// has no items.
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_substyle_line_type(T7_Var_2 graphDiagramType, T7_Var_2) {
  T7_Var_2 edgeType = newElemType(
      cls::EdgeType, {{attr::ElemType_id, "substyle_line"}, {attr::ElemType_caption, "substyle_line"}},
      graphDiagramType);
  addPopUpMenu(edgeType, "subStyle", {});
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_substyle_line_style() {
  return newEdgeStyle(
      {.id = "substyle_line", .caption = "substyle_line", .lineColor = 12632256, .start = {.shapeCode = 2}});
}

}  // extern "C"
