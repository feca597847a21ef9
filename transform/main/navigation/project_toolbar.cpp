/*
 * Puts buttons on the tool bars of diagram types in a tool definition. Button data sits in
 * constants, and one helper turns a constant into a stored tool linked to a bar. One procedure
 * makes a new bar and fills it, another adds to a bar that must already exist, and the third
 * rewrites the first button of an existing bar.
 */
#include "navigation/project_toolbar.h"

#include "elements/model_accessors.h"
#include "entry/project.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The position is text because the tool's nr attribute is written with setAttrString.
struct ToolButton {
  const char* id;
  const char* caption;
  const char* number;
  const char* picture;
  const char* procedure;
};

const ToolButton kViewsAndStyles{"defineViewsAndStyles", "Define Views and Styles", "1", "1yotAction.BMP",
                                 "defineViews"};
const ToolButton kChangeView{"changeView", "Change View", "2", "Find_text.bmp", "changeView"};
// Shares number "2" with kChangeView; no procedure here adds both, so the buttons added by one
// call are numbered 1 and 2.
const ToolButton kRestoreDiagrams{"restoreDiagrams", "Restore Diagrams", "2", "1yotAnswer.BMP", "restoreDiagrams"};

// Expects a toolbar that exists; the callers have created or found it first.
void addTool(const T7_Var_2& toolbar, const ToolButton& button) {
  T7_Var_2 tool(nm(cls::Tool));
  tool.addObj(nm(cls::Tool));
  tool.addLink(toolbar, nm(role::Tool_toolbar));
  tool.setAttrString(nm(attr::Tool_id), button.id);
  tool.setAttrString(nm(attr::Tool_caption), button.caption);
  tool.setAttrBool(nm(attr::Tool_visibility), true);
  tool.setAttrString(nm(attr::Tool_nr), button.number);
  tool.setAttrString(nm(attr::Tool_picture), button.picture);
  tool.setAttrString(nm(attr::Tool_procedure_name), button.procedure);
}

}  // namespace

extern "C" {

void T7_Func_addToolbar() {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 toolbar(nm(cls::Toolbar));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  if (projectType.isNull()) return;
  toolbar.addObj(nm(cls::Toolbar));
  toolbar.addLink(projectType, nm(role::Toolbar_graphDiagramType));
  addTool(toolbar, kViewsAndStyles);
  addTool(toolbar, kChangeView);
}

void T7_Func_addTools() {
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 toolbar(nm(cls::Toolbar));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  // Without a bar nothing is added; unlike addToolbar, this procedure does not make one.
  if (!toolbar.setFirstByRelation(projectType, nm(role::GraphDiagramType_toolbar))) return;
  addTool(toolbar, kViewsAndStyles);
  addTool(toolbar, kRestoreDiagrams);
}

void T7_Func_changeToolbar() {
  T7_Var_2 assessmentType(nm(cls::GraphDiagramType));
  T7_Var_2 toolbar(nm(cls::Toolbar));
  T7_Var_2 tool(nm(cls::Tool));
  assessmentType.assign(T7_Func_get_graphDiagramType_by_id("AssessmentDgrType"));
  if (!toolbar.setFirstByRelation(assessmentType, nm(role::GraphDiagramType_toolbar))) return;
  if (!tool.setFirstByRelation(toolbar, nm(role::Toolbar_tool))) return;
  // Just the id and caption are taken from the constant; its number, picture and procedure are not
  // copied to the button.
  tool.setAttrString(nm(attr::Tool_id), kChangeView.id);
  tool.setAttrString(nm(attr::Tool_caption), kChangeView.caption);
}

}  // extern "C"
