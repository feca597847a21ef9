// The imported project diagram type merged into the project's own: the own type gains the
// imported palette, element types, specification diagram and project diagram; the imported
// toolbars and pop-up menus are detached and belong to no diagram type; the emptied imported
// type is deleted, so that the project again holds one project diagram type.
#include "entry/project.h"
#include "entry/tool_names.h"
#include "tooldef/import.h"
#include "tooldef/import_statements.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

struct MergeCursors {
  Named pj_type;
  Named pj_graphDiagram;
  Named graphDiagramType;
};

// "first graphDiagramType:GraphDiagramType from pj_graphDiagram by graphDiagramType else
// Failure": the imported type, looked up again before every group of steps.
bool lookUpImportedType(TracedCall& call, int32_t line, const MergeCursors& merge) {
  return call.first(line,
                    "first graphDiagramType:GraphDiagramType from pj_graphDiagram by graphDiagramType else Failure",
                    merge.graphDiagramType.cursor, merge.graphDiagramType.name, merge.pj_graphDiagram.cursor,
                    nm(role::GraphDiagram_graphDiagramType));
}

// Every toolbar of the imported type loses its link to it.
void detachToolbars(TracedCall& call, int32_t line, const MergeCursors& merge) {
  T7_Var_2 toolbar(nm(cls::Toolbar));
  if (!call.first(line, "first toolbar:Toolbar from graphDiagramType by toolbar else ToolbarsDone", toolbar, "toolbar",
                  merge.graphDiagramType.cursor, nm(role::GraphDiagramType_toolbar))) {
    goto Done;
  }
Detach:
  call.statement(line + 1, "label Toolbar");
  deleteLinkIfLinked(call, line + 2, {"toolbar", toolbar}, nm(role::Toolbar_graphDiagramType), merge.graphDiagramType,
                     "NextToolbar");
  call.statement(line + 4, "label NextToolbar");
  if (!call.next(line + 5, toolbar, "toolbar", "ToolbarsDone")) goto Done;
  call.statement(line + 6, "goto Toolbar");
  goto Detach;
Done:
  call.statement(line + 7, "label ToolbarsDone");
}

// The imported type's first pop-up menu by `menuRole` loses its link back to the type.
void detachPopUp(TracedCall& call, int32_t line, const MergeCursors& merge, const toolmm::Name& menuRole,
                 const toolmm::Name& backRole, const std::string& doneLabel) {
  T7_Var_2 popUpDiagram(nm(cls::PopUpDiagram));
  if (call.first(line,
                 "first popUpDiagram:PopUpDiagram from graphDiagramType by " + nm(menuRole) + " else " + doneLabel,
                 popUpDiagram, "popUpDiagram", merge.graphDiagramType.cursor, nm(menuRole))) {
    deleteLinkIfLinked(call, line + 1, {"popUpDiagram", popUpDiagram}, nm(backRole), merge.graphDiagramType, doneLabel);
  }
  call.statement(line + 3, "label " + doneLabel);
}

// The imported type's first palette moves to the own type. A palette belongs to one diagram
// type, so the new link replaces the old one; the palette is held by a reference of its own,
// which the walk from the imported type no longer reaches then.
void movePalette(TracedCall& call, int32_t line, const MergeCursors& merge) {
  T7_Var_2 palette(nm(cls::Palette));
  T7_Var_2 moved_palette(nm(cls::Palette));
  const Named moved{"moved_palette", moved_palette};
  if (call.first(line, "first palette:Palette from graphDiagramType by palette else PaletteDone", palette, "palette",
                 merge.graphDiagramType.cursor, nm(role::GraphDiagramType_palette))) {
    assignPointer(call, line + 1, moved, {"palette", palette});
    addLink(call, line + 2, merge.pj_type, nm(role::GraphDiagramType_palette), moved);
    deleteLinkIfLinked(call, line + 3, moved, nm(role::Palette_graphDiagramType), merge.graphDiagramType,
                       "PaletteDone");
  }
  call.statement(line + 5, "label PaletteDone");
}

// The imported type's element types move to the own type, in their order; as a palette, each
// is held by a reference of its own while its link is replaced, and the walk goes on with the
// element type that followed it.
void moveElemTypes(TracedCall& call, int32_t line, const MergeCursors& merge) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 moved_type(nm(cls::ElemType));
  const Named moved{"moved_type", moved_type};
  if (!call.first(line, "first elemType:ElemType from graphDiagramType by elemType else ElemTypesDone", elemType,
                  "elemType", merge.graphDiagramType.cursor, nm(role::GraphDiagramType_elemType))) {
    goto Done;
  }
Move:
  call.statement(line + 1, "label ElemType");
  assignPointer(call, line + 2, moved, {"elemType", elemType});
  addLink(call, line + 3, moved, nm(role::ElemType_graphDiagramType), merge.pj_type);
  deleteLinkIfLinked(call, line + 4, moved, nm(role::ElemType_graphDiagramType), merge.graphDiagramType,
                     "NextElemType");
  call.statement(line + 6, "label NextElemType");
  if (!call.next(line + 7, elemType, "elemType", "ElemTypesDone")) goto Done;
  call.statement(line + 8, "goto ElemType");
  goto Move;
Done:
  call.statement(line + 9, "label ElemTypesDone");
}

// The imported specification diagram becomes the own type's; false without one.
bool moveSpecificationDiagram(TracedCall& call, int32_t line, const MergeCursors& merge) {
  T7_Var_2 spec_diagram(nm(cls::GraphDiagram));
  const Named moved{"spec_diagram", spec_diagram};
  if (!call.first(line, "first spec_diagram:GraphDiagram from graphDiagramType by presentation else Failure",
                  spec_diagram, moved.name, merge.graphDiagramType.cursor, nm(role::GraphDiagramType_presentation))) {
    return false;
  }
  addLink(call, line + 1, merge.pj_type, nm(role::GraphDiagramType_presentation), moved);
  deleteLinkIfLinked(call, line + 2, moved, nm(role::GraphDiagram_target_type), merge.graphDiagramType,
                     "SpecificationDone");
  call.statement(line + 4, "label SpecificationDone");
  return true;
}

}  // namespace

extern "C" T7_Var_2 T7_Func_change_project_diagram() {
  TracedCall call(TracedCall::Kind::Function, "change_project_diagram", 112);
  T7_Var_2 pj_type(nm(cls::GraphDiagramType));
  T7_Var_2 pj_graphDiagram(nm(cls::GraphDiagram));
  T7_Var_2 graphDiagramType(nm(cls::GraphDiagramType));
  T7_Var_2 imported_type(nm(cls::GraphDiagramType));
  const MergeCursors merge{
      {"pj_type", pj_type}, {"pj_graphDiagram", pj_graphDiagram}, {"graphDiagramType", graphDiagramType}};
  const std::string id = std::string("(\"") + kProjectDiagramType + "\")";
  assignResult(call, 117, "get_project_diagram_type_by_id" + id, merge.pj_type,
               [&] { return T7_Func_get_project_diagram_type_by_id(kProjectDiagramType); });
  assignResult(call, 118, "get_project_diagram_by_id" + id, merge.pj_graphDiagram,
               [&] { return T7_Func_get_project_diagram_by_id(kProjectDiagramType); });
  // Without the own type, detaching would leave the imported contents with no owner at all.
  call.statement(119, "pointer pj_type != null else Failure");
  if (pj_type.isNull()) goto Failure;
  if (!lookUpImportedType(call, 120, merge)) goto Failure;
  detachToolbars(call, 121, merge);
  if (!lookUpImportedType(call, 129, merge)) goto Failure;
  detachPopUp(call, 130, merge, role::GraphDiagramType_RClickCollection, role::PopUpDiagram_cType, "SelectionMenuDone");
  if (!lookUpImportedType(call, 134, merge)) goto Failure;
  detachPopUp(call, 135, merge, role::GraphDiagramType_RClickEmpty, role::PopUpDiagram_eType, "EmptyMenuDone");
  if (!lookUpImportedType(call, 139, merge)) goto Failure;
  movePalette(call, 140, merge);
  if (!lookUpImportedType(call, 146, merge)) goto Failure;
  moveElemTypes(call, 147, merge);
  if (!lookUpImportedType(call, 157, merge)) goto Failure;
  if (!moveSpecificationDiagram(call, 158, merge)) goto Failure;
  if (!lookUpImportedType(call, 163, merge)) goto Failure;
  // A diagram has one type: the new link replaces the old one, after which the imported type
  // is reached through its own reference only.
  assignPointer(call, 164, {"imported_type", imported_type}, merge.graphDiagramType);
  addLink(call, 165, merge.pj_graphDiagram, nm(role::GraphDiagram_graphDiagramType), merge.pj_type);
  deleteLinkIfLinked(call, 166, merge.pj_graphDiagram, nm(role::GraphDiagram_graphDiagramType),
                     {"imported_type", imported_type}, "ProjectDiagramDone");
  call.statement(168, "label ProjectDiagramDone");
  // Left in place, the emptied type would stand beside the own one under the same id, and the
  // next import could take it for the project's own.
  call.statement(169, "deleteObj imported_type");
  imported_type.deleteObj();
  call.statement(170, "goto End");
  goto End;
Failure:
  call.statement(172, "label Failure");
  showMessage(call, 173, "Error in change_project_diagram");
End:
  call.statement(174, "label End");
  call.exit(175, "return pj_type");
  return pj_type;
}
