/*
 * Keeps palette entries in step with the boxes that represent them on a diagram type's own
 * diagram. Creating a box makes an entry of the requested class, linked to the type's palette and
 * to the box. Updating a box reads its three compartments into one set of values and, only when
 * all are good, writes them to the entry. Both paths find the type by walking from the box through
 * its diagram and end by rebuilding the palettes.
 */
#include "editors/palette_entries.h"

#include <optional>

#include "editors/compartment_by_id.h"
#include "editors/decimal_number.h"
#include "editors/palette_lookups.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The palette of the diagram type whose own diagram holds the element; null when the element
// lies elsewhere or the type has no palette.
T7_Var_2 paletteOfTypeDiagram(const T7_Var_2& element, T7_Var_2& diagramType) {
  // Goes from the element to its diagram, from there to the diagram's source element, and on to
  // the type. The type is handed back through the parameter even when it has no palette, which the
  // update procedure relies on.
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 source(nm(cls::Element));
  T7_Var_2 palette(nm(cls::Palette));
  if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram)) &&
      source.setFirstByRelation(diagram, nm(role::GraphDiagram_source)) &&
      diagramType.setFirstByRelation(source, nm(role::Element_source))) {
    palette.setFirstByRelation(diagramType, nm(role::GraphDiagramType_palette));
  }
  return palette;
}

void newPaletteEntry(T7_Var_2& element, const toolmm::Name& entryClass, const char* failure) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 palette = paletteOfTypeDiagram(element, diagramType);
  if (palette.isNull()) {
    T7_Func_showMsg(failure);
    return;
  }
  T7_Var_2 entry(nm(cls::PaletteElement));
  // The handle is declared for the general entry class, while the object is created as a palette
  // box or a palette line, as the caller asked.
  entry.addObj(nm(entryClass));
  entry.addLink(palette, nm(role::PaletteElement_palette));
  entry.addLink(element, nm(role::PaletteElement_representation));
  // The rebuild comes after both links, so that the new entry already belongs to the palette.
  T7_Func_update_diagram_palette(T7_Var_2(element));
}

struct EntryValues {
  std::string name;
  int32_t nr = 0;
  std::string picture;
};

// The three compartments' values; none after a message.
std::optional<EntryValues> valuesOfBox(const T7_Var_2& element) {
  const T7_Var_2 name = T7_Func_get_compartment_by_id(T7_Var_2(element), "Name");
  if (name.isNull()) return std::nullopt;
  const T7_Var_2 nr = T7_Func_get_compartment_by_id(T7_Var_2(element), "Nr");
  if (nr.isNull()) return std::nullopt;
  const T7_Var_2 iconPath = T7_Func_get_compartment_by_id(T7_Var_2(element), "IconPath");
  if (iconPath.isNull()) return std::nullopt;
  // An empty "Nr" gives 0 and "7" gives 7, but "7a" is reported and ends the update.
  const auto number = reportedCellNumber("Nr", nr.getAttrString(nm(attr::Compartment_input)));
  if (!number) return std::nullopt;
  return EntryValues{name.getAttrString(nm(attr::Compartment_input)), *number,
                     pictureFileName(iconPath.getAttrString(nm(attr::Compartment_input)))};
}

}  // namespace

extern "C" {

void T7_Func_newBox_paletteBox_diagramType(T7_Var_2& element) {
  newPaletteEntry(element, cls::PaletteBox, "Error in newBox_paletteBox_diagramType");
}

void T7_Func_newBox_paletteLine_diagramType(T7_Var_2& element) {
  newPaletteEntry(element, cls::PaletteLine, "Error in newBox_paletteLine_diagramType");
}

void T7_Func_update_paletteElement_diagramType(T7_Var_2& element) {
  constexpr const char* kFailure = "Error in update_paletteElement_diagramType!";
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 entry(nm(cls::PaletteElement));
  // Called only to fill in the type; the palette it returns is not needed.
  paletteOfTypeDiagram(element, diagramType);
  if (diagramType.isNull() || !entry.setFirstByRelation(element, nm(role::Element_target_paletteElement))) {
    T7_Func_showMsg(kFailure);
    return;
  }
  const auto values = valuesOfBox(element);
  if (!values) return;
  // No write happens before this point, so a refused number cannot leave an entry with a new name
  // and an old number. The one name serves as id and caption.
  entry.setAttrString(nm(attr::PaletteElement_id), values->name);
  entry.setAttrString(nm(attr::PaletteElement_caption), values->name);
  entry.setAttrInt(nm(attr::PaletteElement_nr), values->nr);
  entry.setAttrString(nm(attr::PaletteElement_picture), values->picture);
  T7_Func_update_diagram_palette(T7_Var_2(element));
}

}  // extern "C"
