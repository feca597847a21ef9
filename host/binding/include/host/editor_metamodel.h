#pragma once
// The identifiers of the tool metamodel's classes, attributes and roles that the editor host
// reads and writes, resolved once when a project is opened or created. An entry that the
// metamodel lacks is 0; features that use it then do nothing.
#include <cstdint>

namespace host {

struct GraphDiagramTypeIds {
  int32_t cls = 0, bkgColor = 0, layoutMode = 0, layoutAlgorithm = 0, caption = 0, id = 0, palette = 0, toolbar = 0;
};
struct PaletteIds {
  int32_t cls = 0, paletteElement = 0;
};
struct PictureItemIds {  // PaletteElement and Tool
  int32_t cls = 0, caption = 0, picture = 0, nr = 0;
};
struct ToolbarIds {
  int32_t cls = 0, tool = 0;
};
struct ToolSelectEventIds {
  int32_t cls = 0, tool = 0;
};
struct ElemStyleIds {
  int32_t cls = 0, caption = 0, shapeCode = 0, shapeStyle = 0, lineWidth = 0, dashLength = 0, breakLength = 0,
          bkgColor = 0, lineColor = 0;
};
struct NodeStyleIds {
  int32_t cls = 0, width = 0, height = 0, picture = 0, picStyle = 0, picPos = 0, alignment = 0;
};
// One end of a line, or its middle.
struct LineEndIds {
  int32_t shapeCode = 0, lineWidth = 0, dashLength = 0, breakLength = 0, bkgColor = 0, lineColor = 0;
};
struct EdgeStyleIds {
  int32_t cls = 0, lineType = 0;
  LineEndIds start, end, middle;
};
struct PortStyleIds {
  int32_t cls = 0, picture = 0, width = 0, height = 0, alignment = 0;
};
struct CompartStyleIds {
  int32_t cls = 0, caption = 0, alignment = 0, adjustment = 0, adornment = 0, lineWidth = 0, lineColor = 0,
          fontTypeFace = 0, fontCharSet = 0, fontColor = 0, fontSize = 0, fontPitch = 0, fontStyle = 0, picture = 0,
          picStyle = 0, picPos = 0, isVisible = 0;
};
struct GraphDiagramIds {
  int32_t cls = 0, bkgColor = 0, screenZoom = 0, printZoom = 0, layoutMode = 0, layoutAlgorithm = 0, caption = 0,
          graphDiagramType = 0, currentDgrPointer = 0, collection = 0;
};
struct ElementIds {
  int32_t cls = 0, style = 0, location = 0, graphDiagram = 0, elemStyle = 0, compartment = 0;
};
struct NodeIds {
  int32_t cls = 0, parent = 0, container = 0, port = 0;
};
struct EdgeIds {
  int32_t cls = 0, start = 0, end = 0;
};
struct CompartmentIds {
  int32_t cls = 0, input = 0, style = 0, compartStyle = 0;
};
struct EventIds {
  int32_t cls = 0, info = 0;
};
// A class with up to three roles of interest, for the events and commands.
struct ClassRoleIds {
  int32_t cls = 0, first = 0, second = 0, third = 0;
};
struct CommandIds {
  int32_t cls = 0, info = 0, graphDiagram = 0, next = 0;
};
struct PopUpElementIds {
  int32_t cls = 0, caption = 0, visibility = 0;
};

struct EditorMetamodel {
  GraphDiagramTypeIds graphDiagramType;
  PaletteIds palette;
  PictureItemIds paletteElement;
  int32_t paletteBox = 0, paletteLine = 0, palettePin = 0;
  ToolbarIds toolbar;
  PictureItemIds tool;
  ToolSelectEventIds toolSelectEvent;
  ElemStyleIds elemStyle;
  NodeStyleIds nodeStyle;
  EdgeStyleIds edgeStyle;
  PortStyleIds portStyle;
  CompartStyleIds compartStyle;
  GraphDiagramIds graphDiagram;
  ElementIds element;
  NodeIds node;
  EdgeIds edge;
  CompartmentIds compartment;
  EventIds event;
  ClassRoleIds newBoxEvent;   // paletteBox, node
  ClassRoleIds newLineEvent;  // paletteLine, start, end
  ClassRoleIds newPinEvent;   // palettePin, node
  ClassRoleIds rClickEvent;   // element, compartment
  ClassRoleIds lClickEvent;   // element, compartment
  ClassRoleIds l2ClickEvent;  // element, compartment
  int32_t deleteCollectionEvent = 0;
  ClassRoleIds moveLineStartPointEvent;  // edge, target
  ClassRoleIds moveLineEndPointEvent;    // edge, target
  ClassRoleIds changeParentEvent;        // node, target
  int32_t closeActiveDiagramEvent = 0;
  ClassRoleIds openDgrEvent;        // graphDiagram
  ClassRoleIds okStyleDialogEvent;  // element
  int32_t keyDownEvent = 0;
  CommandIds command;
  int32_t activeDgrCmd = 0;
  ClassRoleIds popUpCmd;  // popUpDiagram
  ClassRoleIds okCmd;     // element
  int32_t defaultStyleCmd = 0;
  ClassRoleIds pasteCmd;  // element
  int32_t updateDgrCmd = 0;
  int32_t closeDgrCmd = 0;
  int32_t saveDgrCmd = 0;
  ClassRoleIds activeElementCmd;  // element
  ClassRoleIds styleDialogCmd;    // element
  int32_t saveStylesCmd = 0;
  int32_t currentDgrPointer = 0;
  ClassRoleIds popUpDiagram;  // popUpElement
  PopUpElementIds popUpElement;
  ClassRoleIds popUpElemSelectEvent;  // popUpElement
  ClassRoleIds collection;            // element
};

// The table of the open project.
const EditorMetamodel& editorIds();

// Fills the table from the connected repository. A missing name never stops the binding:
// each one the host reports shows a warning box naming it, and the binding goes on. The
// classes and link types the host needs for its own events and commands are created when the
// metamodel lacks them.
void BindEditorMetamodelIds();

// The first diagram of the project diagram type (found by its id "projectDiagram", else by
// its caption "Project Diagram"); 0 when there is none.
int32_t FindProjectDiagram();

// Finds the project's one current-diagram pointer, creating it when there is none, and keeps it.
void GetCurrentDgrPointer();
int32_t currentDgrPointerObject();

}  // namespace host
