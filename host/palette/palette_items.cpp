#include "palette/palette_items.h"

#include <algorithm>

#include "host/editor_metamodel.h"
#include "platform/bstr.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"

namespace host {
namespace {

WideString textOf(int32_t object, int32_t attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, attribute);
  return WideString(value.text());
}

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

PaletteItemKind kindOf(int32_t element) {
  const EditorMetamodel& ids = editorIds();
  const int32_t type = GetObjectTypeId(element);
  if (type == ids.paletteLine) return PaletteItemKind::Line;
  if (type == ids.palettePin) return PaletteItemKind::Pin;
  return PaletteItemKind::Box;
}

template <typename Item>
void sortByNr(std::vector<Item>& items) {
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.Nr < b.Nr; });
}

}  // namespace

int32_t numberOrZero(const WideString& text) { return platform::StrToIntDef(text, 0); }

std::vector<TPaletteItem> paletteItemsOf(int32_t diagramType) {
  const EditorMetamodel& ids = editorIds();
  const PictureItemIds& attrs = ids.paletteElement;
  std::vector<TPaletteItem> items;
  for (int32_t element : itemsOfHolder(diagramType, ids.graphDiagramType.palette, ids.palette.paletteElement)) {
    TPaletteItem item;
    item.Element = element;
    item.Caption = textOf(element, attrs.caption);
    item.Picture = textOf(element, attrs.picture);
    item.Nr = numberOrZero(textOf(element, attrs.nr));
    item.ItemKind = kindOf(element);
    items.push_back(std::move(item));
  }
  sortByNr(items);
  return items;
}

std::vector<TToolbarItem> toolItemsOf(int32_t diagramType) {
  const EditorMetamodel& ids = editorIds();
  const PictureItemIds& attrs = ids.tool;
  std::vector<TToolbarItem> items;
  for (int32_t element : itemsOfHolder(diagramType, ids.graphDiagramType.toolbar, ids.toolbar.tool)) {
    TToolbarItem item;
    item.Element = element;
    item.Caption = textOf(element, attrs.caption);
    item.Picture = textOf(element, attrs.picture);
    item.Nr = numberOrZero(textOf(element, attrs.nr));
    items.push_back(std::move(item));
  }
  sortByNr(items);
  return items;
}

}  // namespace host
