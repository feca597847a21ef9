// The element-style box: a box's element style, drawn as a box joined to it by a style line.
// Its compartment style "name" is tied to the compartment type "Name" only by the root's
// final pass. No palette entry: main's new_ElemStyle1 creates these boxes.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/elem_types.h"
#include "root/styles.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_create_diagramType_elemStyle_type(T7_Var_2 graphDiagramType, T7_Var_2) {
  T7_Var_2 nodeType = newElemType(cls::NodeType,
                                  {{attr::ElemType_id, "elemStyle_type"},
                                   {attr::ElemType_caption, "elemStyle_type"},
                                   {attr::ElemType_l2ClickEvent, proc::make_elemStyle_properties}},
                                  graphDiagramType);
  T7_Var_2 nameType = addNumberedCompartType(nodeType, "Name");
  T7_Var_2 form = newObject(cls::PropertyDiagram);
  form.setAttr(nm(attr::PropertyDiagram_id), "ElemStyle");
  form.addLink(nodeType, nm(role::PropertyDiagram_elemType));
  T7_Var_2 row = newObject(cls::PropertyRow);
  writeAttrs(row, {{attr::PropertyRow_id, "name"}, {attr::PropertyRow_rowType, "InputRow"}});
  row.addLink(form, nm(role::PropertyRow_propertyDiagram));
  row.addLink(nameType, nm(role::PropertyRow_compartType));
  addPopUpMenu(nodeType, "elemStyle_type",
               {{"Delete", proc::delete_}, {"Properties", proc::make_elemStyle_properties}});
  return nodeType;
}

T7_Var_2 T7_Func_create_diagramType_elemStyle_style() {
  T7_Var_2 style = newNodeStyle(
      {.id = "elemStyle_type", .caption = "elemStyle_type", .bkgColor = 13417286, .width = 50, .height = 50});
  newCompartStyle({.id = "name", .nr = 1, .alignment = 1, .adornment = 1, .fontStyle = 2})
      .addLink(style, nm(role::CompartStyle_elemStyle));
  return style;
}

}  // extern "C"
