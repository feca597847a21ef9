#include "tooldef/delete_specification.h"

#include "elements/commands.h"
#include "elements/deferred_steps.h"
#include "elements/element_deletion.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"
#include "tooldef/delete_element_types.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

void closeEveryDiagramOf(const T7_Var_2& diagramType) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram))) return;
  do {
    T7_Func_closeDgrCmd(T7_Var_2(diagram));
  } while (diagram.next());
}

void deletePopUpMenus(const T7_Var_2& diagramType) {
  T7_Var_2 popUp(nm(cls::PopUpDiagram));
  if (popUp.setFirstByRelation(diagramType, nm(role::GraphDiagramType_RClickEmpty))) popUp.deleteObj();
  if (popUp.setFirstByRelation(diagramType, nm(role::GraphDiagramType_RClickCollection))) popUp.deleteObj();
}

// The palette goes with its diagram type, the palette entries of its element types with it.
void deletePalettesOf(const T7_Var_2& diagramType) {
  T7_Var_2 palette(nm(cls::Palette));
  while (palette.setFirstByRelation(diagramType, nm(role::GraphDiagramType_palette))) palette.deleteObj();
}

void deleteEveryDiagramOf(const T7_Var_2& diagramType) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  while (diagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram))) diagram.deleteObj();
}

// A line joined to a deleted element would be left with one end: the lines go first, each the
// way its own type deletes it.
void deleteWithJoinedLines(T7_Var_2& element) {
  T7_Func_delete_connected_edges(T7_Var_2(element));
  element.deleteObj();
}

bool everySeedLiesInADiagram(const T7_Var_2& seedType) {
  T7_Var_2 seed(nm(cls::Element));
  T7_Var_2 seedDiagram(nm(cls::GraphDiagram));
  if (!seed.setFirstByRelation(seedType, nm(role::ElemType_element))) return true;
  do {
    if (!seedDiagram.setFirstByRelation(seed, nm(role::Element_graphDiagram))) return false;
  } while (seed.next());
  return true;
}

// Deletes every seed of the seed node type; the project diagram they lay on is kept, null when
// there were none.
void deleteSeedsOf(const T7_Var_2& seedType, T7_Var_2& projectDiagram) {
  T7_Var_2 seed(nm(cls::Element));
  T7_Var_2 seedDiagram(nm(cls::GraphDiagram));
  while (seed.setFirstByRelation(seedType, nm(role::ElemType_element))) {
    seedDiagram.setFirstByRelation(seed, nm(role::Element_graphDiagram));
    // A cursor reached from the seed reads as null once the seed is gone.
    projectDiagram.assign(seedDiagram);
    do {
      deleteWithJoinedLines(seed);
    } while (seed.next());
  }
}

// The diagram type with its palette, diagrams and seeds, and the seed node type, which
// delete_elem first empties; nothing of the type is left for the next project's palette.
// Everything is looked up before anything goes, so that tool data lacking a part leaves the
// type whole.
bool deleteDiagramTypeOf(T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 seedType(nm(cls::ElemType));
  T7_Var_2 project(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_target))) return false;
  if (!diagramType.setFirstByRelation(diagram, nm(role::GraphDiagram_target_type))) return false;
  if (!seedType.setFirstByRelation(element, nm(role::Element_target_type))) return false;
  if (!everySeedLiesInADiagram(seedType)) return false;
  deletePopUpMenus(diagramType);
  deletePalettesOf(diagramType);
  deleteEveryDiagramOf(diagramType);
  deleteSeedsOf(seedType, project);
  // A diagram type without seeds leaves no project diagram to reconcile.
  if (!project.isNull()) T7_Func_okCmd_graphDiagram(T7_Var_2(project));
  diagramType.deleteObj();
  diagram.deleteObj();
  T7_Func_delete_elem(element);
  seedType.deleteObj();
  return true;
}

}  // namespace

extern "C" {

void T7_Func_delete_specification_diagram_element(T7_Var_2& element) {
  T7_Var_2 seedType(nm(cls::ElemType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 specification(nm(cls::GraphDiagram));
  if (!seedType.setFirstByRelation(element, nm(role::Element_target_type))) goto Error;
  if (!diagram.setFirstByRelation(element, nm(role::Element_target))) goto Error;
  T7_Func_closeDgrCmd(T7_Var_2(diagram));
  if (!diagramType.setFirstByRelation(diagram, nm(role::GraphDiagram_target_type))) goto Error;
  closeEveryDiagramOf(diagramType);
  if (!specification.setFirstByRelation(element, nm(role::Element_graphDiagram))) goto Error;
  T7_Func_execTransfCmd_with_element("delete_diagrams", T7_Var_2(specification), T7_Var_2(element));
  T7_Func_activeElementCmd(T7_Var_2(element));
  return;
Error:
  T7_Func_showMsg("Error in delete_specification_diagram_element");
}

void T7_Func_delete_diagrams() {
  T7_Var_2 element(nm(cls::Element));
  element.assign(T7_Func_get_deferred_step_element());
  if (!deleteDiagramTypeOf(element)) {
    T7_Func_showMsg("Error in delete_diagrams");
    return;
  }
  deleteWithJoinedLines(element);
}

void T7_Func_delete_seed(T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 project(nm(cls::GraphDiagram));
  if (!diagram.setFirstByRelation(element, nm(role::Element_target))) goto Error;
  T7_Func_closeDgrCmd(T7_Var_2(diagram));
  if (!project.setFirstByRelation(element, nm(role::Element_graphDiagram))) goto Error;
  T7_Func_execTransfCmd_with_element("delete_seed_diagram", T7_Var_2(project), T7_Var_2(element));
  T7_Func_activeElementCmd(T7_Var_2(element));
  return;
Error:
  T7_Func_showMsg("Error in delete_seed");
}

// Both links are looked up before anything is deleted, so that a seed outside any diagram keeps
// its diagram.
void T7_Func_delete_seed_diagram() {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 project(nm(cls::GraphDiagram));
  T7_Var_2 remembered(nm(cls::GraphDiagram));
  element.assign(T7_Func_get_deferred_step_element());
  if (!diagram.setFirstByRelation(element, nm(role::Element_target)) ||
      !project.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in delete_seed_diagram");
    return;
  }
  remembered.assign(project);
  diagram.deleteObj();
  deleteWithJoinedLines(element);
  T7_Func_okCmd_graphDiagram(T7_Var_2(remembered));
}

}  // extern "C"
