// The sub-style line: a style of a line, drawn between the styled line's ends by main's
// add_line_elemStyle.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

// Takes no palette entry, so the second parameter is unnamed. The kind table lets this line run
// from box to box, and substyle_line then ties the styled line to it.
T7_Var_2 T7_Func_create_diagramType_subStyle_type(T7_Var_2 graphDiagramType, T7_Var_2) {
  // One procedure serves the properties attribute, the double click and the menu item; change all
  // three together to keep them alike.
  T7_Var_2 edgeType = newElemType(cls::EdgeType,
                                  {{attr::ElemType_id, "subStyle"},
                                   {attr::ElemType_caption, "subStyle"},
                                   {attr::ElemType_procProperties, proc::make_elemStyle_properties},
                                   {attr::ElemType_l2ClickEvent, proc::make_elemStyle_properties}},
                                  graphDiagramType);
  addPopUpMenu(edgeType, "subStyle", {{"Delete", proc::delete_}, {"Properties", proc::make_elemStyle_properties}});
  return edgeType;
}

T7_Var_2 T7_Func_create_diagramType_subStyle_style() {
  // Only the end side is given a shape.
  return newEdgeStyle({.id = "subStyle", .caption = "subStyle", .lineType = 1, .end = {.shapeCode = 3}});
}

}  // extern "C"
