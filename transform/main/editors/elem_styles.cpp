/*
 * Gives an element type a further style and draws an element that stands for it. For a box, a new
 * node is drawn and joined to it; for a line, a second line is drawn between the same ends and a
 * tie joins the two. Both paths then hand the joining edge to one shared step, which copies the
 * style the new element was drawn with, links the copy to the type and puts it in place of the old
 * one on the element. That step relies on the edge's direction, from the defining element to the
 * style element.
 */
#include "editors/elem_styles.h"

#include <string>

#include "elements/commands.h"
#include "elements/element_creation.h"
#include "elements/feature_copy.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/edge_rules.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Of the class of the style it copies: a box's or line's style keeps the attributes that the
// editor writes into it when its look is saved (size, picture, line ends).
T7_Var_2 copyOfStyle(const T7_Var_2& style) {
  const std::string styleClass = T7_Func_get_instance_type(T7_Var_2(style));
  T7_Var_2 copy(nm(cls::ElemStyle));
  // The copy must exist as an object, of the source's own class, before the attributes can be
  // written into it.
  copy.addObj(styleClass);
  return T7_Func_copy_class_with_attributes(styleClass, T7_Var_2(style), T7_Var_2(copy));
}

// Null when there is no active element with a type; the callers report that under their own names.
T7_Var_2 activeElementTargetType() {
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_target_type));
  return elemType;
}

}  // namespace

extern "C" {

// The types are looked up first: without them nothing is drawn.
void T7_Func_new_ElemStyle1(T7_Var_2&) {
  const T7_Var_2 diagram = T7_Func_get_current_diagram();
  const T7_Var_2 box = T7_Func_get_active_element();
  const T7_Var_2 styleBoxType = T7_Func_get_ElemType_by_id("elemStyle_type");
  const T7_Var_2 styleLineType = T7_Func_get_ElemType_by_id("styleLine");
  T7_Var_2 boxDiagram(nm(cls::GraphDiagram));
  if (box.isNull() || styleBoxType.isNull() || styleLineType.isNull()) {
    T7_Func_showMsg("Error in new_ElemStyle1");
    return;
  }
  // The node comes before the edge because it is the edge's end. The box has to be the start,
  // since add_elemStyle_domain reads the type from that side.
  const T7_Var_2 styleBox = T7_Func_add_node(T7_Var_2(diagram), T7_Var_2(nm(cls::Node)), T7_Var_2(styleBoxType));
  if (styleBox.isNull()) {
    T7_Func_showMsg("Error in new_ElemStyle1");
    return;
  }
  const T7_Var_2 styleLine =
      T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(styleLineType), T7_Var_2(box), T7_Var_2(styleBox));
  // This lookup is only a test; when it fails, no new style is made for the type.
  if (!boxDiagram.setFirstByRelation(box, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in new_ElemStyle1");
    return;
  }
  T7_Func_activeElementCmd(T7_Var_2(styleBox));
  T7_Func_add_elemStyle_domain(T7_Var_2(styleLine));
}

void T7_Func_add_line_elemStyle(T7_Var_2&) {
  const T7_Var_2 diagram = T7_Func_get_current_diagram();
  const T7_Var_2 line = T7_Func_get_active_element();
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  if (!start.setFirstByRelation(line, nm(role::Edge_start)) || !end.setFirstByRelation(line, nm(role::Edge_end))) {
    T7_Func_showMsg("Error in new_ElemStyle1");
    return;
  }
  const T7_Var_2 styleLineType = T7_Func_get_ElemType_by_id("subStyle");
  const T7_Var_2 tieType = T7_Func_get_ElemType_by_id("substyle_line");
  if (styleLineType.isNull() || tieType.isNull()) {
    T7_Func_showMsg("Error in new_ElemStyle1");
    return;
  }
  // For a line from A to B this draws a second line from A to B, and the tie below then runs from
  // the first line to the second.
  const T7_Var_2 styleLine =
      T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(styleLineType), T7_Var_2(start), T7_Var_2(end));
  if (styleLine.isNull()) {
    T7_Func_showMsg("Error in new_ElemStyle1");
    return;
  }
  const T7_Var_2 tie = T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(tieType), T7_Var_2(line), T7_Var_2(styleLine));
  T7_Func_activeElementCmd(T7_Var_2(styleLine));
  // The tie is passed and not the style line: the style line's own ends are A and B, whereas the
  // tie's ends are the defining line and the style line.
  T7_Func_add_elemStyle_domain(T7_Var_2(tie));
}

void T7_Func_add_elemStyle_domain(T7_Var_2 edge) {
  T7_Var_2 definingElement(nm(cls::Element));
  T7_Var_2 styleElement(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 currentStyle(nm(cls::ElemStyle));
  // Every lookup must succeed before anything changes. The third starts from the element found by
  // the first, and the fourth from the one found by the second, so the order matters.
  if (!definingElement.setFirstByRelation(edge, nm(role::Edge_start)) ||
      !styleElement.setFirstByRelation(edge, nm(role::Edge_end)) ||
      !elemType.setFirstByRelation(definingElement, nm(role::Element_target_type)) ||
      !currentStyle.setFirstByRelation(styleElement, nm(role::Element_elemStyle))) {
    T7_Func_showMsg("Error in add_elemStyle_domain");
    return;
  }
  const T7_Var_2 style = copyOfStyle(currentStyle);
  // The type gains this style beside those it already has. On the style element the old link is
  // removed first, so the copy takes its place; the old style object itself is not deleted, as
  // other elements may use it.
  elemType.addLink(style, nm(role::ElemType_elemStyle));
  styleElement.deleteLink(currentStyle, nm(role::Element_elemStyle));
  styleElement.addLink(style, nm(role::Element_elemStyle));
}

// The type is that of the active element, but the style is linked to the element passed in. The
// two links belong together only when both are the same element.
void T7_Func_add_style(T7_Var_2& element) {
  T7_Var_2 style(nm(cls::ElemStyle));
  style.addObj(nm(cls::ElemStyle));
  const T7_Var_2 elemType = activeElementTargetType();
  if (elemType.isNull()) {
    T7_Func_showMsg("Error in add_style");
    return;
  }
  style.addLink(elemType, nm(role::ElemStyle_elemType));
  element.addLink(style, nm(role::Element_elemStyle));
}

// Deletes every choice item of every compartment type of the active element's type. A type without
// compartment types is a normal case and ends without a message.
void T7_Func_test_elemStyle() {
  const T7_Var_2 elemType = activeElementTargetType();
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 item(nm(cls::ChoiceItem));
  if (elemType.isNull()) {
    T7_Func_showMsg("Error in test_elemStyle");
    return;
  }
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
  // The inner loop asks for the first item again each time because the item it held has just been
  // deleted; with three items it deletes three times and the fourth lookup ends it.
  do {
    while (item.setFirstByRelation(compartType, nm(role::CompartType_choiceItem))) item.deleteObj();
  } while (compartType.next());
}

}  // extern "C"
