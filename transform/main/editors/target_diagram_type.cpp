/*
 * Follows the target link of the current diagram to a diagram type; the cursor is returned even
 * when the search fails, so callers have to test it for null.
 */
#include "editors/target_diagram_type.h"

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_get_current_target_graphDiagramType() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 targetType(nm(cls::GraphDiagramType));
  diagram.assign(T7_Func_get_current_diagram());
  if (!targetType.setFirstByRelation(diagram, nm(role::GraphDiagram_target_type))) {
    T7_Func_showMsg("Error in get_current_target_graphDiagramType");
  }
  return targetType;
}

}  // extern "C"
