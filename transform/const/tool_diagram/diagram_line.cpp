// The line kind of the tool diagram, between two diagram-type boxes. Its "Delete"
// item names no procedure, unlike the box kind's.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_specificationDgr_diagramLine_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "diagramLine"},
                                   {attr::ElemType_caption, "diagramLine"},
                                   {attr::ElemType_l2ClickEvent, proc::newBox_Box_diagramType},
                                   {attr::ElemType_procCreateElementDomain, proc::add_type}},
                                  graphDiagramType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "diagramLine");
  addPopUpMenu(edgeType, "diagramLine", {{"Delete", ""}, {"Properties", proc::l2Click_BoxProperties}});
  return edgeType;
}

T7_Var_2 T7_Func_create_specificationDgr_diagramLine_style() {
  return newEdgeStyle({.id = "diagramLine", .caption = "diagramLine", .end = {.shapeCode = 3}});
}

}  // extern "C"
