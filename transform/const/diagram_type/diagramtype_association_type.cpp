// The association line between two class boxes: a domain association with its role names and
// cardinalities.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "diagram_type/role_compartments.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

// Creates the line's type under the given diagram type, then adds its role compartments, palette
// entry and menu. The palette must already hold its entries, since the type is tied to one of them
// by name.
T7_Var_2 T7_Func_create_diagramType_association_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "association"},
                                   {attr::ElemType_caption, "association"},
                                   {attr::ElemType_l2ClickEvent, proc::association_properties},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_association_domain},
                                   {attr::ElemType_openPropertiesOnElementCreate, true}},
                                  graphDiagramType);
  addRoleCompartments(edgeType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "Association");
  // Properties runs the same procedure as the l2ClickEvent above, so a change of one usually calls
  // for the other.
  addPopUpMenu(edgeType, "association", {{"Delete", proc::delete_}, {"Properties", proc::association_properties}},
               ItemAdder::Second);
  return edgeType;
}

// The style is returned without a link to its type; addKind joins the two through
// ElemType_elemStyle. Unlike the composition style, it sets no end shape.
T7_Var_2 T7_Func_create_diagramType_association_style() {
  return newEdgeStyle({.id = "association", .caption = "association", .lineType = 1});
}

}  // extern "C"
