// The style line from a box to its element-style box.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

// The palette parameter is unnamed because no entry draws this line; it stays so that the
// signature fits the type pointer in DiagramTypeKind.
T7_Var_2 T7_Func_create_diagramType_styleLine_type(T7_Var_2 graphDiagramType, T7_Var_2) {
  T7_Var_2 edgeType = newElemType(
      cls::EdgeType, {{attr::ElemType_id, "styleLine"}, {attr::ElemType_caption, "styleLine"}}, graphDiagramType);
  addPopUpMenu(edgeType, "styleLine", {{"Delete", proc::delete_}, {"Properties", proc::properties_test}});
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_styleLine_style() {
  // The shape is at the end side, which the kind table's pair makes the element-style box.
  return newEdgeStyle({.id = "styleLine", .caption = "styleLine", .end = {.shapeCode = 3}});
}

}  // extern "C"
