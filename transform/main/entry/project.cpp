/*
 * Prepares a project when it is created or opened. Creation passes the name in the event's info to
 * T7_Func_First, which finds or makes the project diagram, and then issues the command that shows
 * it. Opening first runs two passes over the lines and then activates the diagram directly. Both
 * paths finish with makeSingletons, and the project diagram is found through its type, not its
 * caption.
 */
#include "entry/project.h"

#include "elements/commands.h"
#include "elements/incomplete_lines.h"
#include "elements/line_rings.h"
#include "elements/model_accessors.h"
#include "entry/diagnostics.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Every later transformation relies on one clipboard and one command-chain head pointer.
void makeSingletons() {
  T7_Var_2 clipboard(nm(cls::GraphClipboard));
  T7_Var_2 firstCmdPtr(nm(cls::FirstCmdPtr));
  // Adds an object only when the search finds none, so opening a project that already has both
  // creates no second one.
  if (!clipboard.setFirstToRoot(nm(cls::GraphClipboard))) clipboard.addObj(nm(cls::GraphClipboard));
  if (!firstCmdPtr.setFirstToRoot(nm(cls::FirstCmdPtr))) firstCmdPtr.addObj(nm(cls::FirstCmdPtr));
}

}  // namespace

extern "C" {

void T7_Func_project_created(T7_Var_2 event) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Func_void_test();
  T7_Func_writeToFile("", "t7_log");
  T7_Func_First(event.getAttrString(nm(attr::Event_info)));
  // Takes the first diagram of whatever type. No command is issued when there is no diagram at
  // all, as when T7_Func_First found no type in an empty project.
  if (diagram.setFirstToRoot(nm(cls::GraphDiagram))) {
    T7_Func_execTransfCmd("show_project_diagram", T7_Var_2(diagram));
  }
  makeSingletons();
}

// Gives the project diagram its caption. A diagram that the type already reaches is just renamed,
// and the Project object is left alone; otherwise the diagram is created, linked to the type and
// the project, and both get the name. Without the type, nothing is created and a message is shown.
void T7_Func_First(std::string name) {
  T7_Var_2 type(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 project(nm(cls::Project));
  type.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (type.isNull()) goto NoType;
  if (!diagram.setFirstByRelation(type, nm(role::GraphDiagramType_graphDiagram))) goto NewDiagram;
  diagram.setAttrString(nm(attr::GraphDiagram_caption), name);
  return;
NewDiagram:
  diagram.addObj(nm(cls::GraphDiagram));
  diagram.addLink(type, nm(role::GraphDiagram_graphDiagramType));
  diagram.setAttrString(nm(attr::GraphDiagram_caption), name);
  // An existing Project is reused and takes the new name.
  if (!project.setFirstToRoot(nm(cls::Project))) project.addObj(nm(cls::Project));
  diagram.addLink(project, nm(role::GraphDiagram_project));
  project.setAttrString(nm(attr::Project_name), name);
  return;
NoType:
  T7_Func_showMsg("No projectDiagram type Error!");
}

void T7_Func_show_project_diagram() {
  T7_Var_2 type(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  type.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (!diagram.setFirstByRelation(type, nm(role::GraphDiagramType_graphDiagram))) return;
  T7_Func_activeDgrCmd(T7_Var_2(diagram));
}

void T7_Func_project_opened() {
  // Both line passes run before the diagram is activated, so activation comes after their changes.
  LeaveOutLinesMissingAnEnd();
  LeaveOutLinesClosingRings();
  T7_Func_show_project_diagram();
  makeSingletons();
}

// Links the project diagram type to the first diagram with this caption. When several diagrams
// share the caption, the later ones are not linked; when none has it, nothing changes.
void T7_Func_addTypeToProjectDgr(std::string caption) {
  T7_Var_2 type(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  type.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (!diagram.setFirstToRoot(nm(cls::GraphDiagram))) return;
loop:
  if (diagram.getAttrString(nm(attr::GraphDiagram_caption)) == caption) goto Link;
  if (!diagram.next()) return;
  goto loop;
Link:
  type.addLink(diagram, nm(role::GraphDiagramType_graphDiagram));
}

}  // extern "C"
