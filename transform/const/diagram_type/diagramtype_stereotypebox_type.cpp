// The stereotype box: a stereotype of an element type, joined to the type's box by a
// stereotype line. Its pop-up menu shares the id "box" with the box kind's. Its Cut, Copy and
// Delete items name the procedures of the class box's like items.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_stereotypeBox_type(T7_Var_2 graphDiagramType, T7_Var_2) {
  T7_Var_2 nodeType = newElemType(cls::NodeType,
                                  {{attr::ElemType_id, "stereotypeBox"},
                                   {attr::ElemType_caption, "stereotypeBox"},
                                   {attr::ElemType_l2ClickEvent, proc::stereotype_BoxProperties}},
                                  graphDiagramType);
  addPopUpMenu(nodeType, "box",
               {{"Cut", ""}, {"Copy", ""}, {"Delete", proc::delete_}, {"Properties", proc::l2Click_BoxProperties}});
  return nodeType;
}

T7_Var_2 T7_Func_create_diagramType_stereotypeBox_style() {
  return newNodeStyle(
      {.id = "stereotypeBox", .caption = "stereotypeBox", .bkgColor = 15655141, .width = 110, .height = 45});
}

}  // extern "C"
