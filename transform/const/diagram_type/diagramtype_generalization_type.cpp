// The generalization line between two class boxes. It shares the palette entry "SubclassOf"
// with the subclass-of line and comes first there, so a line drawn with that entry becomes a
// generalization. Its pop-up menu is named "subclassOf".
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/main_procedures.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_generalization_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "generalization"},
                                   {attr::ElemType_caption, "generalization"},
                                   {attr::ElemType_procCreateElementDomain, proc::subclassOf_domain},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_subclassOf_domain}},
                                  graphDiagramType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(edgeType), T7_Var_2(palette), "SubclassOf");
  addPopUpMenu(edgeType, "subclassOf", {{"Delete", proc::delete_}}, ItemAdder::Second);
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_generalization_style() {
  return newEdgeStyle(
      {.id = "generalization", .caption = "generalization", .lineType = 1, .end = {.shapeCode = 2}});
}

}  // extern "C"
