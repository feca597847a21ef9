/*
 * Reads single places out of the location texts without building a block. Nodes and ports go
 * through ReadGeometry, edges through the bend point reader, and PasteOffset combines node
 * positions into the shift that BuildPasteBlock subtracts.
 */
#include "host/stored_geometry.h"

#include <algorithm>
#include <limits>

#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "storage/stored_texts.h"
#include "storage/text_reader.h"

namespace host {
namespace {

constexpr int32_t kUnplacedCoordinate = 100;

WideString locationOf(int32_t element) { return propertyText(element, editorIds().element.location); }

}  // namespace

GPoint StoredPosition(int32_t element) {
  const WideString location = locationOf(element);
  if (location.empty()) return {kUnplacedCoordinate, kUnplacedCoordinate};
  StoredTextReader reader(location);
  hostblock::SymbolRecord geometry;
  ReadGeometry(reader, geometry);
  return {geometry.x, geometry.y};
}

std::optional<StoredBoxPlace> StoredPlaceOf(int32_t node) {
  const WideString location = locationOf(node);
  if (location.empty()) return std::nullopt;
  StoredTextReader reader(location);
  hostblock::SymbolRecord geometry;
  ReadGeometry(reader, geometry);
  return StoredBoxPlace{geometry.x, geometry.y, geometry.width, geometry.height};
}

std::vector<GPoint> StoredBendPoints(int32_t edge, int32_t offsetX, int32_t offsetY) {
  return ReadBendPointsLess(locationOf(edge), {offsetX, offsetY});
}

// For nodes at (300, 120) and (250, 400) and the mouse at (40, 60), the smallest are 250 and 120,
// so the offset is (210, 60) and the first node lands at (90, 60). Nodes without a location count
// as (100, 100).
GPoint PasteOffset(const std::vector<int32_t>& nodes, GPoint mouse) {
  GPoint smallest{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
  for (const int32_t node : nodes) {
    const GPoint at = StoredPosition(node);
    smallest.x = std::min(smallest.x, at.x);
    smallest.y = std::min(smallest.y, at.y);
  }
  return Less(smallest, mouse);
}

}  // namespace host
