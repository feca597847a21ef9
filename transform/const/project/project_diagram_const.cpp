// The project diagram type: empty palette and toolbar, and one pop-up item that opens the
// tool diagram. Its pop-up menu has no id; it is reached only from the diagram type.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/diagram_types.h"
#include "root/elem_types.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" void T7_Func_project_diagram_const() {
  T7_Var_2 diagramType = newGraphDiagramType("projectDiagram", "Project Diagram");
  T7_Func_create_project_diagram_palette(T7_Var_2(diagramType));
  T7_Func_create_project_diagram_toolbar(T7_Var_2(diagramType));
  T7_Var_2 popUp = newObject(cls::PopUpDiagram);
  popUp.addLink(diagramType, nm(role::PopUpDiagram_eType));
  addPopUpItems(popUp, {{"Specification Diagram", proc::show_specificationDgr}}, ItemAdder::Second);
}
