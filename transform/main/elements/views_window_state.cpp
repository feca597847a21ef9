#include "elements/views_window_state.h"

#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_setViewsWindowActivity(int32_t state) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 activeView(nm(cls::ActiveView));
  diagram.assign(T7_Func_get_current_diagram());
  // An ActiveView that no diagram reaches would hold a state nobody reads.
  if (diagram.isNull()) return;
  if (!activeView.setFirstByRelation(diagram, nm(role::GraphDiagram_activeView))) {
    activeView.addObj(nm(cls::ActiveView));
    diagram.addLink(activeView, nm(role::GraphDiagram_activeView));
  }
  activeView.setAttrInt(nm(attr::ActiveView_viewsWindowActive), state);
}

}  // extern "C"
