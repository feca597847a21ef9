/*
 * Finds and makes the boxes that stand for diagrams on the project diagram, along with the types
 * they need. Most lookups start from the project diagram type, found by its fixed id, and follow
 * the first matching link. For a new diagram, diagramForElement comes first and createSeed second,
 * as the seed's target is the diagram just made. The reverse search then finds a seed by comparing
 * targets, so that lines can be drawn between seeds.
 */
#include "navigation/seeds.h"

#include "elements/model_accessors.h"
#include "entry/project.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A new diagram opens with these settings until the user changes them.
void setInitialDiagramAttributes(T7_Var_2& diagram, const std::string& caption) {
  diagram.setAttrString(nm(attr::GraphDiagram_caption), caption);
  diagram.setAttrInt(nm(attr::GraphDiagram_layoutMode), 0);
  diagram.setAttrInt(nm(attr::GraphDiagram_layoutAlgorithm), 3);
  diagram.setAttrInt(nm(attr::GraphDiagram_bkgColor), 16775408);
  diagram.setAttrInt(nm(attr::GraphDiagram_screenZoom), 1000);
  diagram.setAttrInt(nm(attr::GraphDiagram_printZoom), 1000);
}

// The first element type of the project diagram type that navigates to the diagram type.
T7_Var_2 seedTypeFor(const T7_Var_2& diagramType) {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 seedType(nm(cls::ElemType));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (!seedType.setFirstByRelation(projectType, nm(role::GraphDiagramType_elemType))) return seedType;
  do {
    // The match goes through navigationTypeOf, so a seed type counts whether it names the diagram
    // type by navigation_target or, lacking that, by target.
    if (navigationTypeOf(seedType).isEqual(diagramType)) return seedType;
  } while (seedType.next());
  return seedType;
}

}  // namespace

namespace t7main {

T7_Var_2 projectDiagram() {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  diagram.setFirstByRelation(projectType, nm(role::GraphDiagramType_graphDiagram));
  return diagram;
}

// The fallback reuses the same variable: target is read only if navigation_target yields nothing,
// and if both fail the result is null. With navigation_target set to A and target set to B, the
// answer is A.
T7_Var_2 navigationTypeOf(const T7_Var_2& elemType) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  if (!diagramType.setFirstByRelation(elemType, nm(role::ElemType_navigation_target))) {
    diagramType.setFirstByRelation(elemType, nm(role::ElemType_target));
  }
  return diagramType;
}

T7_Var_2 diagramForElement(T7_Var_2& element, const std::string& name, const T7_Var_2& navigationType) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.addObj(nm(cls::GraphDiagram));
  setInitialDiagramAttributes(diagram, name);
  diagram.addLink(navigationType, nm(role::GraphDiagram_graphDiagramType));
  // Adds the new target without removing an earlier one; setTarget releases the old target before
  // it gets here.
  element.addLink(diagram, nm(role::Element_target));
  return diagram;
}

T7_Var_2 createSeed(const T7_Var_2& diagram, const T7_Var_2& diagramType, const std::string& caption) {
  T7_Var_2 project(nm(cls::GraphDiagram));
  T7_Var_2 seedType(nm(cls::ElemType));
  T7_Var_2 style(nm(cls::ElemStyle));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 compartStyle(nm(cls::CompartStyle));
  T7_Var_2 seed(nm(cls::Node));
  T7_Var_2 compartment(nm(cls::Compartment));
  project.assign(projectDiagram());
  seedType.assign(seedTypeFor(diagramType));
  // The seed variable has no object until addObj below, so each early return hands back null and
  // leaves the repository unchanged.
  if (project.isNull() || seedType.isNull()) return seed;
  if (!style.setFirstByRelation(seedType, nm(role::ElemType_elemStyle))) return seed;
  if (!compartType.setFirstByRelation(seedType, nm(role::ElemType_compartType))) return seed;
  if (!compartStyle.setFirstByRelation(compartType, nm(role::CompartType_compartStyle))) return seed;
  seed.addObj(nm(cls::Node));
  project.addLink(seed, nm(role::GraphDiagram_element));
  // This link is what makes the node a seed: getDiagramSeedFromProjectDiagram recognises it by its
  // target, not by its caption or type.
  seed.addLink(diagram, nm(role::Element_target));
  seed.addLink(seedType, nm(role::Element_elemType));
  seed.addLink(style, nm(role::Element_elemStyle));
  // The seed shows the caption only, whatever other compartment types its type has.
  compartment.addObj(nm(cls::Compartment));
  compartment.addLink(compartType, nm(role::Compartment_compartType));
  compartment.addLink(compartStyle, nm(role::Compartment_compartStyle));
  seed.addLink(compartment, nm(role::Element_compartment));
  // The caption is stored as both input and value, so the two texts of the compartment agree from
  // the start.
  compartment.setAttrString(nm(attr::Compartment_input), caption);
  compartment.setAttrString(nm(attr::Compartment_value), caption);
  return seed;
}

T7_Var_2 navigationLineType() {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 lineType(nm(cls::ElemType));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (!lineType.setFirstByRelation(projectType, nm(role::GraphDiagramType_elemType))) return lineType;
  do {
    // The diagram type's element types may include boxes as well as lines, so the loop passes over
    // those that are not edge types. The line type's id plays no part: whichever edge type comes
    // first is used for navigation lines.
    if (lineType.isTypeOf(nm(cls::EdgeType))) return lineType;
  } while (lineType.next());
  return lineType;
}

}  // namespace t7main

extern "C" T7_Var_2 T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2 diagram) {
  T7_Var_2 project(nm(cls::GraphDiagram));
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 target(nm(cls::GraphDiagram));
  project.assign(projectDiagram());
  // A missing project diagram ends the search here too, as no element can be reached from it.
  if (!element.setFirstByRelation(project, nm(role::GraphDiagram_element))) return element;
  do {
    // Only an element's first target makes it a seed.
    if (target.setFirstByRelation(element, nm(role::Element_target)) && target.isEqual(diagram)) return element;
  } while (element.next());
  return element;
}
