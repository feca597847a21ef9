/*
 * Builds a set of linked model objects from one box and later carries the box's texts over to
 * them. Creation passes through small builders, each returning a cursor that later ones link to:
 * diagram, diagram type, palette entry, seed type, then menu, compartment, form and style. The
 * project's diagram type and its palette must exist beforehand. Objects are joined by links,
 * because each new set starts with the same ids, and renaming follows links from the box. Both
 * procedures finish with a configuration command if there is a project diagram.
 */
#include "tooldef/diagram_types.h"

#include <initializer_list>
#include <utility>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "entry/project.h"
#include "entry/tool_names.h"
#include "navigation/seeds.h"
#include "t7/message_natives.h"
#include "tooldef/compartment_styles.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

using Values = std::initializer_list<std::pair<const toolmm::Name*, const char*>>;

const char* const kDiagramTypeDiagram = "diagramTypeDiagram";
// Serves both as the id of the compartment type made here and as the key by which
// T7_Func_update_diagramType reads the box's name. tooldef/import.h has a constant of the same
// name in t7main with the text "VQ#Name"; including it here would make the name ambiguous in that
// procedure.
const char* const kNameCompartType = "Name";
const char* const kIconPathCompartType = "IconPath";

// Returns a cursor on a fresh object that still has no links, so the caller must link it. Values
// are passed as text, numbers and booleans too; an empty list sets no attribute.
T7_Var_2 newObject(const toolmm::Name& className, Values values) {
  T7_Var_2 object(nm(className));
  object.addObj(nm(className));
  for (const auto& [attribute, value] : values) object.setAttrString(nm(*attribute), value);
  return object;
}

// The diagram on which the element types of the new diagram type are drawn; the box leads to it.
T7_Var_2 newDiagramTypeDiagram(T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.addObj(nm(cls::GraphDiagram));
  diagram.addLink(T7_Func_get_graphDiagramType_by_id(kDiagramTypeDiagram), nm(role::GraphDiagram_graphDiagramType));
  element.addLink(diagram, nm(role::Element_target));
  return diagram;
}

// Semi-automatic layout, the light background of every new diagram type, with its empty palette.
T7_Var_2 newDiagramType(T7_Var_2& element, T7_Var_2& diagram) {
  T7_Var_2 diagramType = newObject(cls::GraphDiagramType, {{&attr::GraphDiagramType_id, kNewDiagramTypeId},
                                                           {&attr::GraphDiagramType_caption, kNewDiagramTypeId},
                                                           {&attr::GraphDiagramType_layoutMode, "0"},
                                                           {&attr::GraphDiagramType_layoutAlgorithm, "3"},
                                                           {&attr::GraphDiagramType_bkgColor, "16775408"},
                                                           {&attr::GraphDiagramType_screenZoom, "1000"},
                                                           {&attr::GraphDiagramType_printZoom, "1000"}});
  // The type is tied both to the box and to the diagram, so neither depends on its id, which a
  // rename changes.
  diagramType.addLink(element, nm(role::GraphDiagramType_representation));
  diagram.addLink(diagramType, nm(role::GraphDiagram_target_type));
  newObject(cls::Palette, {}).addLink(diagramType, nm(role::Palette_graphDiagramType));
  return diagramType;
}

// Seeds are placed from the project palette, opened by a double click, and deleted in two steps.
T7_Var_2 newSeedType(T7_Var_2& element, const T7_Var_2& diagramType, const T7_Var_2& projectType,
                     const T7_Var_2& paletteBox) {
  // Procedures are stored as text without the T7_Func_ prefix: "delete_seed" stands for
  // T7_Func_delete_seed, so renaming that function means changing the text here too.
  T7_Var_2 seedType = newObject(cls::NodeType, {{&attr::ElemType_id, kNewSeedTypeId},
                                                {&attr::ElemType_caption, kNewSeedTypeId},
                                                {&attr::ElemType_procCreateElementDomain, "create_test_dgr"},
                                                {&attr::ElemType_l2ClickEvent, "navigate"},
                                                {&attr::ElemType_procDeleteElement, "delete_seed"},
                                                {&attr::ElemType_procProperties, "properties_test"},
                                                {&attr::ElemType_openPropertiesOnElementCreate, "true"}});
  // The seed type belongs to the project's diagram type, where seeds are drawn, and only targets
  // the new one. Swapping the two links would offer seeds on the new type's own diagrams.
  seedType.addLink(projectType, nm(role::ElemType_graphDiagramType));
  seedType.addLink(paletteBox, nm(role::ElemType_paletteElement));
  seedType.addLink(diagramType, nm(role::ElemType_target));
  element.addLink(seedType, nm(role::Element_target_type));
  element.addLink(paletteBox, nm(role::Element_target_paletteElement));
  return seedType;
}

// The items hang on the menu and the menu on the seed type. Properties names the same procedure as
// the seed type's procProperties, so the two texts should change together.
void addSeedPopUp(const T7_Var_2& seedType) {
  T7_Var_2 popUp = newObject(cls::PopUpDiagram, {{&attr::PopUpDiagram_id, "generated_popUp"}});
  popUp.addLink(seedType, nm(role::PopUpDiagram_elemType));
  for (const Values& item : {Values{{&attr::PopUpElement_id, "Properties"},
                                    {&attr::PopUpElement_caption, "Properties"},
                                    {&attr::PopUpElement_visibility, "true"},
                                    {&attr::PopUpElement_nr, "1"},
                                    {&attr::PopUpElement_procedure_name, "properties_test"}},
                             Values{{&attr::PopUpElement_id, "Delete"},
                                    {&attr::PopUpElement_caption, "Delete"},
                                    {&attr::PopUpElement_visibility, "true"},
                                    {&attr::PopUpElement_nr, "2"},
                                    {&attr::PopUpElement_procedure_name, "delete"}}}) {
    newObject(cls::PopUpElement, item).addLink(popUp, nm(role::PopUpElement_popUpDiagram));
  }
}

// The seed's name keeps its diagram's caption; the box gets a compartment of the same type.
T7_Var_2 addNameCompartType(T7_Var_2& element, T7_Var_2& seedType) {
  T7_Var_2 compartType =
      newObject(cls::CompartType, {{&attr::CompartType_id, kNameCompartType},
                                   {&attr::CompartType_caption, kNameCompartType},
                                   {&attr::CompartType_procDecompose, "default_decompose"},
                                   {&attr::CompartType_procCompose, "default_compose"},
                                   {&attr::CompartType_procCreateCompartmentDomain, "update_diagram_caption"},
                                   {&attr::CompartType_procUpdateCompartmentDomain, "update_diagram_caption"}});
  seedType.addLink(compartType, nm(role::ElemType_compartType));
  T7_Var_2 compartment = newObject(cls::Compartment, {});
  element.addLink(compartment, nm(role::Element_compartment));
  compartType.addLink(compartment, nm(role::CompartType_compartment));
  T7_Var_2 style(nm(cls::CompartStyle));
  // This style comes from T7_Func_addCompartStyle and not from newObject. Its id and caption are
  // read back from the compartment type, so both become "Name".
  style.assign(T7_Func_addCompartStyle(T7_Var_2(nm(cls::CompartStyle))));
  style.setAttrString(nm(attr::CompartStyle_id), compartType.getAttrString(nm(attr::CompartType_id)));
  style.setAttrString(nm(attr::CompartStyle_caption), compartType.getAttrString(nm(attr::CompartType_caption)));
  // One style object is linked to both the box's compartment and the compartment type, so a change
  // to it counts for both.
  style.addLink(compartment, nm(role::CompartStyle_compartment));
  compartType.addLink(style, nm(role::CompartType_compartStyle));
  return compartType;
}

// The links run from compartment type to row, row to form and form to seed type. The row's link to
// the compartment type is what ties the input to the seed's name.
void addPropertyForm(const T7_Var_2& seedType, T7_Var_2& compartType) {
  T7_Var_2 form = newObject(cls::PropertyDiagram, {{&attr::PropertyDiagram_id, "Test Property"}});
  form.addLink(seedType, nm(role::PropertyDiagram_elemType));
  T7_Var_2 row = newObject(cls::PropertyRow, {{&attr::PropertyRow_rowType, "InputRow"}});
  row.addLink(form, nm(role::PropertyRow_propertyDiagram));
  compartType.addLink(row, nm(role::CompartType_propertyRow));
}

// The cursor is returned so that the caller can hang this same object, not a copy, on the box.
T7_Var_2 addSeedStyle(const T7_Var_2& seedType) {
  T7_Var_2 style = newObject(cls::NodeStyle, {{&attr::ElemStyle_id, kNewSeedTypeId},
                                              {&attr::ElemStyle_caption, kNewSeedTypeId},
                                              {&attr::ElemStyle_shapeCode, "1"},
                                              {&attr::ElemStyle_shapeStyle, "0"},
                                              {&attr::ElemStyle_lineWidth, "1"},
                                              {&attr::ElemStyle_dashLength, "0"},
                                              {&attr::ElemStyle_breakLength, "0"},
                                              {&attr::ElemStyle_bkgColor, "14055946"},
                                              {&attr::ElemStyle_lineColor, "0"},
                                              {&attr::NodeStyle_picture, ""},
                                              {&attr::NodeStyle_picWidth, "0"},
                                              {&attr::NodeStyle_picHeight, "0"},
                                              {&attr::NodeStyle_picPos, "1"},
                                              {&attr::NodeStyle_picStyle, "0"},
                                              {&attr::NodeStyle_width, "110"},
                                              {&attr::NodeStyle_height, "45"}});
  style.addLink(seedType, nm(role::ElemStyle_elemType));
  return style;
}

// The box on the specification diagram looks like the seeds of its diagram type.
bool takeSeedStyle(T7_Var_2& element, const T7_Var_2& seedStyle) {
  T7_Var_2 style(nm(cls::ElemStyle));
  // Tested before anything changes, so a box without a style keeps its links and the answer is
  // false. Otherwise the first style loses its link to the box, but the style object itself is not
  // deleted.
  if (!style.setFirstByRelation(element, nm(role::Element_elemStyle))) return false;
  element.deleteLink(style, nm(role::Element_elemStyle));
  element.addLink(seedStyle, nm(role::Element_elemStyle));
  return true;
}

}  // namespace

extern "C" {

// The box must already have a style and the project's diagram type a palette. Each is tested only
// at the step that needs it, and what was made before a failed test stays in the model.
void T7_Func_create_diagramType(T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 projectType(nm(cls::GraphDiagramType));
  T7_Var_2 projectPalette(nm(cls::Palette));
  T7_Var_2 paletteBox(nm(cls::PaletteBox));
  T7_Var_2 seedType(nm(cls::NodeType));
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 seedStyle(nm(cls::NodeStyle));
  diagram.assign(newDiagramTypeDiagram(element));
  diagramType.assign(newDiagramType(element, diagram));
  projectType.assign(T7_Func_get_graphDiagramType_by_id(kProjectDiagramType));
  // Without a palette the seed's entry has nowhere to go, so the procedure ends without a message
  // before any seed object is made.
  if (!projectPalette.setFirstByRelation(projectType, nm(role::GraphDiagramType_palette))) return;
  paletteBox.assign(newObject(cls::PaletteBox, {{&attr::PaletteElement_caption, kNewSeedPaletteCaption}}));
  paletteBox.addLink(projectPalette, nm(role::PaletteElement_palette));
  // Comes before the menu, compartment, form and style, which are all linked to the seed type.
  seedType.assign(newSeedType(element, diagramType, projectType, paletteBox));
  addSeedPopUp(seedType);
  compartType.assign(addNameCompartType(element, seedType));
  addPropertyForm(seedType, compartType);
  seedStyle.assign(addSeedStyle(seedType));
  if (!takeSeedStyle(element, seedStyle)) {
    T7_Func_showMsg("Error in create_diagram!");
    return;
  }
  // The editor host rebuilds the palettes of its open windows, so the project diagram's shows
  // the new entry; it does not read the command's diagram.
  if (projectDiagram().isNull()) return;
  T7_Func_afterConfigCmd(T7_Var_2(diagram));
}

// The way leads from box to diagram type, seed type and palette entry. All three are found before
// the first write, so a missing link leaves every one of them with its old name.
void T7_Func_update_diagramType(T7_Var_2& element) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 seedType(nm(cls::NodeType));
  T7_Var_2 paletteEntry(nm(cls::PaletteElement));
  T7_Var_2 project(nm(cls::GraphDiagram));
  if (!diagramType.setFirstByRelation(element, nm(role::Element_source))) return;
  if (!seedType.setFirstByRelation(diagramType, nm(role::GraphDiagramType_navigation_source))) return;
  if (!paletteEntry.setFirstByRelation(seedType, nm(role::ElemType_paletteElement))) return;
  // For a box named "Flow", all three objects end with the id and caption "Flow", and a look-up by
  // "NewGraphDiagram" no longer finds this diagram type.
  const std::string name = T7_Func_get_Element_Compartment_InputValue(T7_Var_2(element), kNameCompartType);
  // "id" and "caption" are one attribute each throughout the tool metamodel.
  for (T7_Var_2* renamed : {&diagramType, &seedType, &paletteEntry}) {
    renamed->setAttrString(nm(attr::GraphDiagramType_id), name);
    renamed->setAttrString(nm(attr::GraphDiagramType_caption), name);
  }
  paletteEntry.setAttrString(
      nm(attr::PaletteElement_picture),
      T7_Func_get_icon_name(T7_Func_get_Element_Compartment_InputValue(T7_Var_2(element), kIconPathCompartType)));
  project.assign(projectDiagram());
  // The new texts are already written at this point; without a project diagram only the command is
  // left out.
  if (project.isNull()) return;
  T7_Func_afterConfigCmd(T7_Var_2(project));
}

std::string T7_Func_get_icon_name(std::string path) {
  std::string name;
  // Each turn takes one part off the front, and the last one taken is the answer.
  // "icons\new/flow.bmp" gives "icons", "new", then "flow.bmp". An empty path gives an empty name,
  // and so does one ending in two separators, whose last part is empty.
  while (!path.empty()) {
    const size_t separator = path.find_first_of("\\/");
    name = path.substr(0, separator);
    // The test for npos ends the loop: npos + 1 wraps to 0, so substr would return the same path
    // for ever. A separator in last place is no problem, since substr at the string's length gives
    // an empty string.
    path = separator == std::string::npos ? std::string() : path.substr(separator + 1);
  }
  return name;
}

}  // extern "C"
