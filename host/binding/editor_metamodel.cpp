/*
 * Turns the class, attribute and role names of the tool metamodel into repository ids and keeps
 * them in one table, gIds, which the host reads through editorIds(). BindEditorMetamodelIds fills
 * a local table group by group, each class before the attributes and roles that are searched under
 * its id, and copies the result over gIds at the end. Loud lookups show a warning box for a name
 * that is not found, silent ones just leave 0, and a few classes and link types are created when
 * absent. FindProjectDiagram and GetCurrentDgrPointer read gIds, so binding has to come before
 * them.
 */
#include "host/editor_metamodel.h"

#include <string_view>

#include "platform/codepage.h"
#include "platform/ui_services.h"
#include "repository/oxu_rep.h"
#include "tool_metamodel/names.h"

namespace host {
namespace {

using namespace toolmm;

// Every field is 0 until the first binding, and a later binding replaces the contents as a whole.
EditorMetamodel gIds;
// An object of the class gIds.currentDgrPointer, not the class id itself. Binding does not touch
// it, so it keeps its old value until GetCurrentDgrPointer runs again.
int32_t gCurrentDgrPointer = 0;

// The name goes to the ANSI code page and back before it is shown, so the box can show only what
// survives that round trip. The answer of the box is not used: the lookup that called goes on in
// any case.
void reportMissing(std::u16string_view caption, std::u16string_view name) {
  platform::showMessage(caption, platform::ansiToWide(platform::wideToAnsi(name)), platform::MessageIcon::Warning,
                        platform::ButtonOk);
}

// A 0 is reported and still returned, so the caller stores it and then searches the attributes and
// roles under class 0. One missing class can therefore bring up further boxes, one for each of its
// members that is looked up loudly.
int32_t LookupObjectType(const Name& name) {
  const int32_t id = GetObjectTypeIdByName(WideString(name.wide).c_str());
  if (id == 0) reportMissing(u"Object type error", name.wide);
  return id;
}

// The search starts from classId, so the class has to be resolved before its roles. Only 0 counts
// as missing; a negative answer would be stored as if it were an id.
int32_t LookupLinkType(int32_t classId, const Name& role) {
  const int32_t id = GetLinkTypeIdByName(classId, WideString(role.wide).c_str());
  if (id == 0) reportMissing(u"Link type error", role.wide);
  return id;
}

int32_t LookupPropertyType(int32_t classId, const Name& attribute) {
  const int32_t id = GetPropertyTypeIdByName(classId, WideString(attribute.wide).c_str());
  if (id == 0) reportMissing(u"Property type error", attribute.wide);
  return id;
}

// For roles whose absence the user is not told about: a 0 goes into the table with no box. It
// serves the element role of the style dialog's event and command.
int32_t silentLink(int32_t classId, const Name& role) {
  return GetLinkTypeIdByName(classId, WideString(role.wide).c_str());
}

// The attribute counterpart of silentLink, used for such things as diagram colours, zooms and
// layout settings. A reader of these fields has to expect 0.
int32_t silentProperty(int32_t classId, const Name& attribute) {
  return GetPropertyTypeIdByName(classId, WideString(attribute.wide).c_str());
}

// The search is by name alone, so an existing class is returned whatever its superclass is.
// superClassId matters only when the class has to be made, and must be bound by then. A failed
// creation is not reported; its answer is handed back as it is.
int32_t GetOrCreateObjectType(int32_t superClassId, const Name& name) {
  const WideString wide(name.wide);
  const int32_t id = GetObjectTypeIdByName(wide.c_str());
  return id != 0 ? id : CreateObjectType(superClassId, wide.c_str(), u"key pressed");
}

// The role from the class to the target class, made as the pair the click events need: the
// target side may hold many events, each event at most one target.
int32_t GetOrCreateLinkType(int32_t classId, const Name& role, int32_t targetClassId, std::u16string_view inverseRole) {
  // Held in a variable because both the search and the creation below need the text.
  const WideString roleName(role.wide);
  const int32_t id = GetLinkTypeIdByName(classId, roleName.c_str());
  // An existing role is taken as found; its target class and its multiplicities are not compared
  // with the ones asked for.
  if (id != 0) return id;
  // The pair is made from the target's side; the entry is the role itself, as a later open
  // finds it.
  const int32_t inverse = CreateLinkType(WideString(inverseRole).c_str(), u"", roleName.c_str(), targetClassId, 3, 4,
                                         0, classId, 1, 3, 0);
  // The creation answers with the direction from the target to the class, so the wanted role is
  // the inverse of that id. After a failed creation the inverse is not asked for, and 0 is
  // returned without a box.
  return inverse != 0 ? GetInverseLinkTypeId(inverse) : 0;
}

// Classes and the links between them are looked up loudly here, attributes silently. A metamodel
// without a layoutMode attribute, for example, binds with no box and leaves 0 in that field.
void bindToolDefinition(EditorMetamodel& t) {
  GraphDiagramTypeIds& type = t.graphDiagramType;
  type.cls = LookupObjectType(cls::GraphDiagramType);
  type.bkgColor = silentProperty(type.cls, attr::GraphDiagramType_bkgColor);
  type.layoutMode = silentProperty(type.cls, attr::GraphDiagramType_layoutMode);
  type.layoutAlgorithm = silentProperty(type.cls, attr::GraphDiagramType_layoutAlgorithm);
  type.caption = silentProperty(type.cls, attr::GraphDiagramType_caption);
  type.id = silentProperty(type.cls, attr::GraphDiagramType_id);
  type.palette = LookupLinkType(type.cls, role::GraphDiagramType_palette);
  type.toolbar = LookupLinkType(type.cls, role::GraphDiagramType_toolbar);

  t.palette.cls = LookupObjectType(cls::Palette);
  t.palette.paletteElement = LookupLinkType(t.palette.cls, role::Palette_paletteElement);
  t.paletteElement.cls = LookupObjectType(cls::PaletteElement);
  t.paletteElement.caption = silentProperty(t.paletteElement.cls, attr::PaletteElement_caption);
  t.paletteElement.picture = silentProperty(t.paletteElement.cls, attr::PaletteElement_picture);
  t.paletteElement.nr = silentProperty(t.paletteElement.cls, attr::PaletteElement_nr);
  // For these three only the class id is kept; the caption, picture and number ids above are
  // looked up under PaletteElement.
  t.paletteBox = LookupObjectType(cls::PaletteBox);
  t.paletteLine = LookupObjectType(cls::PaletteLine);
  t.palettePin = LookupObjectType(cls::PalettePin);

  t.toolbar.cls = LookupObjectType(cls::Toolbar);
  t.toolbar.tool = LookupLinkType(t.toolbar.cls, role::Toolbar_tool);
  t.tool.cls = LookupObjectType(cls::Tool);
  t.tool.caption = silentProperty(t.tool.cls, attr::Tool_caption);
  t.tool.picture = silentProperty(t.tool.cls, attr::Tool_picture);
  t.tool.nr = silentProperty(t.tool.cls, attr::Tool_nr);
  t.toolSelectEvent.cls = LookupObjectType(cls::ToolSelectEvent);
  t.toolSelectEvent.tool = LookupLinkType(t.toolSelectEvent.cls, role::ToolSelectEvent_tool);
}

// The position in names decides which field is filled, in the order shape code, line width, dash
// length, break length, background colour, line colour. For the start of an edge names[1] is
// EdgeStyle_startLineWidth and lands in end.lineWidth. Names listed in another order would put
// valid ids into the wrong fields with no warning.
void bindLineEnd(int32_t edgeStyle, LineEndIds& end, const Name (&names)[6]) {
  int32_t* fields[] = {&end.shapeCode, &end.lineWidth,  &end.dashLength,
                       &end.breakLength, &end.bkgColor, &end.lineColor};
  // The limit has to agree with the bound of names and with the list of fields, so a further field
  // means changing all three.
  for (int index = 0; index < 6; ++index) *fields[index] = LookupPropertyType(edgeStyle, names[index]);
}

// Every name here is looked up loudly, as the prototypes of boxes, pins, lines and compartments
// take their look through these ids. Attributes shared by the kinds of element style sit under
// ElemStyle, and the other classes add their own.
void bindStyles(EditorMetamodel& t) {
  ElemStyleIds& elem = t.elemStyle;
  elem.cls = LookupObjectType(cls::ElemStyle);
  elem.caption = LookupPropertyType(elem.cls, attr::ElemStyle_caption);
  elem.shapeCode = LookupPropertyType(elem.cls, attr::ElemStyle_shapeCode);
  elem.shapeStyle = LookupPropertyType(elem.cls, attr::ElemStyle_shapeStyle);
  elem.lineWidth = LookupPropertyType(elem.cls, attr::ElemStyle_lineWidth);
  elem.dashLength = LookupPropertyType(elem.cls, attr::ElemStyle_dashLength);
  elem.breakLength = LookupPropertyType(elem.cls, attr::ElemStyle_breakLength);
  elem.bkgColor = LookupPropertyType(elem.cls, attr::ElemStyle_bkgColor);
  elem.lineColor = LookupPropertyType(elem.cls, attr::ElemStyle_lineColor);

  NodeStyleIds& node = t.nodeStyle;
  node.cls = LookupObjectType(cls::NodeStyle);
  node.width = LookupPropertyType(node.cls, attr::NodeStyle_width);
  node.height = LookupPropertyType(node.cls, attr::NodeStyle_height);
  node.picture = LookupPropertyType(node.cls, attr::NodeStyle_picture);
  node.picStyle = LookupPropertyType(node.cls, attr::NodeStyle_picStyle);
  node.picPos = LookupPropertyType(node.cls, attr::NodeStyle_picPos);
  node.alignment = LookupPropertyType(node.cls, attr::NodeStyle_alignment);

  EdgeStyleIds& edge = t.edgeStyle;
  edge.cls = LookupObjectType(cls::EdgeStyle);
  edge.lineType = LookupPropertyType(edge.cls, attr::EdgeStyle_lineType);
  // The start, end and middle are not classes of their own: their attributes all belong to
  // EdgeStyle and differ by a prefix in the name. That is why the same class id goes with three
  // lists of names.
  bindLineEnd(edge.cls, edge.start,
              {attr::EdgeStyle_startShapeCode, attr::EdgeStyle_startLineWidth, attr::EdgeStyle_startDashLength,
               attr::EdgeStyle_startBreakLength, attr::EdgeStyle_startBkgColor, attr::EdgeStyle_startLineColor});
  bindLineEnd(edge.cls, edge.end,
              {attr::EdgeStyle_endShapeCode, attr::EdgeStyle_endLineWidth, attr::EdgeStyle_endDashLength,
               attr::EdgeStyle_endBreakLength, attr::EdgeStyle_endBkgColor, attr::EdgeStyle_endLineColor});
  bindLineEnd(edge.cls, edge.middle,
              {attr::EdgeStyle_middleShapeCode, attr::EdgeStyle_middleLineWidth, attr::EdgeStyle_middleDashLength,
               attr::EdgeStyle_middleBreakLength, attr::EdgeStyle_middleBkgColor, attr::EdgeStyle_middleLineColor});

  PortStyleIds& port = t.portStyle;
  port.cls = LookupObjectType(cls::PortStyle);
  port.picture = LookupPropertyType(port.cls, attr::PortStyle_picture);
  port.width = LookupPropertyType(port.cls, attr::PortStyle_width);
  port.height = LookupPropertyType(port.cls, attr::PortStyle_height);
  port.alignment = LookupPropertyType(port.cls, attr::PortStyle_alignment);

  CompartStyleIds& compart = t.compartStyle;
  compart.cls = LookupObjectType(cls::CompartStyle);
  const int32_t c = compart.cls;
  compart.caption = LookupPropertyType(c, attr::CompartStyle_caption);
  compart.alignment = LookupPropertyType(c, attr::CompartStyle_alignment);
  compart.adjustment = LookupPropertyType(c, attr::CompartStyle_adjustment);
  compart.adornment = LookupPropertyType(c, attr::CompartStyle_adornment);
  compart.lineWidth = LookupPropertyType(c, attr::CompartStyle_lineWidth);
  compart.lineColor = LookupPropertyType(c, attr::CompartStyle_lineColor);
  compart.fontTypeFace = LookupPropertyType(c, attr::CompartStyle_fontTypeFace);
  compart.fontCharSet = LookupPropertyType(c, attr::CompartStyle_fontCharSet);
  compart.fontColor = LookupPropertyType(c, attr::CompartStyle_fontColor);
  compart.fontSize = LookupPropertyType(c, attr::CompartStyle_fontSize);
  compart.fontPitch = LookupPropertyType(c, attr::CompartStyle_fontPitch);
  compart.fontStyle = LookupPropertyType(c, attr::CompartStyle_fontStyle);
  compart.picture = LookupPropertyType(c, attr::CompartStyle_picture);
  compart.picStyle = LookupPropertyType(c, attr::CompartStyle_picStyle);
  compart.picPos = LookupPropertyType(c, attr::CompartStyle_picPos);
  compart.isVisible = LookupPropertyType(c, attr::CompartStyle_isVisible);
}

// Has to run before bindEvents, which takes t.compartment.cls as the target of the click events'
// compartment role.
void bindDiagramContent(EditorMetamodel& t) {
  GraphDiagramIds& diagram = t.graphDiagram;
  diagram.cls = LookupObjectType(cls::GraphDiagram);
  diagram.bkgColor = silentProperty(diagram.cls, attr::GraphDiagram_bkgColor);
  diagram.screenZoom = silentProperty(diagram.cls, attr::GraphDiagram_screenZoom);
  diagram.printZoom = silentProperty(diagram.cls, attr::GraphDiagram_printZoom);
  diagram.layoutMode = silentProperty(diagram.cls, attr::GraphDiagram_layoutMode);
  diagram.layoutAlgorithm = silentProperty(diagram.cls, attr::GraphDiagram_layoutAlgorithm);
  diagram.caption = silentProperty(diagram.cls, attr::GraphDiagram_caption);
  diagram.graphDiagramType = LookupLinkType(diagram.cls, role::GraphDiagram_graphDiagramType);
  diagram.currentDgrPointer = LookupLinkType(diagram.cls, role::GraphDiagram_currentDgrPointer);
  diagram.collection = LookupLinkType(diagram.cls, role::GraphDiagram_collection);

  ElementIds& element = t.element;
  element.cls = LookupObjectType(cls::Element);
  element.style = silentProperty(element.cls, attr::Element_style);
  element.location = silentProperty(element.cls, attr::Element_location);
  element.graphDiagram = LookupLinkType(element.cls, role::Element_graphDiagram);
  element.elemStyle = LookupLinkType(element.cls, role::Element_elemStyle);
  element.compartment = LookupLinkType(element.cls, role::Element_compartment);

  t.node.cls = LookupObjectType(cls::Node);
  t.node.parent = LookupLinkType(t.node.cls, role::Node_parent);
  t.node.container = LookupLinkType(t.node.cls, role::Node_container);
  t.node.port = LookupLinkType(t.node.cls, role::Node_port);
  t.edge.cls = LookupObjectType(cls::Edge);
  t.edge.start = LookupLinkType(t.edge.cls, role::Edge_start);
  t.edge.end = LookupLinkType(t.edge.cls, role::Edge_end);

  CompartmentIds& compartment = t.compartment;
  compartment.cls = LookupObjectType(cls::Compartment);
  // The one attribute in this function that is looked up loudly: it holds the text that a symbol's
  // compartments show, so without it they would have nothing to display.
  compartment.input = LookupPropertyType(compartment.cls, attr::Compartment_input);
  compartment.style = silentProperty(compartment.cls, attr::Compartment_style);
  compartment.compartStyle = LookupLinkType(compartment.cls, role::Compartment_compartStyle);
}

// The roles go into first, second and third in argument order, and the header notes beside each
// table field what they stand for. For NewLineEvent first is paletteLine, second is start and
// third is end. The optional roles are pointers so that one left out stays 0 without a box, while
// one that is given but not found is reported.
ClassRoleIds classWith(const Name& name, const Name& first, const Name* second = nullptr, const Name* third = nullptr) {
  ClassRoleIds ids;
  ids.cls = LookupObjectType(name);
  ids.first = LookupLinkType(ids.cls, first);
  if (second) ids.second = LookupLinkType(ids.cls, *second);
  if (third) ids.third = LookupLinkType(ids.cls, *third);
  return ids;
}

// The element role is expected to exist and is reported when it does not, whereas the compartment
// role is created when absent.
ClassRoleIds clickEvent(const Name& name, const Name& element, int32_t compartmentClass,
                        std::u16string_view inverseRole) {
  ClassRoleIds ids;
  ids.cls = LookupObjectType(name);
  ids.first = LookupLinkType(ids.cls, element);
  // The three click events share one role name towards the compartment, but each passes its own
  // inverse name. The compartment class thus gets a separate role back to each of them:
  // rClickEvent, lClickEvent and l2ClickEvent.
  ids.second = GetOrCreateLinkType(ids.cls, role::RClickEvent_compartment, compartmentClass, inverseRole);
  return ids;
}

// Needs the Compartment class from bindDiagramContent. Event itself comes first because
// KeyDownEvent at the end is created beneath it when the metamodel has none.
void bindEvents(EditorMetamodel& t) {
  t.event.cls = LookupObjectType(cls::Event);
  t.event.info = LookupPropertyType(t.event.cls, attr::Event_info);
  t.newBoxEvent = classWith(cls::NewBoxEvent, role::NewBoxEvent_paletteBox, &role::NewBoxEvent_node);
  t.newLineEvent =
      classWith(cls::NewLineEvent, role::NewLineEvent_paletteLine, &role::NewLineEvent_start, &role::NewLineEvent_end);
  t.newPinEvent = classWith(cls::NewPinEvent, role::NewPinEvent_palettePin, &role::NewPinEvent_node);
  // When Compartment was not found this is 0, and it is still passed on as the target class.
  const int32_t compartment = t.compartment.cls;
  t.rClickEvent = clickEvent(cls::RClickEvent, role::RClickEvent_element, compartment, u"rClickEvent");
  t.lClickEvent = clickEvent(cls::LClickEvent, role::LClickEvent_element, compartment, u"lClickEvent");
  t.l2ClickEvent = clickEvent(cls::L2ClickEvent, role::L2ClickEvent_element, compartment, u"l2ClickEvent");
  t.deleteCollectionEvent = LookupObjectType(cls::DeleteCollectionEvent);
  t.moveLineStartPointEvent = classWith(cls::MoveLineStartPointEvent, role::MoveLineStartPointEvent_edge,
                                        &role::MoveLineStartPointEvent_target);
  t.moveLineEndPointEvent =
      classWith(cls::MoveLineEndPointEvent, role::MoveLineEndPointEvent_edge, &role::MoveLineEndPointEvent_target);
  t.changeParentEvent = classWith(cls::ChangeParentEvent, role::ChangeParentEvent_node, &role::ChangeParentEvent_target);
  t.closeActiveDiagramEvent = LookupObjectType(cls::CloseActiveDiagramEvent);
  t.openDgrEvent = classWith(cls::OpenDgrEvent, role::OpenDgrEvent_graphDiagram);
  t.okStyleDialogEvent.cls = LookupObjectType(cls::OKStyleDialogEvent);
  t.okStyleDialogEvent.first = silentLink(t.okStyleDialogEvent.cls, role::OKStyleDialogEvent_element);
  t.keyDownEvent = GetOrCreateObjectType(t.event.cls, cls::KeyDownEvent);
}

// Both roles are searched under command.cls, which the caller must have set.
void bindCommandChain(CommandIds& command) {
  command.graphDiagram = LookupLinkType(command.cls, role::Command_graphDiagram);
  command.next = LookupLinkType(command.cls, role::Command_next);
}

// Command has to be resolved first, as DefaultStyleCmd, StyleDialogCmd and SaveStylesCmd are
// created beneath it when they are missing.
void bindCommands(EditorMetamodel& t) {
  t.command.cls = LookupObjectType(cls::Command);
  t.command.info = LookupPropertyType(t.command.cls, attr::Command_info);
  bindCommandChain(t.command);
  t.activeDgrCmd = LookupObjectType(cls::ActiveDgrCmd);
  t.popUpCmd = classWith(cls::PopUpCmd, role::PopUpCmd_popUpDiagram);
  // Command_element is only a role name: it is looked up afresh under each command class that uses
  // it, and each class keeps the id it got.
  t.okCmd = classWith(cls::OkCmd, role::Command_element);
  t.defaultStyleCmd = GetOrCreateObjectType(t.command.cls, cls::DefaultStyleCmd);
  t.pasteCmd = classWith(cls::PasteCmd, role::Command_element);
  t.updateDgrCmd = LookupObjectType(cls::UpdateDgrCmd);
  bindCommandChain(t.command);
  t.closeDgrCmd = LookupObjectType(cls::CloseDgrCmd);
  t.saveDgrCmd = LookupObjectType(cls::SaveDgrCmd);
  t.activeElementCmd = classWith(cls::ActiveElementCmd, role::Command_element);
  t.styleDialogCmd.cls = GetOrCreateObjectType(t.command.cls, cls::StyleDialogCmd);
  // The class may have been created on the line before, and no element link is made for it here. A
  // loud lookup could then show a box for something the user cannot act on, so a missing role just
  // stays 0.
  t.styleDialogCmd.first = silentLink(t.styleDialogCmd.cls, role::Command_element);
  t.saveStylesCmd = GetOrCreateObjectType(t.command.cls, cls::SaveStylesCmd);
}

// t.currentDgrPointer is a class id, from which GetCurrentDgrPointer later finds the object. It is
// not to be confused with t.graphDiagram.currentDgrPointer, which is a link type.
void bindPointersAndMenus(EditorMetamodel& t) {
  t.currentDgrPointer = LookupObjectType(cls::CurrentDgrPointer);
  t.popUpDiagram = classWith(cls::PopUpDiagram, role::PopUpDiagram_popUpElement);
  t.popUpElement.cls = LookupObjectType(cls::PopUpElement);
  t.popUpElement.caption = LookupPropertyType(t.popUpElement.cls, attr::PopUpElement_caption);
  t.popUpElement.visibility = LookupPropertyType(t.popUpElement.cls, attr::PopUpElement_visibility);
  t.popUpElemSelectEvent = classWith(cls::PopUpElemSelectEvent, role::PopUpElemSelectEvent_popUpElement);
  t.collection = classWith(cls::Collection, role::Collection_element);
}

// Searches through gIds rather than a table still being filled, so it is of use only after
// binding. The answer is the id of a diagram type object, not of a diagram.
int32_t diagramTypeWith(int32_t attribute, std::u16string_view value) {
  return GetObjectIdByPropertyValue(gIds.graphDiagramType.cls, attribute, WideString(value).c_str());
}

}  // namespace

// Callers may hold on to the reference: the table is assigned to but never moved, so after a new
// binding the same reference shows the new ids.
const EditorMetamodel& editorIds() { return gIds; }

// The local table starts with zeros, so no id of an earlier project can survive in a field that is
// not found this time. Of the steps, bindEvents is the one that depends on another,
// bindDiagramContent; the rest use only ids they resolve themselves.
void BindEditorMetamodelIds() {
  EditorMetamodel table;
  bindToolDefinition(table);
  bindStyles(table);
  bindDiagramContent(table);
  bindEvents(table);
  bindCommands(table);
  bindPointersAndMenus(table);
  // Copied only when complete, so a reader that runs during the lookups, for instance while a
  // warning box is open, sees the previous table and not a half-filled one.
  gIds = table;
}

// Finds the type object first and then follows the inverse of the diagram's graphDiagramType role
// from the type to a diagram. Negative answers of the searches count as not found, like 0.
int32_t FindProjectDiagram() {
  int32_t type = diagramTypeWith(gIds.graphDiagramType.id, u"projectDiagram");
  // The id attribute is bound silently and may be 0, so the caption serves tools whose types
  // cannot be found by id.
  if (type <= 0) type = diagramTypeWith(gIds.graphDiagramType.caption, u"Project Diagram");
  if (type <= 0) return 0;
  return GetLinkedObjectId(type, GetInverseLinkTypeId(gIds.graphDiagram.graphDiagramType));
}

// Takes the object at index 0, so if there were several the others would be ignored. Creating one
// changes the repository, which must therefore be connected, with the table already bound.
void GetCurrentDgrPointer() {
  gCurrentDgrPointer = GetObjectIdByIndex(gIds.currentDgrPointer, 0);
  if (gCurrentDgrPointer <= 0) gCurrentDgrPointer = CreateObject(gIds.currentDgrPointer);
}

// Stays 0 until GetCurrentDgrPointer has run.
int32_t currentDgrPointerObject() { return gCurrentDgrPointer; }

}  // namespace host
