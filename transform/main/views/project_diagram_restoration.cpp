/*
 * Empties the project diagram and draws it anew from the diagrams of one type, in two passes:
 * first a seed for each of them, then the lines, which need the seeds at both ends. Everything a
 * seed is made of is looked up before the first deletion, so a failed lookup leaves the old
 * drawing in place. The emptying goes through deleteElement, which makes sure that the object is
 * gone even when the default deletion leaves it. The procedures that create one seed, empty one
 * diagram or delete one element can also be called alone.
 */
#include "views/project_diagram_restoration.h"

#include <string>

#include "elements/commands.h"
#include "elements/element_deletion.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "navigation/navigation_lines.h"
#include "navigation/seeds.h"
#include "t7/repository_user.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kSeededDiagramType = "AssessmentDgrType";

// What a seed is made of: the project diagram type's first exact node type, its first style,
// its first compartment type and that type's first style.
struct SeedParts {
  T7_Var_2 nodeType{nm(cls::ElemType)};
  T7_Var_2 style{nm(cls::ElemStyle)};
  T7_Var_2 compartType{nm(cls::CompartType)};
  T7_Var_2 compartStyle{nm(cls::CompartStyle)};
};

// Each search starts from the result of the one before: diagram type, node type, then style and
// compartment type, and last the compartment style. False as soon as one is missing, with parts
// then filled only as far as the search came.
bool findSeedParts(SeedParts& parts) {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  projectType.assign(T7_Func_get_graphDiagramType_by_id("projectDiagram"));
  if (!parts.nodeType.setFirstByRelation(projectType, nm(role::GraphDiagramType_elemType))) return false;
  // Compares the object's own class, so a type of another class, even one derived from NodeType,
  // is passed over.
  while (T7_Func_get_instance_type(T7_Var_2(parts.nodeType)) != nm(cls::NodeType))
    if (!parts.nodeType.next()) return false;
  return parts.style.setFirstByRelation(parts.nodeType, nm(role::ElemType_elemStyle)) &&
         parts.compartType.setFirstByRelation(parts.nodeType, nm(role::ElemType_compartType)) &&
         parts.compartStyle.setFirstByRelation(parts.compartType, nm(role::CompartType_compartStyle));
}

// A diagram without a type counts as not seeded.
bool isSeeded(const T7_Var_2& diagram) {
  T7_Var_2 type(nm(cls::GraphDiagramType));
  return type.setFirstByRelation(diagram, nm(role::GraphDiagram_graphDiagramType)) &&
         type.getAttrString(nm(attr::GraphDiagramType_id)) == kSeededDiagramType;
}

// The default deletion stops at an element without a type.
bool allElementsTyped(const T7_Var_2& diagram) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 type(nm(cls::ElemType));
  // An empty diagram passes: there is nothing the deletion could stop at.
  if (!element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) return true;
  do {
    if (!type.setFirstByRelation(element, nm(role::Element_elemType))) return false;
  } while (element.next());
  return true;
}

// Runs after all seeds are made. An element that refers to no diagram, or to one without a seed,
// adds no line. If diagram A has elements referring to B and C and only B has a seed, one line is
// asked for, from A's seed to B's.
void addLinesFrom(const T7_Var_2& diagram) {
  const T7_Var_2 start = T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2(diagram));
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 target(nm(cls::GraphDiagram));
  if (start.isNull() || !element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) return;
  do {
    // In a do-while loop, continue goes on to the condition, so next() still moves to the
    // following element.
    if (!target.setFirstByRelation(element, nm(role::Element_target))) continue;
    const T7_Var_2 end = T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2(target));
    if (!end.isNull()) T7_Func_addLineBetweenSeeds(T7_Var_2(start), T7_Var_2(end));
  } while (element.next());
}

// Deleted by the default deletion when typed; whatever that leaves goes plainly.
void deleteElement(const T7_Var_2& element) {
  T7_Var_2 type(nm(cls::ElemType));
  T7_Var_2 doomed(nm(cls::Element));
  doomed.assign(element);
  // Taken before the deletion, because afterwards the handle may no longer lead to an object; the
  // id can still be asked whether the object exists.
  const int32_t id = doomed.getCurrentObjID();
  if (type.setFirstByRelation(element, nm(role::Element_elemType))) T7_Func_default_delete_element(doomed);
  // Guarantees that the element is gone on return. The loop in deleteAllElementsFromDiagram relies
  // on it, since it takes the first element again and again.
  if (t7::RepositoryUser::objectExists(id)) t7::RepositoryUser::deleteObject(id);
}

}  // namespace

extern "C" {

// The checks come before any change. Step 2 cannot be undone here, so a missing type or style
// found only later would leave the project diagram empty.
void T7_Func_restoreDiagrams() {
  auto trace = TracedProcedure::procedure("restoreDiagrams");
  T7_Var_2 project(nm(cls::GraphDiagram));
  trace.step(1, "find the project diagram");
  project.assign(projectDiagram());
  SeedParts parts;
  if (project.isNull() || !allElementsTyped(project) || !findSeedParts(parts)) return;
  trace.step(2, "empty it");
  T7_Func_deleteAllElementsFromDiagram(T7_Var_2(project));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(3, "a seed for each diagram of its kind");
  if (diagram.setFirstToRoot(nm(cls::GraphDiagram))) {
    do {
      if (isSeeded(diagram)) T7_Func_createSeedInProjectDgr(T7_Var_2(diagram));
    } while (diagram.next());
  }
  trace.step(4, "the lines between the seeds");
  // A second walk from the start, not a part of the first: a line may lead to a diagram that comes
  // later in the walk and would have had no seed yet.
  if (diagram.setFirstToRoot(nm(cls::GraphDiagram))) {
    do {
      if (isSeeded(diagram)) addLinesFrom(diagram);
    } while (diagram.next());
  }
  trace.step(5, "queue the project diagram's OkCmd");
  T7_Func_okCmd_graphDiagram(T7_Var_2(project));
}

// Finds the project diagram and the seed's parts itself, so it does not depend on restoreDiagrams
// having run. Nothing is created when either is missing.
void T7_Func_createSeedInProjectDgr(T7_Var_2 gd) {
  auto trace = TracedProcedure::procedure("createSeedInProjectDgr", {{"gd", gd}});
  T7_Var_2 project(nm(cls::GraphDiagram));
  trace.step(1, "find the project diagram");
  project.assign(projectDiagram());
  SeedParts parts;
  trace.step(2, "take the seed's node type");
  trace.step(3, "take its style, compartment type and compartment style");
  if (project.isNull() || !findSeedParts(parts)) return;
  T7_Var_2 seed(nm(cls::Node));
  trace.step(4, "create the seed");
  addObjTraced(seed, nm(cls::Node));
  addLinkTraced(project, seed, nm(role::GraphDiagram_element));
  // Ties the seed to the diagram it stands for; without it the seed would be a mere box with a
  // caption.
  addLinkTraced(seed, gd, nm(role::Element_target));
  addLinkTraced(seed, parts.nodeType, nm(role::Element_elemType));
  addLinkTraced(seed, parts.style, nm(role::Element_elemStyle));
  T7_Var_2 compartment(nm(cls::Compartment));
  trace.step(5, "create its compartment");
  addObjTraced(compartment, nm(cls::Compartment));
  addLinkTraced(compartment, parts.compartType, nm(role::Compartment_compartType));
  addLinkTraced(compartment, parts.compartStyle, nm(role::Compartment_compartStyle));
  addLinkTraced(seed, compartment, nm(role::Element_compartment));
  const std::string caption = gd.getAttrString(nm(attr::GraphDiagram_caption));
  trace.step(6, "write the caption \"" + caption + "\" into it");
  // The caption goes into both the input and the value of the compartment, so that the two agree.
  // It is a copy of the text: a later change of the diagram's caption does not reach it from here.
  compartment.setAttrString(nm(attr::Compartment_input), caption);
  compartment.setAttrString(nm(attr::Compartment_value), caption);
}

// Each element is taken once from the diagram as it stands: one left by the deletion must not be
// taken up again.
void T7_Func_deleteAllElementsFromDiagram(T7_Var_2 diagram) {
  // Searching from the start each time avoids asking a deleted element for its successor, and
  // copes with a deletion that takes further elements along.
  auto trace = TracedProcedure::procedure("deleteAllElementsFromDiagram", {{"diagram", diagram}});
  T7_Var_2 element(nm(cls::Element));
  trace.step(1, "delete the first element until none is left");
  while (element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) deleteElement(element);
}

// The target diagram is looked up only for the two type ids named here; an element of any other
// type may refer to a diagram that lives on without it. For a "ClassDgr" element the order is the
// target's elements, the target diagram, then the element itself, whose link is needed to find the
// diagram.
void T7_Func_deleteElement1(T7_Var_2 el) {
  auto trace = TracedProcedure::procedure("deleteElement1", {{"el", el}});
  T7_Var_2 type(nm(cls::ElemType));
  T7_Var_2 owned(nm(cls::GraphDiagram));
  if (type.setFirstByRelation(el, nm(role::Element_elemType)) &&
      (type.getAttrString(nm(attr::ElemType_id)) == "ClassDgr" ||
       type.getAttrString(nm(attr::ElemType_id)) == "PackageDgr") &&
      owned.setFirstByRelation(el, nm(role::Element_target))) {
    T7_Func_deleteAllElementsFromDiagram(T7_Var_2(owned));
    owned.deleteObj();
  }
  if (!el.isNull()) deleteElement(el);
}

}  // extern "C"
