/*
 * Adds a toolbar object with no tools to the diagram type and returns it for filling.
 */
#include "const/procedures.h"
#include "root/writes.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" T7_Var_2 T7_Func_create_project_diagram_toolbar(T7_Var_2 graphDiagramType) {
  T7_Var_2 toolbar = newObject(cls::Toolbar);
  graphDiagramType.addLink(toolbar, nm(role::GraphDiagramType_toolbar));
  return toolbar;
}
