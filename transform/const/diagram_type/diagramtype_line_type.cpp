// The line kind of the diagram-type diagram: a line drawn with it defines one of the tool's
// line types. Its "Delete" item names delete, as the box kind's does.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_line_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "line"},
                                   {attr::ElemType_caption, "line"},
                                   {attr::ElemType_procCreateElementDomain, proc::add_type},
                                   {attr::ElemType_l2ClickEvent, proc::l2Click_BoxProperties},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_elem}},
                                  graphDiagramType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "Line");
  addPopUpMenu(edgeType, "line",
               {{"Delete", proc::delete_},
                {"Properties", proc::l2Click_BoxProperties},
                {"Add Style", proc::add_line_elemStyle}});
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_line_style() {
  return newEdgeStyle({.id = "line", .caption = "line", .end = {.shapeCode = 3}});
}

}  // extern "C"
