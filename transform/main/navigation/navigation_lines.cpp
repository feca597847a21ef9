/*
 * Stores and removes the edges that join two boxes of the project diagram. Adding gathers the
 * diagram, line type and style before it creates anything, then links the new edge to them and to
 * both ends, and refreshes the diagram only if an edge was stored. Deleting walks the edges that
 * start at one box until one ends at the other.
 */
#include "navigation/navigation_lines.h"

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "navigation/seeds.h"

using namespace t7main;
using t7::T7_Var_2;

namespace t7main {

bool storeNavigationLine(const T7_Var_2& start, const T7_Var_2& end) {
  T7_Var_2 project(nm(cls::GraphDiagram));
  T7_Var_2 lineType(nm(cls::ElemType));
  T7_Var_2 style(nm(cls::ElemStyle));
  T7_Var_2 line(nm(cls::Edge));
  // A line without an end is no navigation line, and the editor cannot draw it.
  if (start.isNull() || end.isNull()) return false;
  project.assign(projectDiagram());
  lineType.assign(navigationLineType());
  if (project.isNull() || lineType.isNull()) return false;
  if (!style.setFirstByRelation(lineType, nm(role::ElemType_elemStyle))) return false;
  // Nothing is created above this point, so a failed lookup leaves no half-linked edge in the
  // repository.
  line.addObj(nm(cls::Edge));
  line.setAttrString(nm(attr::Edge_id), "theNewEdge");
  line.addLink(project, nm(role::Element_graphDiagram));
  line.addLink(lineType, nm(role::Element_elemType));
  line.addLink(style, nm(role::Element_elemStyle));
  line.addLink(start, nm(role::Edge_start));
  line.addLink(end, nm(role::Edge_end));
  return true;
}

}  // namespace t7main

extern "C" {

void T7_Func_addLineBetweenSeeds(T7_Var_2 start, T7_Var_2 end) {
  if (storeNavigationLine(start, end)) T7_Func_okCmd_graphDiagram(projectDiagram());
}

void T7_Func_deleteLineBetweenSeeds(T7_Var_2 start, T7_Var_2 end) {
  T7_Var_2 line(nm(cls::Edge));
  T7_Var_2 lineEnd(nm(cls::Element));
  if (!line.setFirstByRelation(start, nm(role::Element_eStart))) return;
  do {
    if (lineEnd.setFirstByRelation(line, nm(role::Edge_end)) && lineEnd.isEqual(end)) {
      line.deleteObj();
      // One edge goes per call; returning here also keeps next() from stepping on from a deleted
      // object.
      return;
    }
  } while (line.next());
}

}  // extern "C"
