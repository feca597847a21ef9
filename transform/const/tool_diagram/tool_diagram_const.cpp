// The tool diagram type (specificationDgr), in which the tool's diagram types are drawn as boxes and the
// lines between them. Its third pop-up item is numbered 4, so the items added through
// add_PopUpElement continue from 5.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/diagram_types.h"
#include "root/elem_types.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" void T7_Func_specificationDgr_const() {
  T7_Var_2 diagramType = newGraphDiagramType("specificationDgr", "Specification Diagram");
  T7_Var_2 popUp = newObject(cls::PopUpDiagram);
  popUp.setAttr(nm(attr::PopUpDiagram_id), "popUpDgr");
  popUp.addLink(diagramType, nm(role::PopUpDiagram_eType));
  addHandWrittenItem(popUp, "Export", 1, proc::specific_export);
  addHandWrittenItem(popUp, "Import", 2, proc::import);
  addHandWrittenItem(popUp, "Import Setara", 4, proc::setara_import);
  addPopUpItems(popUp, {{"Add ToolBar", proc::add_toolbar}, {"Add PopUp", proc::add_popUp}});
  T7_Var_2 toolbar = newObject(cls::Toolbar);
  toolbar.addLink(diagramType, nm(role::Toolbar_graphDiagramType));
  T7_Var_2 palette = T7_Func_create_specificationDgr_palette(T7_Var_2(diagramType));

  T7_Var_2 nodeType = T7_Func_create_specificationDgr_diagramType_type(T7_Var_2(diagramType), T7_Var_2(palette));
  T7_Var_2 nodeStyle = T7_Func_create_specificationDgr_style_diagramType();
  nodeType.addLink(nodeStyle, nm(role::ElemType_elemStyle));

  T7_Var_2 edgeType = T7_Func_create_specificationDgr_diagramLine_type(T7_Var_2(diagramType), T7_Var_2(palette));
  T7_Func_add_pair(T7_Var_2(edgeType), "diagramType", "diagramType", "diagramLine");
  T7_Var_2 edgeStyle = T7_Func_create_specificationDgr_diagramLine_style();
  edgeType.addLink(edgeStyle, nm(role::ElemType_elemStyle));
}
