// The palette entries are linked from their own side, the palette from the diagram type's.
#include "const/procedures.h"
#include "root/writes.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

// The entry is tied to its palette before its attributes are written. Link order follows the order
// of the calls.
void addEntry(const T7_Var_2& palette, const toolmm::Name& entryClass, std::initializer_list<AttrWrite> writes) {
  T7_Var_2 entry = newObject(entryClass);
  entry.addLink(palette, nm(role::PaletteElement_palette));
  writeAttrs(entry, writes);
}

}  // namespace

extern "C" T7_Var_2 T7_Func_create_specificationDgr_palette(T7_Var_2 graphDiagramType) {
  T7_Var_2 palette = newObject(cls::Palette);
  graphDiagramType.addLink(palette, nm(role::GraphDiagramType_palette));
  // The element types find their entries by these ids: "diagramType" and "diagramLine" must equal,
  // with case, the names passed to connect_elemType_to_palette_by_name, or the type stays without
  // a palette entry.
  addEntry(palette, cls::PaletteBox,
           {{attr::PaletteElement_id, "diagramType"},
            {attr::PaletteElement_caption, "Diagram Type"},
            {attr::PaletteElement_picture, "YOTscriptNew.bmp"},
            {attr::PaletteElement_nr, 1}});
  addEntry(palette, cls::PaletteLine,
           {{attr::PaletteElement_id, "diagramLine"},
            {attr::PaletteElement_caption, "Diagram Line"},
            {attr::PaletteElement_picture, "P_link.BMP"},
            {attr::PaletteElement_nr, 2}});
  return palette;
}
