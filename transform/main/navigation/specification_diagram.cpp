#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "entry/project.h"
#include "entry/tool_names.h"
#include "navigation/navigation.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" void T7_Func_show_specificationDgr(T7_Var_2&) {
  T7_Var_2 specificationType(nm(cls::GraphDiagramType));
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 made(nm(cls::GraphDiagram));
  specificationType.assign(T7_Func_get_graphDiagramType_by_id("specificationDgr"));
  // Without its type, a specification diagram would be stored as a diagram of no type.
  if (specificationType.isNull()) return;
  if (diagram.setFirstByRelation(specificationType, nm(role::GraphDiagramType_graphDiagram))) {
    T7_Func_activeDgrCmd(T7_Var_2(diagram));
    return;
  }
  made.addObj(nm(cls::GraphDiagram));
  made.addLink(specificationType, nm(role::GraphDiagram_graphDiagramType));
  // The specification diagram describes the types that the project diagram shows.
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  made.addLink(projectType, nm(role::GraphDiagram_target_type));
  T7_Func_activeDgrCmd(T7_Var_2(made));
}
