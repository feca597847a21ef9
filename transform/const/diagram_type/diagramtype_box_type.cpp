// The box kind of the diagram-type diagram: each box drawn with the palette entry "Box" stands
// for a box element type of the tool being defined. The style's id "box" is what main's
// add_type looks for as the model of a new element type's style.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_box_type(T7_Var_2 graphDiagramType, T7_Var_2 palette) {
  T7_Var_2 nodeType = newElemType(cls::NodeType,
                                  {{attr::ElemType_id, "box"},
                                   {attr::ElemType_caption, "box"},
                                   {attr::ElemType_procCreateElementDomain, proc::add_type},
                                   {attr::ElemType_procDeleteElementDomain, proc::delete_elem},
                                   {attr::ElemType_l2ClickEvent, proc::l2Click_BoxProperties}},
                                  graphDiagramType);
  addNameCompartType(nodeType);
  T7_Func_connect_elemType_to_palette_by_name(T7_Var_2(nodeType), T7_Var_2(palette), "Box");
  addPopUpMenu(nodeType, "box",
               {{"Add ElemStyle", proc::new_ElemStyle1},
                {"Add CompartStyles", proc::make_compartment_style_form},
                {"Cut", ""},
                {"Copy", ""},
                {"Delete", proc::delete_},
                {"Properties", proc::l2Click_BoxProperties},
                {"Kavu Test", proc::kavu_test}});
  return nodeType;
}

T7_Var_2 T7_Func_create_diagramType_box_style() {
  return newNodeStyle({.id = "box", .caption = "box", .bkgColor = 15655141, .width = 110, .height = 45});
}

}  // extern "C"
