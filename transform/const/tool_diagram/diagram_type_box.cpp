// The box kind of the tool diagram: a box stands for one of the tool's diagram types.
// Its pop-up menu has the id "project_dgr_diagramType".
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_specificationDgr_diagramType_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 nodeType = newElemType(cls::NodeType,
                                  {{attr::ElemType_id, "diagramType"},
                                   {attr::ElemType_caption, "Diagram Type"},
                                   {attr::ElemType_procCreateElementDomain, proc::create_diagramType},
                                   {attr::ElemType_l2ClickEvent, proc::navigate},
                                   {attr::ElemType_procDeleteElement, proc::delete_specification_diagram_element}},
                                  graphDiagramType);
  addNameCompartType(nodeType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(nodeType), T7_Var_2(palette), "diagramType");
  addPopUpMenu(nodeType, "project_dgr_diagramType",
               {{"Delete", proc::delete_}, {"Properties", proc::l2Click_BoxProperties}});
  return nodeType;
}

// The style's compartment styles stand in the order of the type's compartment types: "Name"
// is tied to "VQ#Name" by the final pass, "IconPath" stays untied.
T7_Var_2 T7_Func_create_specificationDgr_style_diagramType() {
  T7_Var_2 style = newNodeStyle(
      {.id = "diagramType", .caption = "Diagram Type", .bkgColor = 15655141, .width = 110, .height = 45});
  for (const CompartStyleValues& values : {CompartStyleValues{.id = "Name", .alignment = 1, .adornment = 1},
                                           CompartStyleValues{.id = "IconPath", .isVisible = 0}}) {
    newCompartStyle(values).addLink(style, nm(role::CompartStyle_elemStyle));
  }
  return style;
}

}  // extern "C"
