// The looks of the control's saved symbols written into the style objects of their elements.
#include "host/editor_metamodel.h"
#include "host/stored_diagram.h"
#include "platform/muldiv.h"
#include "repository/oxu_rep.h"
#include "storage/repository_access.h"
#include "storage/saved_block.h"

namespace host {

using namespace hostblock;

namespace {

// Font sizes in points on the fixed 96 dots per inch.
constexpr int32_t kPointsPerInch = 72;
constexpr int32_t kPixelsPerInch = 96;

int32_t styleOf(int32_t element) { return GetLinkedObjectId(element, editorIds().element.elemStyle); }

// Prototypes take a picture's editor style from `picPos` and its position from `picStyle`,
// and stored tools rely on that reading: the look is written back the same way, so that a
// round trip keeps it.
void storePicturePlacement(int32_t style, const PictureRecord& r, int32_t picStyle, int32_t picPos) {
  if (r.file.empty()) return;
  StoreNumber(style, picPos, r.style);
  StoreNumber(style, picStyle, r.position);
}

// A shape's values but its style: the line ends have none.
void storeShapeValues(int32_t style, const LineEndIds& ids, const ShapeRecord& r) {
  StoreNumber(style, ids.shapeCode, r.shapeCode);
  StoreNumber(style, ids.lineWidth, r.lineWidth);
  StoreNumber(style, ids.dashLength, r.dashLength);
  StoreNumber(style, ids.breakLength, r.breakLength);
  StoreNumber(style, ids.bkgColor, r.bkgColor);
  StoreNumber(style, ids.lineColor, r.lineColor);
}

void storeShape(int32_t style, const ShapeRecord& r) {
  const ElemStyleIds& ids = editorIds().elemStyle;
  storeShapeValues(style, {ids.shapeCode, ids.lineWidth, ids.dashLength, ids.breakLength, ids.bkgColor, ids.lineColor},
                   r);
  StoreNumber(style, ids.shapeStyle, r.shapeStyle);
}

void storeCompartment(int32_t style, const CompartmentRecord& r) {
  const CompartStyleIds& ids = editorIds().compartStyle;
  StoreNumber(style, ids.alignment, r.alignment);
  StoreNumber(style, ids.adjustment, r.adjustment);
  StoreNumber(style, ids.adornment, r.shape.adornment);
  StoreNumber(style, ids.isVisible, r.visible);
  StoreNumber(style, ids.fontCharSet, r.font.charSet);
  StoreNumber(style, ids.fontSize, -platform::MulDiv(r.font.height, kPointsPerInch, kPixelsPerInch));
  StoreNumber(style, ids.fontStyle, r.font.style);
  StoreNumber(style, ids.fontColor, r.font.color);
  StoreText(style, ids.fontTypeFace, r.font.faceName);
  StoreText(style, ids.picture, r.picture.file);
  storePicturePlacement(style, r.picture, ids.picStyle, ids.picPos);
}

// The i-th record goes to the style of the element's i-th compartment, when it has one.
void storeCompartments(int32_t element, const std::vector<CompartmentRecord>& records) {
  const EditorMetamodel& ids = editorIds();
  StoreAlongLinks(element, ids.element.compartment, records, [&](int32_t compartment, const CompartmentRecord& r) {
    const int32_t style = GetLinkedObjectId(compartment, ids.compartment.compartStyle);
    if (style != 0) storeCompartment(style, r);
  });
}

void storePin(const PinRecord& pin) {
  const int32_t port = pin.symbol.extId1;
  if (port == 0) return;
  const int32_t style = styleOf(port);
  const PortStyleIds& ids = editorIds().portStyle;
  storeShape(style, pin.symbol.shape);
  StoreNumber(style, ids.width, pin.symbol.width);
  StoreNumber(style, ids.height, pin.symbol.height);
  StoreText(style, ids.picture, pin.picture.file);
  StoreNumber(style, ids.alignment, pin.alignment);
  storeCompartments(port, pin.symbol.compartments);
}

void storeBox(const BoxRecord& box) {
  for (const PinRecord& pin : box.pins) storePin(pin);
  const int32_t node = box.symbol.extId1;
  if (node == 0) return;
  const int32_t style = styleOf(node);
  const NodeStyleIds& ids = editorIds().nodeStyle;
  storeShape(style, box.symbol.shape);
  StoreText(style, ids.picture, box.picture.file);
  storePicturePlacement(style, box.picture, ids.picStyle, ids.picPos);
  StoreNumber(style, ids.width, box.defaultWidth);
  StoreNumber(style, ids.height, box.defaultHeight);
  StoreNumber(style, ids.alignment, box.alignment);
  storeCompartments(node, box.symbol.compartments);
}

void storeLine(const LineRecord& line) {
  const int32_t edge = line.symbol.extId1;
  if (edge == 0) return;
  const int32_t style = styleOf(edge);
  const EdgeStyleIds& ids = editorIds().edgeStyle;
  storeShape(style, line.symbol.shape);
  StoreNumber(style, ids.lineType, line.lineType);
  storeShapeValues(style, ids.start, line.startShape);
  storeShapeValues(style, ids.end, line.endShape);
  storeShapeValues(style, ids.middle, line.middleShape);
  storeCompartments(edge, line.symbol.compartments);
}

}  // namespace

bool StoreStyleDefaults(platform::MemoryBlockPtr block) {
  const std::optional<BlockRecord> records = ReadSavedBlock(std::move(block));
  if (!records) return false;
  for (const BoxRecord& box : records->boxes) storeBox(box);
  for (const LineRecord& line : records->lines) storeLine(line);
  return true;
}

}  // namespace host
