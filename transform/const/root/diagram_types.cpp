/*
 * Creates a diagram type object and returns it unlinked, so the caller ties palette, toolbar and
 * menus to it afterwards.
 */
#include "root/diagram_types.h"

#include "root/writes.h"

namespace t7const {

using t7::T7_Var_2;

T7_Var_2 newGraphDiagramType(const std::string& id, const std::string& caption, int32_t layoutMode) {
  T7_Var_2 diagramType = newObject(cls::GraphDiagramType);
  // A call with just id and caption, as for projectDiagram, stores 0, 3, 16775408, 1000 and 1000
  // after them.
  writeAttrs(diagramType, {{attr::GraphDiagramType_id, id},
                           {attr::GraphDiagramType_caption, caption},
                           {attr::GraphDiagramType_layoutMode, layoutMode},
                           {attr::GraphDiagramType_layoutAlgorithm, 3},
                           {attr::GraphDiagramType_bkgColor, 16775408},
                           {attr::GraphDiagramType_screenZoom, 1000},
                           {attr::GraphDiagramType_printZoom, 1000}});
  return diagramType;
}

}  // namespace t7const
