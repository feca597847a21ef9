#pragma once
// The palette and tool items of a diagram type, read from its tool definition and sorted by
// their numbers.
#include <cstdint>
#include <vector>

#include "platform/wide_string.h"

namespace host {

enum class PaletteItemKind : uint32_t { Box = 0, Line = 1, Pin = 2 };

// What a palette item and a tool have alike: their object, hint, picture and number.
struct PictureItem {
  int32_t Element = 0;
  WideString Caption;
  WideString Picture;
  int32_t ImageIndex = -1;
  int32_t Nr = 0;
};

struct TToolbarItem : PictureItem {};

struct TPaletteItem : PictureItem {
  PaletteItemKind ItemKind = PaletteItemKind::Box;
  int32_t LineType = 0;
};

// Empty when the type has no palette (toolbar) or it has no items.
std::vector<TPaletteItem> paletteItemsOf(int32_t diagramType);
std::vector<TToolbarItem> toolItemsOf(int32_t diagramType);

// A number as tool data writes it; 0 when the text is empty or not a number.
int32_t numberOrZero(const WideString& text);

}  // namespace host
