#include "elements/commands.h"
#include "entry/tool_names.h"
#include "navigation/navigation.h"
#include "navigation/navigation_lines.h"
#include "navigation/seeds.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The first diagram of the type with exactly that caption; null when none.
T7_Var_2 diagramCaptioned(const T7_Var_2& diagramType, const std::string& caption) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram))) return diagram;
  do {
    if (diagram.getAttrString(nm(attr::GraphDiagram_caption)) == caption) return diagram;
  } while (diagram.next());
  return diagram;
}

// From the seed of the clicked element's diagram to the new seed; nothing when that diagram has
// no seed or the project diagram type no line type with a style.
void drawNavigationLine(const T7_Var_2& element, const T7_Var_2& newSeed) {
  T7_Var_2 elementDiagram(nm(cls::GraphDiagram));
  if (!elementDiagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return;
  // The line is the one a set navigation target draws; the refresh below is queued either way.
  storeNavigationLine(T7_Func_getDiagramSeedFromProjectDiagram(T7_Var_2(elementDiagram)), newSeed);
}

// The project diagram shows the new seed and line before the new diagram's window opens.
void recordOnProjectDiagram(const T7_Var_2& element, const T7_Var_2& diagram, const T7_Var_2& diagramType,
                            const std::string& caption) {
  T7_Var_2 project(nm(cls::GraphDiagram));
  T7_Var_2 seed(nm(cls::Node));
  seed.assign(createSeed(diagram, diagramType, caption));
  if (seed.isNull()) return;
  project.assign(projectDiagram());
  drawNavigationLine(element, seed);
  T7_Func_okCmd_graphDiagram(T7_Var_2(project));
}

}  // namespace

extern "C" {

void T7_Func_navigate(T7_Var_2& element) {
  T7_Var_2 target(nm(cls::GraphDiagram));
  if (!target.setFirstByRelation(element, nm(role::Element_target))) return;
  T7_Func_activeDgrCmd(T7_Var_2(target));
}

void T7_Func_navigate_with_constructing(T7_Var_2& element) {
  T7_Var_2 target(nm(cls::GraphDiagram));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 navigationType(nm(cls::GraphDiagramType));
  T7_Var_2 named(nm(cls::GraphDiagram));
  T7_Var_2 made(nm(cls::GraphDiagram));
  if (target.setFirstByRelation(element, nm(role::Element_target))) {
    T7_Func_activeDgrCmd(T7_Var_2(target));
    return;
  }
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) return;
  navigationType.assign(navigationTypeOf(elemType));
  if (navigationType.isNull()) return;
  const std::string name = T7_Func_getNameValue(T7_Var_2(element));
  if (name.empty()) return;
  named.assign(diagramCaptioned(navigationType, name));
  if (!named.isNull()) {
    // A diagram of that name already exists: it only becomes the target, without seed or line.
    element.addLink(named, nm(role::Element_target));
    T7_Func_activeDgrCmd(T7_Var_2(named));
    return;
  }
  made.assign(diagramForElement(element, name, navigationType));
  recordOnProjectDiagram(element, made, navigationType, name);
  T7_Func_activeDgrCmd(T7_Var_2(made));
}

}  // extern "C"
