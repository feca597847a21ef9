/*
 * Turns a diagram type's tool definition in the repository into sorted item lists. From the type
 * one link leads to the palette or toolbar holder, and the holder's links lead to the elements,
 * whose properties fill the items. Palette items then also get their kind from the element's
 * object type. The pictures are only named here; ImageIndex stays -1 until the palette is built.
 */
#include "palette/palette_items.h"

#include <algorithm>

#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"

namespace host {
namespace {

// The partners of the holder over the role, in link order; none without a holder.
std::vector<int32_t> itemsOfHolder(int32_t diagramType, int32_t holderRole, int32_t itemRole) {
  std::vector<int32_t> items;
  const int32_t holder = GetLinkedObjectId(diagramType, holderRole);
  if (holder <= 0) return items;
  for (int32_t index = 0, count = GetLinkedObjectNum(holder, itemRole); index < count; ++index) {
    items.push_back(GetLinkedObjectIdByIndex(holder, itemRole, index));
  }
  return items;
}

// Box is the fallback for any element type that is neither a line nor a pin.
PaletteItemKind kindOf(int32_t element) {
  const EditorMetamodel& ids = editorIds();
  const int32_t type = GetObjectTypeId(element);
  if (type == ids.paletteLine) return PaletteItemKind::Line;
  if (type == ids.palettePin) return PaletteItemKind::Pin;
  return PaletteItemKind::Box;
}

// One item per partner of the holder, from its caption, picture and number, sorted by number.
template <typename Item>
std::vector<Item> itemsOf(const std::vector<int32_t>& elements, const PictureItemIds& attrs) {
  std::vector<Item> items;
  for (int32_t element : elements) {
    Item item;
    item.Element = element;
    item.Caption = propertyText(element, attrs.caption);
    item.Picture = propertyText(element, attrs.picture);
    item.Nr = numberOrZero(propertyText(element, attrs.nr));
    items.push_back(std::move(item));
  }
  // Stable, so that items with equal numbers keep their link order. Items numbered 10, none and 5
  // come out as none, 5, 10, because a missing number counts as 0.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Nr < b.Nr; });
  return items;
}

}  // namespace

int32_t numberOrZero(const WideString& text) { return platform::StrToIntDef(text, 0); }

std::vector<TPaletteItem> paletteItemsOf(int32_t diagramType) {
  const EditorMetamodel& ids = editorIds();
  std::vector<TPaletteItem> items = itemsOf<TPaletteItem>(
      itemsOfHolder(diagramType, ids.graphDiagramType.palette, ids.palette.paletteElement), ids.paletteElement);
  for (TPaletteItem& item : items) item.ItemKind = kindOf(item.Element);
  return items;
}

std::vector<TToolbarItem> toolItemsOf(int32_t diagramType) {
  const EditorMetamodel& ids = editorIds();
  return itemsOf<TToolbarItem>(itemsOfHolder(diagramType, ids.graphDiagramType.toolbar, ids.toolbar.tool), ids.tool);
}

}  // namespace host
