// The root procedure: the three diagram types of the default tool definition, then the ties
// between compartment types and compartment styles, then the two singletons the platform
// expects. Nothing is looked for first: every run adds a complete set.
#include "const/procedures.h"
#include "root/writes.h"
#include "t7_entry/lib_main.h"

using namespace t7const;
using t7::T7_Var_2;

void t7entry::runRootProcedure() { T7_Func_const(); }

extern "C" {

void T7_Func_const() {
  T7_Func_specificationDgr_const();
  T7_Func_project_diagram_const();
  T7_Func_diagramType_const();
  T7_Func_add_links_from_compartType_to_compartStyle();
  newObject(cls::GraphClipboard);
  newObject(cls::FirstCmdPtr);
}

void T7_Func_add_links_from_compartType_to_compartStyle() {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  if (!diagramType.setFirstToRoot(nm(cls::GraphDiagramType))) return;
  do {
    T7_Func_add_links_from_compartType_to_compartStyle__graphDiagramType(T7_Var_2(diagramType));
  } while (diagramType.next());
}

void T7_Func_add_links_from_compartType_to_compartStyle__graphDiagramType(T7_Var_2 graphDiagramType) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!elemType.setFirstByRelation(graphDiagramType, nm(role::GraphDiagramType_elemType))) return;
  do {
    T7_Func_add_links_from_compartType_to_compartStyle__elemType(T7_Var_2(elemType));
  } while (elemType.next());
}

// Pairs by position only, and ends with the shorter list.
void T7_Func_add_links_from_compartType_to_compartStyle__elemType(T7_Var_2 elemType) {
  T7_Var_2 elemStyle(nm(cls::ElemStyle));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 compartStyle(nm(cls::CompartStyle));
  if (!elemStyle.setFirstByRelation(elemType, nm(role::ElemType_elemStyle))) return;
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
  if (!compartStyle.setFirstByRelation(elemStyle, nm(role::ElemStyle_compartStyle))) return;
  do {
    compartType.addLink(compartStyle, nm(role::CompartType_compartStyle));
  } while (compartType.next() && compartStyle.next());
}

}  // extern "C"
