#include "forms/view_items.h"

#include <string>

#include "elements/commands.h"
#include "elements/deferred_steps.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/mm_elem_iter.h"
#include "t7/natives.h"
#include "views/selected_view.h"

using namespace t7main;
using t7::MMElemIter;
using t7::T7_Var_2;

namespace {

// The sample gets an element style of its own, named as the one it had, so that saving the
// styles leaves the style it shared with its type alone.
void giveOwnElemStyle(T7_Var_2& element) {
  T7_Var_2 previous(nm(cls::ElemStyle));
  std::string id;
  std::string caption;
  if (previous.setFirstByRelation(element, nm(role::Element_elemStyle))) {
    id = previous.getAttrString(nm(attr::ElemStyle_id));
    caption = previous.getAttrString(nm(attr::ElemStyle_caption));
    element.deleteLink(previous, nm(role::Element_elemStyle));
  }
  T7_Var_2 style(nm(cls::ElemStyle));
  style.addObj(nm(cls::ElemStyle));
  element.addLink(style, nm(role::Element_elemStyle));
  style.setAttrString(nm(attr::ElemStyle_id), id);
  style.setAttrString(nm(attr::ElemStyle_caption), caption);
}

// The view's first CompartView of the compartment type, without its style; a new one when the
// view has none.
T7_Var_2 compartViewWithoutStyle(T7_Var_2& view, const T7_Var_2& compartType) {
  T7_Var_2 compartView(nm(cls::CompartView));
  T7_Var_2 style(nm(cls::CompartStyle));
  if (compartView.setFirstByRelation(view, nm(role::View_compartView))) {
    do {
      if (!compartView.isLinked(compartType, nm(role::CompartView_compartType))) continue;
      if (style.setFirstByRelation(compartView, nm(role::CompartView_compartStyle)))
        compartView.deleteLink(style, nm(role::CompartView_compartStyle));
      return compartView;
    } while (compartView.next());
  }
  compartView.addObj(nm(cls::CompartView));
  view.addLink(compartView, nm(role::View_compartView));
  compartView.addLink(compartType, nm(role::CompartView_compartType));
  return compartView;
}

// Every top-level compartment of the type shows the style.
void restyleCompartments(const T7_Var_2& element, const T7_Var_2& compartType, const T7_Var_2& style) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 previous(nm(cls::CompartStyle));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return;
  do {
    if (!compartment.isLinked(compartType, nm(role::Compartment_compartType))) continue;
    if (previous.setFirstByRelation(compartment, nm(role::Compartment_compartStyle)))
      compartment.deleteLink(previous, nm(role::Compartment_compartStyle));
    compartment.addLink(style, nm(role::Compartment_compartStyle));
  } while (compartment.next());
}

std::string normalisedValue(const std::string& value, const std::string& baseType) {
  if (baseType == "Integer") return T7_Func_IntToStr(value.empty() ? 0 : T7_Func_StrToInt(value));
  if (baseType == "Real") return T7_Func_RealToStr(value.empty() ? 0.0 : T7_Func_StrToReal(value));
  if (baseType == "Boolean") return T7_Func_BoolToStr(value.empty() ? false : T7_Func_StrToBool(value));
  return value;
}

T7_Var_2 newCompartStyle() {
  T7_Var_2 copy(nm(cls::CompartStyle));
  copy.addObj(nm(cls::CompartStyle));
  return copy;
}

void deleteCompartments(T7_Var_2& element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  while (compartment.setFirstByRelation(element, nm(role::Element_compartment))) compartment.deleteObj();
}

// A sample edge brings its two end nodes, a sample port its node.
void deleteSampleCompanions(const T7_Var_2& element) {
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  T7_Var_2 node(nm(cls::Node));
  if (element.isTypeOf(nm(cls::Edge))) {
    if (start.setFirstByRelation(element, nm(role::Edge_start)) &&
        end.setFirstByRelation(element, nm(role::Edge_end))) {
      start.deleteObj();
      end.deleteObj();
    }
  } else if (element.isTypeOf(nm(cls::Port)) && node.setFirstByRelation(element, nm(role::Port_node))) {
    node.deleteObj();
  }
}

// Every element the command carries, with its compartments; false when it carries none.
bool deleteCarriedElements(const T7_Var_2& command) {
  T7_Var_2 element(nm(cls::Element));
  bool deleted = false;
  while (element.setFirstByRelation(command, nm(role::Command_element))) {
    deleteCompartments(element);
    element.deleteObj();
    deleted = true;
  }
  return deleted;
}

}  // namespace

extern "C" {

void T7_Func_makeViewItems(T7_Var_2 element) {
  T7_Func_saveStylesCmd(T7_Func_get_element_graphDiagram(T7_Var_2(element)));
  T7_Var_2 view = selectedView();
  if (view.isNull()) return;
  giveOwnElemStyle(element);
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(T7_Func_get_elemType(T7_Var_2(element)), nm(role::ElemType_compartType))) return;
  do {
    T7_Func_checkCompartViewsAndMakeOneIfNeeded(T7_Var_2(view), T7_Var_2(compartType), T7_Var_2(element));
  } while (compartType.next());
}

void T7_Func_checkCompartViewsAndMakeOneIfNeeded(T7_Var_2 view, T7_Var_2 compartType, T7_Var_2 element) {
  // Without a styled sample compartment the view would get an empty style: the type is skipped.
  const T7_Var_2 style = T7_Func_getCompartStyleFromElement(T7_Var_2(element), T7_Var_2(compartType));
  if (style.isNull()) return;
  T7_Var_2 compartView = compartViewWithoutStyle(view, compartType);
  const T7_Var_2 copy = T7_Func_copyStyle(T7_Var_2(style));
  compartView.addLink(copy, nm(role::CompartView_compartStyle));
  restyleCompartments(element, compartType, copy);
}

T7_Var_2 T7_Func_getCompartStyleFromElement(T7_Var_2 element, T7_Var_2 compartType) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 style(nm(cls::CompartStyle));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return style;
  do {
    if (!compartment.isLinked(compartType, nm(role::Compartment_compartType))) continue;
    style.setFirstByRelation(compartment, nm(role::Compartment_compartStyle));
    return style;
  } while (compartment.next());
  return style;
}

T7_Var_2 T7_Func_copyStyle(T7_Var_2 style) {
  T7_Var_2 copy = newCompartStyle();
  copy.setAttrString(nm(attr::CompartStyle_id), style.getAttrString(nm(attr::CompartStyle_id)));
  copy.setAttrString(nm(attr::CompartStyle_caption), style.getAttrString(nm(attr::CompartStyle_caption)));
  return copy;
}

T7_Var_2 T7_Func_copyStyle1(T7_Var_2 style) {
  T7_Var_2 copy = newCompartStyle();
  const std::string className = nm(cls::CompartStyle);
  std::string attribute;
  std::string baseType;
  if (!MMElemIter::instance().firstAttr(className, attribute, baseType)) return copy;
  do {
    copy.setAttr(attribute, normalisedValue(style.getAttrByObjType(attribute), baseType));
  } while (MMElemIter::instance().nextAttr(className, attribute, baseType));
  return copy;
}

void T7_Func_deleteActiveElement() {
  // A sample's removal carries the sample and the boxes it brought: the active symbol may be a
  // real element by now, and a sample the user deleted already leaves nothing to do.
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.assign(T7_Func_get_deferred_step_diagram());
  if (!diagram.isNull()) {
    if (deleteCarriedElements(deferredStepCommand())) T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
    return;
  }
  T7_Var_2 element(nm(cls::Element));
  element.assign(T7_Func_get_active_element());
  if (element.isNull()) return;
  deleteSampleCompanions(element);
  // Held apart from the element, whose deletion would end a cursor along its link.
  diagram.assign(T7_Func_get_element_graphDiagram(T7_Var_2(element)));
  deleteCompartments(element);
  element.deleteObj();
  T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
}

}  // extern "C"
