// The composition line between two class boxes: an association with a diamond at its end, whose
// pair of roles goes with it as an association's does.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "diagram_type/role_compartments.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_composition_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "composition"},
                                   {attr::ElemType_caption, "composition"},
                                   {attr::ElemType_l2ClickEvent, proc::association_properties},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_association_domain}},
                                  graphDiagramType);
  addRoleCompartments(edgeType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "Composition");
  addPopUpMenu(edgeType, "composition", {{"Delete", proc::delete_}, {"Properties", proc::association_properties}},
               ItemAdder::Second);
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_composition_style() {
  return newEdgeStyle({.id = "composition", .caption = "composition", .lineType = 1, .end = {.shapeCode = 10}});
}

}  // extern "C"
