#include "forms/style_dialog_ok.h"

#include <string>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "elements/stereotype_lookups.h"
#include "elements/views_window_state.h"
#include "entry/tool_names.h"
#include "forms/stereotype_styles.h"
#include "forms/view_items.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element types of the tool-definition diagrams, whose edited styles are saved.
constexpr const char* kTypesWithSavedStyles[] = {"box", "line", "diagramLine", "stereotypeBox", "diagramType"};

// The current diagram's views-window state; 0 without a current diagram or active view.
int32_t viewsWindowState() {
  T7_Var_2 activeView(nm(cls::ActiveView));
  if (!activeView.setFirstByRelation(T7_Func_get_current_diagram(), nm(role::GraphDiagram_activeView))) return 0;
  return activeView.getAttrInt(nm(attr::ActiveView_viewsWindowActive));
}

// A stereotype's style is edited on a stereotype element only: a state left by a style dialog
// closed without OK does not take the style of another element.
bool isStereotypeElement(const T7_Var_2& element) {
  return !T7_Func_getCompartmentByTypeId(T7_Var_2(element), "Stereotype name").isNull();
}

// True when the state named a follow-up, which then ran.
bool runFollowUp(int32_t state) {
  T7_Var_2 element(nm(cls::Element));
  element.assign(T7_Func_get_active_element());
  if ((state == 3 || state == 4) && !isStereotypeElement(element)) {
    T7_Func_setViewsWindowActivity(0);
    return false;
  }
  switch (state) {
    case 1:
      T7_Func_makeViewItems(T7_Var_2(element));
      return true;
    case 2:
      T7_Func_makeElemStyle(T7_Var_2(element));
      return true;
    case 3:
      T7_Func_setElementStereotypeStyle(T7_Var_2(element));
      T7_Func_setViewsWindowActivity(0);
      return true;
    case 4:
      T7_Func_setCompartmentStereotypeStyle(T7_Var_2(element));
      T7_Func_setViewsWindowActivity(0);
      return true;
    default:
      return false;
  }
}

void saveStylesOfToolDefinitionElement() {
  const T7_Var_2 element = T7_Func_get_active_element();
  const std::string typeId = T7_Func_get_element_elemType_id(T7_Var_2(element));
  for (const char* id : kTypesWithSavedStyles) {
    if (typeId != id) continue;
    T7_Func_saveStylesCmd(T7_Func_get_element_graphDiagram(T7_Var_2(element)));
    return;
  }
}

}  // namespace

extern "C" {

void T7_Func_OKStyleDialogEvent() {
  T7_Var_2 event(nm(cls::OKStyleDialogEvent));
  T7_Var_2 anyDiagram(nm(cls::GraphDiagram));
  if (!event.setFirstToRoot(nm(cls::OKStyleDialogEvent))) return;
  if (!anyDiagram.setFirstToRoot(nm(cls::GraphDiagram))) return;
  if (!runFollowUp(viewsWindowState())) saveStylesOfToolDefinitionElement();
  if (event.setFirstToRoot(nm(cls::OKStyleDialogEvent))) event.deleteObj();
}

}  // extern "C"
