/*
 * Adds a palette object with no entries to the diagram type and returns it for filling.
 */
#include "const/procedures.h"
#include "root/writes.h"

using namespace t7const;
using t7::T7_Var_2;

extern "C" T7_Var_2 T7_Func_create_project_diagram_palette(T7_Var_2 graphDiagramType) {
  T7_Var_2 palette = newObject(cls::Palette);
  graphDiagramType.addLink(palette, nm(role::GraphDiagramType_palette));
  return palette;
}
