// The stereotype line between two element-type boxes or two element-type lines: the element
// type at its start becomes a subtype of the one at its end, until the line goes. Its "Delete"
// item names delete, as the other kinds' do; a double click on it runs nothing.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_stereotype_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "stereotype"},
                                   {attr::ElemType_caption, "stereotype"},
                                   {attr::ElemType_procCreateElementDomain, proc::create_subtype},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_subtype}},
                                  graphDiagramType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "Stereotype");
  addPopUpMenu(edgeType, "stereotype", {{"Delete", proc::delete_}, {"Properties", ""}});
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_stereotype_style() {
  return newEdgeStyle({.id = "stereotype",
                       .caption = "stereotype",
                       .lineWidth = 2,
                       .lineColor = 12632256,
                       .end = {.shapeCode = 11, .lineWidth = 2, .lineColor = 12632256}});
}

}  // extern "C"
