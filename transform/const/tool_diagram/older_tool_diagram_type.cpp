// An older, smaller form of the tool diagram type (specificationDgr) that nothing calls: its pop-up is
// named through "name", and the same menu serves the empty diagram and a selection.
#include "const/main_procedures.h"
#include "const/procedures.h"
#include "root/diagram_types.h"
#include "root/elem_types.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" T7_Var_2 T7_Func_specificationDgr_graphDiagramType() {
  T7_Var_2 diagramType = newGraphDiagramType("specificationDgr", "specificationDgr", 1);
  T7_Var_2 popUp = newObject(cls::PopUpDiagram);
  popUp.setAttr(nm(attr::PopUpDiagram_name), "popUpDgr");
  addHandWrittenItem(popUp, "Export", 1, proc::specific_export);
  addHandWrittenItem(popUp, "Delete", 1, std::nullopt);
  popUp.addLink(diagramType, nm(role::PopUpDiagram_eType));
  popUp.addLink(diagramType, nm(role::PopUpDiagram_cType));
  return diagramType;
}
