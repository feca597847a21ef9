/*
 * Edits a style by way of a temporary element. A plan is first filled from the dialog's selections
 * and the model, and each lookup that fails ends the procedure before anything is created. Then
 * the sample, the boxes it hangs on and its compartments are made and linked, and four steps are
 * queued for it: drawing, activation, style dialog and removal. An edge brings two boxes and a
 * port one, and these are added to the removal command so that they go with the sample.
 */
#include "views/sample_elements.h"

#include <string>
#include <vector>

#include "elements/commands.h"
#include "elements/deferred_steps.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"
#include "views/stereotype_choice.h"
#include "views/view_styles.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A box the sample brings: its class, type and style.
struct Companion {
  std::string className;
  T7_Var_2 type{nm(cls::ElemType)};
  T7_Var_2 style{nm(cls::ElemStyle)};
};

// Everything the sample needs, found before anything is made.
struct Plan {
  T7_Var_2 elemType{nm(cls::ElemType)};
  T7_Var_2 elemStyle{nm(cls::ElemStyle)};
  // Stays null when a stereotype value decides the style, as only planViewStyles sets it.
  T7_Var_2 view{nm(cls::View)};
  // Set on the stereotype path only. There the sample gets a copy of the style, so the dialog's
  // changes do not fall on the style it was taken from; for a view the element style itself is
  // linked.
  bool copiesStyle = false;
  T7_Var_2 diagram{nm(cls::GraphDiagram)};
  std::string sampleClass;
  // An edge's start and end boxes, a port's box.
  std::vector<Companion> companions;
};

// Null when the type has no style; the callers test for it.
T7_Var_2 firstStyleOf(const T7_Var_2& type) {
  T7_Var_2 style(nm(cls::ElemStyle));
  style.setFirstByRelation(type, nm(role::ElemType_elemStyle));
  return style;
}

// Fills one box from a node type and that type's first style. False when either is missing, since
// such a box could not be linked.
bool companion(const T7_Var_2& type, Companion& part) {
  part.className = nm(cls::Node);
  part.type.assign(type);
  part.style.assign(firstStyleOf(type));
  return !type.isNull() && !part.style.isNull();
}

// The order of the companions is fixed: index 0 is the start box and index 1 the end box, and
// changeStyle links them by these numbers.
bool planEdge(Plan& plan) {
  T7_Var_2 pair(nm(cls::Pair));
  T7_Var_2 start(nm(cls::ElemType));
  T7_Var_2 end(nm(cls::ElemType));
  if (!pair.setFirstByRelation(plan.elemType, nm(role::EdgeType_pair))) return false;
  start.setFirstByRelation(pair, nm(role::Pair_start));
  end.setFirstByRelation(pair, nm(role::Pair_end));
  plan.companions.resize(2);
  if (!companion(start, plan.companions[0]) || !companion(end, plan.companions[1])) {
    // The edge may have failed with its first box already filled. planShape goes on to planPort
    // after this, which must not find leftovers.
    plan.companions.clear();
    return false;
  }
  plan.sampleClass = nm(cls::Edge);
  return true;
}

// Also the last resort for types that are neither nodes nor complete edges. An edge type without a
// pair, for instance, ends here: if the model has some port type the user sees the message, and if
// it has none the procedure ends silently.
bool planPort(Plan& plan) {
  T7_Var_2 portType(nm(cls::PortType));
  if (!portType.setFirstToRoot(nm(cls::PortType))) return false;
  if (!plan.elemType.isTypeOf(nm(cls::PortType))) {
    T7_Func_showMsg("Assignment Failed.");
    return false;
  }
  T7_Var_2 nodeType(nm(cls::NodeType));
  nodeType.setFirstByRelation(plan.elemType, nm(role::PortType_nodeType));
  plan.companions.resize(1);
  if (!companion(nodeType, plan.companions[0])) return false;
  plan.sampleClass = nm(cls::Port);
  return true;
}

// Exactly a node type or an edge type with a complete pair; else a port type with its box.
bool planShape(Plan& plan) {
  const std::string typeClass = T7_Func_get_instance_type(T7_Var_2(plan.elemType));
  if (typeClass == nm(cls::NodeType)) {
    plan.sampleClass = nm(cls::Node);
    return true;
  }
  if (typeClass == nm(cls::EdgeType) && planEdge(plan)) return true;
  return planPort(plan);
}

// The view chosen in "allViews"; told when nothing is chosen.
bool planViewStyles(Plan& plan, TracedProcedure& trace) {
  std::string caption;
  trace.step(5, "take the chosen view");
  if (!selectedValue("allViews", caption)) {
    T7_Func_showMsg("Please select the view you want to define!");
    return false;
  }
  trace.step(6, "find the view \"" + caption + "\"");
  if (!plan.view.setFirstToRoot(nm(cls::View))) return false;
  do {
    if (plan.view.getAttrString(nm(attr::View_caption)) == caption) return true;
  } while (plan.view.next());
  return false;
}

// The element style of the stereotype value chosen in "styles", else the type's own.
bool planStereotypeStyle(Plan& plan, TracedProcedure& trace) {
  std::string value;
  trace.step(7, "take the chosen stereotype");
  if (!selectedValue("styles", value)) {
    T7_Func_showMsg("Please select the style you want to define!");
    return false;
  }
  trace.step(8, "find the stereotype \"" + value + "\"");
  // An element type without a stereotype compartment gives a null compartment type, which leads to
  // a null choice item, so one test covers both cases.
  const T7_Var_2 choiceItem = choiceItemByValue(stereotypeCompartType(plan.elemType), value);
  if (choiceItem.isNull()) return false;
  trace.step(9, "take the style to copy");
  T7_Var_2 style(nm(cls::ElemStyle));
  // When the value has no style of its own, elemStyle keeps what planSample put there, the type's
  // first style. Either way the sample will get a copy.
  if (style.setFirstByRelation(choiceItem, nm(role::ChoiceItem_elemStyleByChoiceItem))) plan.elemStyle.assign(style);
  plan.copiesStyle = true;
  return true;
}

// Fills the plan step by step and stops at the first thing missing. The element type comes first,
// because its style is the default that planStereotypeStyle may replace, and the shape comes last,
// because it is derived from that type.
bool planSample(int32_t x, Plan& plan, TracedProcedure& trace) {
  std::string caption;
  trace.step(1, "take the chosen class");
  if (!selectedValue("classes", caption)) {
    T7_Func_showMsg("Please select the class whose style you want to define!");
    return false;
  }
  trace.step(2, "find the element type \"" + caption + "\"");
  plan.elemType.assign(elemTypeByCaption(caption));
  if (plan.elemType.isNull()) return false;
  trace.step(3, "take its element style");
  plan.elemStyle.assign(firstStyleOf(plan.elemType));
  if (plan.elemStyle.isNull()) return false;
  trace.step(4, x == 0 ? "styled by a view" : "styled by a stereotype");
  if (!(x == 0 ? planViewStyles(plan, trace) : planStereotypeStyle(plan, trace))) return false;
  trace.step(10, "take the current diagram");
  plan.diagram.assign(T7_Func_get_current_diagram());
  if (plan.diagram.isNull()) return false;
  trace.step(11, "make the sample and the boxes it needs, as the class of its type asks");
  return planShape(plan);
}

// Used for the accompanying boxes only. The sample is linked by hand in changeStyle, because its
// ties to the boxes come before its type, diagram and style.
T7_Var_2 makeElement(const std::string& className, const T7_Var_2& type, const T7_Var_2& style,
                     const T7_Var_2& diagram) {
  T7_Var_2 element(nm(cls::Element));
  addObjTraced(element, className);
  addLinkTraced(element, type, nm(role::Element_elemType));
  addLinkTraced(element, diagram, nm(role::Element_graphDiagram));
  addLinkTraced(element, style, nm(role::Element_elemStyle));
  return element;
}

// One compartment per compartment type of the element type, styled as the view has it; a type
// without any style leaves its compartment unstyled.
void addCompartments(T7_Var_2& sample, const Plan& plan) {
  // The style is asked for by view and compartment type together, so each compartment can get a
  // different one. An element type without compartment types gives a sample without compartments.
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(plan.elemType, nm(role::ElemType_compartType))) return;
  do {
    T7_Var_2 compartment(nm(cls::Compartment));
    addObjTraced(compartment, nm(cls::Compartment));
    addLinkTraced(sample, compartment, nm(role::Element_compartment));
    addLinkTraced(compartment, compartType, nm(role::Compartment_compartType));
    const T7_Var_2 style =
        T7_Func_getCompartStyleFromViewAndCompartType(T7_Var_2(plan.view), T7_Var_2(compartType));
    if (!style.isNull()) addLinkTraced(compartment, style, nm(role::Compartment_compartStyle));
  } while (compartType.next());
}

}  // namespace

extern "C" {

void T7_Func_changeStyle(int32_t x) {
  auto trace = TracedProcedure::procedure("changeStyle", {{"x", x}});
  Plan plan;
  if (!planSample(x, plan, trace)) return;
  T7_Var_2 style(nm(cls::ElemStyle));
  // The copy is made only now, after the whole plan has succeeded, so an abandoned attempt leaves
  // no unused style behind.
  style.assign(plan.copiesStyle ? T7_Func_copyElemStyle(T7_Var_2(plan.elemStyle)) : plan.elemStyle);
  T7_Var_2 sample(nm(cls::Element));
  addObjTraced(sample, plan.sampleClass);
  std::vector<T7_Var_2> companions;
  for (const Companion& part : plan.companions) {
    // Kept in the order of the plan, so that companions[0] and companions[1] below are an edge's
    // start and end. Each box's drawing is queued before that of the sample which joins it.
    companions.push_back(makeElement(part.className, part.type, part.style, plan.diagram));
    T7_Func_okCmd(T7_Var_2(companions.back()));
  }
  if (plan.sampleClass == nm(cls::Edge)) {
    addLinkTraced(sample, companions[0], nm(role::Edge_start));
    addLinkTraced(sample, companions[1], nm(role::Edge_end));
  } else if (plan.sampleClass == nm(cls::Port)) {
    addLinkTraced(sample, companions[0], nm(role::Port_node));
  }
  trace.step(12, "link the sample to its type, diagram and style");
  addLinkTraced(sample, plan.elemType, nm(role::Element_elemType));
  addLinkTraced(sample, plan.diagram, nm(role::Element_graphDiagram));
  addLinkTraced(sample, style, nm(role::Element_elemStyle));
  trace.step(13, "a compartment for each compartment type");
  addCompartments(sample, plan);
  trace.step(14, "queue the sample's drawing, its style dialog and its removal");
  // The order of the queue is the order of the edit: the sample is drawn, made active, given its
  // style dialog and then removed. The removal names the sample itself, so a change of the active
  // element meanwhile does not matter.
  T7_Func_okCmd(T7_Var_2(sample));
  T7_Func_activeElementCmd(T7_Var_2(sample));
  T7_Func_styleDialogCmd(T7_Var_2(sample));
  T7_Func_execTransfCmd_with_element("deleteActiveElement", T7_Var_2(plan.diagram), T7_Var_2(sample));
  T7_Var_2 removal(nm(cls::Command));
  // Must follow the queuing of the removal directly, as it takes whatever command is last. For an
  // edge the command then holds three elements: the sample and its two boxes.
  removal.assign(T7_Func_get_last_cmd());
  for (const T7_Var_2& made : companions) addLinkTraced(removal, made, nm(role::Command_element));
}

}  // extern "C"
