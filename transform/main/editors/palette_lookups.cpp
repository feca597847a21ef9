/*
 * Finds, makes and links palette entries, and refreshes the diagrams that show them. A diagram
 * type is reached in two ways: through the source element of the diagram that holds the element,
 * or through the element type the element stands for. Lookups return a null handle when a link is
 * missing, and callers test it. Boxes are made anew for each call, while lines are looked up by id
 * first and may be shared by several types. An entry is linked to its palette, to its type and to
 * the element that represents it, and a refresh goes through every diagram of the type.
 */
#include "editors/palette_lookups.h"

#include "editors/decimal_number.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "tooldef/diagram_types.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kUpdateFailure = "Error in update_paletteElement_diagramType!";

T7_Var_2 firstPaletteElement(const T7_Var_2& elemType) {
  T7_Var_2 entry(nm(cls::PaletteElement));
  entry.setFirstByRelation(elemType, nm(role::ElemType_paletteElement));
  return entry;
}

// A line made for a new name replaces the type's entry, which goes when no type keeps it: the
// number and the picture given to that entry, which the dialog still shows, move to the line.
void takeOverEntry(T7_Var_2& line, const T7_Var_2& replaced) {
  // A number that cannot be read leaves the line with the 1 it was made with: "12" moves over as
  // 12, an empty text changes nothing. The picture is copied in either case.
  const auto nr = decimalNumber(replaced.getAttrString(nm(attr::PaletteElement_nr)));
  if (nr) line.setAttrInt(nm(attr::PaletteElement_nr), *nr);
  line.setAttrString(nm(attr::PaletteElement_picture), replaced.getAttrString(nm(attr::PaletteElement_picture)));
}

// The diagram type that the element's diagram stands for, when the diagram has a source element;
// `hasSource` tells a diagram without one from a broken path.
T7_Var_2 diagramTypeOfSource(const T7_Var_2& diagram, bool& hasSource) {
  T7_Var_2 source(nm(cls::Element));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  hasSource = source.setFirstByRelation(diagram, nm(role::GraphDiagram_source));
  if (hasSource) diagramType.setFirstByRelation(source, nm(role::Element_source));
  return diagramType;
}

// The diagram type of the element type the element stands for.
T7_Var_2 diagramTypeOfTarget(const T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  if (elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    diagramType.setFirstByRelation(elemType, nm(role::ElemType_graphDiagramType));
  }
  return diagramType;
}

T7_Var_2 paletteOf(const T7_Var_2& diagramType) {
  T7_Var_2 palette(nm(cls::Palette));
  palette.setFirstByRelation(diagramType, nm(role::GraphDiagramType_palette));
  return palette;
}

}  // namespace

namespace t7main {

// Shows the picture of the active element's entry, so that element must be current when the dialog
// is built.
T7_Var_2 newPaletteImage() {
  T7_Var_2 image = newDialogObject(cls::D_Image);
  image.setAttrString(nm(attr::D_Component_id), "image");
  image.setAttrString(nm(attr::D_Image_fileName), T7_Func_get_palette_element_image());
  image.setAttrBool(nm(attr::D_Image_editable), true);
  for (const auto* size : {&attr::D_Component_minimumWidth, &attr::D_Component_minimumHeight,
                           &attr::D_Component_maximumWidth, &attr::D_Component_maximumHeight}) {
    // Equal minimum and maximum sizes fix the image at 50 by 50, whatever the size of the picture.
    image.setAttrInt(nm(*size), 50);
  }
  return image;
}

std::string pictureFileName(const std::string& path) {
  const std::string name = T7_Func_get_icon_name(path);
  // "." and ".." name directories and not pictures, so both are stored as no picture.
  return name == "." || name == ".." ? std::string() : name;
}

}  // namespace t7main

extern "C" {

std::string T7_Func_get_palette_element_image() {
  T7_Var_2 entry(nm(cls::PaletteElement));
  // The entry is found through the element itself, unlike the name and number below, which come
  // from the element type's first entry.
  if (!entry.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_target_paletteElement))) return {};
  return entry.getAttrString(nm(attr::PaletteElement_picture));
}

std::string T7_Func_get_palette_name(T7_Var_2 elemType) {
  const T7_Var_2 entry = firstPaletteElement(elemType);
  return entry.isNull() ? std::string() : entry.getAttrString(nm(attr::PaletteElement_caption));
}

int32_t T7_Func_get_palette_nr(T7_Var_2 elemType) {
  const T7_Var_2 entry = firstPaletteElement(elemType);
  if (entry.isNull()) return 0;
  // This only fills a field, so a stored text that is no number shows as 0 without a message.
  return decimalNumber(entry.getAttrString(nm(attr::PaletteElement_nr))).value_or(0);
}

T7_Var_2 T7_Func_get_palette(T7_Var_2 element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 palette(nm(cls::Palette));
  bool hasSource = false;
  if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    diagramType.assign(diagramTypeOfSource(diagram, hasSource));
    // The second route is for a diagram without a source element only. When there is a source but
    // no type behind it, the result stays null and is reported, and no other type's palette is
    // taken instead.
    if (!hasSource) diagramType.assign(diagramTypeOfTarget(element));
    palette.assign(paletteOf(diagramType));
  }
  if (palette.isNull()) T7_Func_showMsg("Error in get_palette!");
  return palette;
}

T7_Var_2 T7_Func_get_paletteLine_by_id(T7_Var_2 element, std::string id) {
  // Always goes through the element's own type, even when its diagram has a source element.
  const T7_Var_2 palette = paletteOf(diagramTypeOfTarget(element));
  T7_Var_2 entry(nm(cls::PaletteElement));
  if (palette.isNull()) {
    T7_Func_showMsg("Error in get_paletteLine_by_id");
    return entry;
  }
  for (bool more = entry.setFirstByRelation(palette, nm(role::Palette_paletteElement)); more; more = entry.next()) {
    // A palette holds boxes and lines together, so a box with the same id must be passed over.
    if (entry.isTypeOf(nm(cls::PaletteLine)) &&
        entry.getAttrString(nm(attr::PaletteElement_id)) == id) {
      return entry;
    }
  }
  // No match is not an error: add_paletteLine takes a null result as the sign to make a new line.
  return entry;
}

T7_Var_2 T7_Func_add_paletteBox(T7_Var_2 element, T7_Var_2 palette) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 box(nm(cls::PaletteBox));
  // Tested before the object is created, so that a failure leaves no box without a type in the
  // palette.
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    T7_Func_showMsg("Error in add_paletteBox!");
    return box;
  }
  box.addObj(nm(cls::PaletteBox));
  box.setAttrString(nm(attr::PaletteElement_id), "");
  box.setAttrString(nm(attr::PaletteElement_caption), "");
  box.setAttrInt(nm(attr::PaletteElement_nr), 1);
  box.addLink(palette, nm(role::PaletteElement_palette));
  box.addLink(element, nm(role::PaletteElement_representation));
  // This link is what lets the name and number lookups find the box from its type.
  elemType.addLink(box, nm(role::ElemType_paletteElement));
  return box;
}

T7_Var_2 T7_Func_add_paletteLine(T7_Var_2 element, T7_Var_2 palette, std::string name) {
  T7_Var_2 line(nm(cls::PaletteElement));
  T7_Var_2 elemType(nm(cls::ElemType));
  // An existing line with this id is used again, which is how several types come to share one.
  line.assign(T7_Func_get_paletteLine_by_id(T7_Var_2(element), name));
  const bool made = line.isNull();
  if (made) {
    line.addObj(nm(cls::PaletteLine));
    line.setAttrString(nm(attr::PaletteElement_id), name);
    line.setAttrString(nm(attr::PaletteElement_caption), name);
    // A starting value only; takeOverEntry replaces it when the type had an entry with a readable
    // number.
    line.setAttrInt(nm(attr::PaletteElement_nr), 1);
    palette.addLink(line, nm(role::Palette_paletteElement));
  }
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    T7_Func_showMsg("Error in add_paletteLine");
    return line;
  }
  const T7_Var_2 previous = firstPaletteElement(elemType);
  if (!previous.isNull()) {
    // Only a new line takes over the old number and picture. Renaming from "Flow" with number 4 to
    // an unused "Link" gives "Link" the 4, while an existing "Link" keeps its own values. The copy
    // is made before the old entry is unlinked, since it may not outlast its last type.
    if (made) takeOverEntry(line, previous);
    elemType.deleteLink(previous, nm(role::ElemType_paletteElement));
  }
  // If the line was already the type's entry, the link removed above is simply put back.
  elemType.addLink(line, nm(role::ElemType_paletteElement));
  line.addLink(element, nm(role::PaletteElement_representation));
  return line;
}

void T7_Func_update_diagram_palette(T7_Var_2 element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  bool hasSource = false;
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg(kUpdateFailure);
    return;
  }
  const T7_Var_2 diagramType = diagramTypeOfSource(diagram, hasSource);
  // A diagram without a source element does not describe a type, so there is nothing to rebuild
  // and no message. A source without a type is a broken link and is reported.
  if (!hasSource) return;
  if (diagramType.isNull()) {
    T7_Func_showMsg(kUpdateFailure);
    return;
  }
  T7_Var_2 typeDiagram(nm(cls::GraphDiagram));
  // Every diagram drawn with this type is refreshed, not just the one being edited; a type without
  // diagrams skips the loop.
  for (bool more = typeDiagram.setFirstByRelation(diagramType, nm(role::GraphDiagramType_graphDiagram)); more;
       more = typeDiagram.next()) {
    T7_Func_afterConfigCmd(T7_Var_2(typeDiagram));
  }
}

}  // extern "C"
