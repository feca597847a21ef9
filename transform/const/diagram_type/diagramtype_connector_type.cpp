// A connector kind that the default tool definition does not add; reached by name only. Its
// "Delete" item names delete, as the line kind's does.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_connector_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "connector"},
                                   {attr::ElemType_caption, "connector"},
                                   {attr::ElemType_createElement, proc::diagramType_create_connector},
                                   {attr::ElemType_procCreateElementDomain, proc::diagramType_create_connector}},
                                  graphDiagramType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "Line");
  addPopUpMenu(edgeType, "connector", {{"Delete", proc::delete_}, {"Properties", ""}});
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_connector_style() {
  return newEdgeStyle({.id = "connector",
                       .caption = "connector",
                       .lineWidth = 2,
                       .dashLength = 3,
                       .breakLength = 3,
                       .lineColor = 12632256});
}

}  // extern "C"
