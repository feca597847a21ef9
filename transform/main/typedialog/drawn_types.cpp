/*
 * Turns what is drawn in a tool definition into element types and supertype links.
 * T7_Func_add_type first does its lookups, findDefinition for the diagram type and default style
 * and findEnds for a line's end types, and only then lets addBoxType or addLineType create
 * objects. Both builders finish in giveOwnStyle, which ties element, type and style together.
 * T7_Func_create_subtype and T7_Func_delete_subtype set and remove the supertype link between the
 * types of a line's ends, and supertypeRefusal tells whether such a link would close a ring.
 */
#include "typedialog/drawn_types.h"

#include "elements/feature_copy.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "events/line_meanings.h"
#include "t7/call_by_name.h"
#include "t7/host_functions.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Where the new type goes and what its style starts from.
struct Definition {
  T7_Var_2 diagramType{nm(cls::GraphDiagramType)};
  T7_Var_2 defaultStyle{nm(cls::ElemStyle)};
  // Stays false on a diagram without source element, so whatever is drawn there goes the line's
  // way in T7_Func_add_type.
  bool isBox = false;
};

// The types that a line's two ends stand for.
struct Ends {
  T7_Var_2 startType{nm(cls::ElemType)};
  T7_Var_2 endType{nm(cls::ElemType)};
};

// False when the diagram, the diagram type or the default style is missing.
bool findDefinition(TracedProcedure& trace, const T7_Var_2& element, const T7_Var_2& diagram,
                    Definition& definition) {
  T7_Var_2 sourceElement(nm(cls::Element));
  trace.step(3, "take the diagram's source element and the target diagram type");
  if (!sourceElement.setFirstByRelation(diagram, nm(role::GraphDiagram_source))) {
    // A diagram with no source element has no box to take its diagram type from, so both parts are
    // looked up by fixed id. A null from either lookup is caught by the test at the end of the
    // function.
    definition.diagramType.assign(T7_Func_get_graphDiagramType_by_id("projectDiagram"));
    definition.defaultStyle.assign(T7_Func_get_ElemStyle_by_id("diagramLine"));
  } else {
    if (!definition.diagramType.setFirstByRelation(sourceElement, nm(role::Element_source))) return false;
    trace.step(4, "decide by the element's exact class");
    // The class has to be exactly Node. An element of another class counts as a line here and
    // fails later in findEnds if it has no start and end.
    definition.isBox = element.isTypeOf(nm(cls::Node));
    definition.defaultStyle.assign(T7_Func_get_ElemStyle_by_id(definition.isBox ? "box" : "line"));
  }
  return !definition.diagramType.isNull() && !definition.defaultStyle.isNull();
}

// An element that is no line meets the runtime's report of the missing role here.
bool findEnds(const T7_Var_2& element, Ends& ends) {
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  // The chain stops at the first missing role, so a false answer can leave startType set and
  // endType null. Use ends only after true.
  return start.setFirstByRelation(element, nm(role::Edge_start)) && end.setFirstByRelation(element, nm(role::Edge_end)) &&
         ends.startType.setFirstByRelation(start, nm(role::Element_target_type)) &&
         ends.endType.setFirstByRelation(end, nm(role::Element_target_type));
}

T7_Var_2 newObject(const toolmm::Name& objectClass) {
  T7_Var_2 object(nm(objectClass));
  addObjTraced(object, nm(objectClass));
  return object;
}

// The style starts as a copy of the default one but keeps the name given here, so that only the
// default style answers to the default's id.
void giveOwnStyle(T7_Var_2& element, T7_Var_2& type, const Definition& definition, const char* styleClass,
                  const char* id, const char* caption) {
  T7_Var_2 style = newObject(definition.isBox ? cls::NodeStyle : cls::EdgeStyle);
  addLinkTraced(type, style, nm(role::ElemType_elemStyle));
  addLinkTraced(element, type, nm(role::Element_target_type));
  T7_Func_copy_class_with_attributes(styleClass, T7_Var_2(definition.defaultStyle), T7_Var_2(style));
  // Id and caption are written after the copy so that they replace what the default style brought
  // along.
  style.setAttrString(nm(attr::ElemStyle_id), id);
  style.setAttrString(nm(attr::ElemStyle_caption), caption);
  // The element may still wear the default style. That link goes before its own style is added, so
  // that it does not end up with both.
  if (element.isLinked(definition.defaultStyle, nm(role::Element_elemStyle))) {
    element.deleteLink(definition.defaultStyle, nm(role::Element_elemStyle));
  }
  addLinkTraced(element, style, nm(role::Element_elemStyle));
}

void addBoxType(T7_Var_2& element, const Definition& definition) {
  T7_Var_2 type = newObject(cls::NodeType);
  type.setAttrString(nm(attr::ElemType_id), "NewNode");
  type.setAttrString(nm(attr::ElemType_caption), "NewElement");
  type.setAttrString(nm(attr::ElemType_l2ClickEvent), "properties_test");
  type.setAttrString(nm(attr::ElemType_procProperties), "properties_test");
  type.setAttrString(nm(attr::ElemType_procDeleteElement), "default_delete_element");
  addLinkTraced(type, definition.diagramType, nm(role::ElemType_graphDiagramType));
  giveOwnStyle(element, type, definition, "ElemStyle", "NewNode", "NewNode");
}

void addLineType(T7_Var_2& element, const Definition& definition, const Ends& ends) {
  T7_Var_2 type = newObject(cls::EdgeType);
  type.setAttrString(nm(attr::ElemType_id), "NewEdge");
  type.setAttrString(nm(attr::ElemType_caption), "NewEdge");
  type.setAttrString(nm(attr::ElemType_l2ClickEvent), "properties_test");
  addLinkTraced(type, definition.diagramType, nm(role::ElemType_graphDiagramType));
  // The pair holds the types that the new line type joins: for a line drawn from a box of type A
  // to a box of type B, A is linked as start and B as end.
  T7_Var_2 pair = newObject(cls::Pair);
  addLinkTraced(pair, type, nm(role::Pair_edgeType));
  addLinkTraced(pair, ends.startType, nm(role::Pair_start));
  addLinkTraced(pair, ends.endType, nm(role::Pair_end));
  giveOwnStyle(element, type, definition, "EdgeStyle", "NewElement2", "NewEdge");
}

std::string quotedName(const T7_Var_2& type) { return "\"" + type.getAttrString(nm(attr::ElemType_caption)) + "\""; }

}  // namespace

namespace t7main {

// Types in a ring of supertypes would each be a subtype of itself, which every walk up the
// supertypes of the tool then meets.
std::string supertypeRefusal(const T7_Var_2& start, const T7_Var_2& end) {
  const T7_Var_2 subtype = definedType(start);
  const T7_Var_2 supertype = definedType(end);
  // An end that defines no type is create_subtype's to report.
  if (subtype.isNull() || supertype.isNull()) return {};
  if (subtype.isEqual(supertype)) return "The type " + quotedName(subtype) + " cannot be its own supertype.";
  // The question is asked in reverse: is the wished supertype already below the subtype? With A a
  // subtype of B, a line from B to A gives subtype B and supertype A, the answer is yes, and the
  // text says that B cannot be a subtype of A.
  if (!T7_Func_is_subtype_of(T7_Var_2(supertype), T7_Var_2(subtype))) return {};
  return "The type " + quotedName(subtype) + " cannot be a subtype of " + quotedName(supertype) +
         ", which is a subtype of " + quotedName(subtype) + ".";
}

}  // namespace t7main

extern "C" {

void T7_Func_add_type(T7_Var_2 element) {
  auto trace = TracedProcedure::procedure("add_type", {{"element", element}});
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 definedType(nm(cls::ElemType));
  // Declared up here because C++ does not let a goto jump forward past the initialisation of a
  // variable that is still in scope at the label.
  Definition definition;
  Ends ends;
  trace.step(1, "take the element's diagram");
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) goto Failure;
  trace.step(2, "end when the element defines a type already");
  // Ends quietly, not through Failure: running add_type again on the same element makes no second
  // type or style.
  if (definedType.setFirstByRelation(element, nm(role::Element_target_type))) return;
  if (!findDefinition(trace, element, diagram, definition)) goto Failure;
  if (definition.isBox) {
    trace.step(5, "a NodeType with a style of its own copied from \"box\"");
    addBoxType(element, definition);
    return;
  }
  trace.step(6, "an EdgeType between the ends' types with a style of its own copied from the default");
  if (!findEnds(element, ends)) goto Failure;
  addLineType(element, definition, ends);
  return;
Failure:
  trace.showStep(7, "Error in add_type");
}

void T7_Func_create_subtype(T7_Var_2 element) {
  auto trace = TracedProcedure::procedure("create_subtype", {{"element", element}});
  T7_Var_2 event(nm(cls::Event));
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  T7_Var_2 startType(nm(cls::ElemType));
  T7_Var_2 endType(nm(cls::ElemType));
  trace.step(1, "take the first event");
  // The first event is taken without a further test, so the event of the line being drawn has to
  // be the first one when this runs.
  if (!event.setFirstToRoot(nm(cls::Event))) goto Failure;
  trace.step(2, "take the line's start and end elements");
  if (!start.setFirstByRelation(event, nm(role::NewLineEvent_start)) ||
      !end.setFirstByRelation(event, nm(role::NewLineEvent_end))) {
    goto Failure;
  }
  trace.step(3, "take the types they define");
  if (!startType.setFirstByRelation(start, nm(role::Element_target_type)) ||
      !endType.setFirstByRelation(end, nm(role::Element_target_type))) {
    goto Failure;
  }
  trace.step(4, "make the start's type a subtype of the end's");
  // No ring test is made at this point; supertypeRefusal has to be asked before the line is
  // accepted.
  addLinkTraced(startType, endType, nm(role::ElemType_supertype));
  return;
Failure:
  trace.showStep(5, "Error in create_subtype");
}

void T7_Func_delete_subtype(T7_Var_2& line) {
  auto trace = TracedProcedure::procedure("delete_subtype", {{"line", line}});
  Ends ends;
  trace.step(1, "take the types that the line's ends define");
  // A line whose end defines no type any more stands for no link.
  if (!findEnds(line, ends)) return;
  trace.step(2, "the start's type gives up the end's as supertype, unless another line stands for it");
  // With two lines from A to B, taking one away keeps the link because the other still stands for
  // it; taking the last one away removes it. The isLinked test comes first so that a link already
  // gone is not deleted again.
  if (ends.startType.isLinked(ends.endType, nm(role::ElemType_supertype)) &&
      !subtypeLinkStandsOnAnotherLine(line, ends.startType, ends.endType)) {
    ends.startType.deleteLink(ends.endType, nm(role::ElemType_supertype));
  }
}

void T7_Func_kavu_test(T7_Var_2 element) {
  auto trace = TracedProcedure::procedure("kavu_test", {{"element", element}});
  trace.step(1, "run T7_LibMain of \"test1.dll\"");
  T7_Func_executeVoidFunction("test1.dll", "T7_LibMain");
}

void T7_Func_vl_mavo_enque() {
  auto trace = TracedProcedure::procedure("vl_mavo_enque");
  trace.step(1, "put the newest command into the chain");
  T7_Func_VL_Mavo_EnqueueCmd();
}

}  // extern "C"
