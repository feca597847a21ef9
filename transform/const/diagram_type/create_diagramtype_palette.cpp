// The palette of the diagram-type diagram. It has no "Mapping" entry: no element type answers
// one, so a line drawn with it would find no type.
#include "const/procedures.h"
#include "root/writes.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

struct PaletteEntry {
  // A reference to one of the cls names, not a copy. It decides whether the entry becomes a
  // PaletteBox or a PaletteLine object.
  const toolmm::Name& entryClass;
  // The element types name their entry by this text, not by the caption: the class box asks for
  // "Class", whose caption is "Domain Class".
  std::string id;
  std::string caption;
  std::string picture;
};

// The order of the rows is the numbering of the palette.
const PaletteEntry kEntries[] = {
    {cls::PaletteBox, "Box", "Box", "deployment_d.bmp"},
    {cls::PaletteLine, "Line", "Line", "AssocDelete.bmp"},
    {cls::PaletteLine, "Stereotype", "SubType", "0instanceOf.bmp"},
    {cls::PaletteBox, "Domain", "Domain", "yotScriptStep.bmp"},
    {cls::PaletteBox, "Class", "Domain Class", "CLASS.BMP"},
    {cls::PaletteLine, "Association", "Domain Association", "P_link.BMP"},
    {cls::PaletteLine, "SubclassOf", "Domain SubclassOf", "0subclassOf.bmp"},
    {cls::PaletteLine, "Composition", "Domain Composition", "aggregation.bmp"},
};

}  // namespace

extern "C" T7_Var_2 T7_Func_create_diagramType_palette(T7_Var_2 graphDiagramType) {
  T7_Var_2 palette = newObject(cls::Palette);
  graphDiagramType.addLink(palette, nm(role::GraphDiagramType_palette));
  int32_t nr = 0;
  for (const PaletteEntry& entry : kEntries) {
    T7_Var_2 element = newObject(entry.entryClass);
    palette.addLink(element, nm(role::Palette_paletteElement));
    // The number is raised before use, so Box gets 1 and Composition 8. A row put in between
    // shifts the numbers of those after it.
    writeAttrs(element, {{attr::PaletteElement_id, entry.id},
                         {attr::PaletteElement_caption, entry.caption},
                         {attr::PaletteElement_picture, entry.picture},
                         {attr::PaletteElement_nr, ++nr}});
  }
  return palette;
}
