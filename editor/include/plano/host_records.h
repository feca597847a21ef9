#pragma once
// The records of the binary block in which the editor and its host exchange a diagram. The
// editor writes the save layout and reads the load layout, which the host builds from the
// repository; the host does the opposite. Both sides use these definitions, so that field
// order and widths exist once. Readers check every count and length against the bytes left
// and refuse a malformed block whole.
#include <cstdint>
#include <string>
#include <vector>

#include "darvik/values.h"
#include "platform/wide_string.h"
#include "plano/export.h"

class TSingleMemStream;

namespace hostblock {

constexpr int32_t kVersion = 1005;
// Ends the compartment list of a symbol in the load layout.
constexpr int32_t kEndOfCompartments = -1;

enum class BlockLayout { Save, Load };

struct ShapeRecord {
  uint8_t shapeCode = 0;
  uint8_t shapeStyle = 0;
  uint8_t lineWidth = 0;
  uint8_t dashLength = 0;
  uint8_t breakLength = 0;
  uint8_t adornment = 0;
  int32_t bkgColor = 0;
  int32_t lineColor = 0;
  bool operator==(const ShapeRecord&) const = default;
};

struct FontRecord {
  uint8_t charSet = 0;
  uint8_t pitch = 0;
  int32_t height = 0;
  int32_t style = 0;
  int32_t color = 0;
  WideString faceName;
  bool operator==(const FontRecord&) const = default;
};

// The four values are in the block only when there is a file.
struct PictureRecord {
  WideString file;
  int32_t style = 0;
  int32_t position = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const PictureRecord&) const = default;
};

struct CompartmentRecord {
  int32_t key = 0;  // load layout: the second external identifier
  WideString name;
  uint8_t alignment = 0;
  int32_t adjustment = -1;
  ShapeRecord shape;
  int32_t width = 0, height = 0, x = 0, y = 0;
  uint8_t visible = 1;
  FontRecord font;
  PictureRecord picture;
  WideString text;  // load layout only
  bool operator==(const CompartmentRecord&) const = default;
};

struct SymbolRecord {
  int32_t extId1 = 0;  // save layout: the leading field; load layout: the entry's
  int32_t extId2 = 0;  // load layout only
  ShapeRecord shape;
  int32_t width = 0, height = 0, x = 0, y = 0;
  std::vector<CompartmentRecord> compartments;
  bool operator==(const SymbolRecord&) const = default;
};

// In the load layout an entry whose first external identifier is 0 is empty: nothing follows.
struct PinRecord {
  SymbolRecord symbol;
  PictureRecord picture;
  float rx = 0, ry = 0;
  uint8_t alignment = 0;
  bool operator==(const PinRecord&) const = default;
};

struct BoxRecord {
  SymbolRecord symbol;
  int32_t container = 0;  // load layout only
  PictureRecord picture;
  int32_t defaultWidth = 0, defaultHeight = 0;
  uint8_t alignment = 0;
  std::vector<PinRecord> pins;
  bool operator==(const BoxRecord&) const = default;
};

struct LineRecord {
  SymbolRecord symbol;
  int32_t startRef = 0, endRef = 0;  // load layout only
  int32_t lineType = 0;
  std::vector<GPoint> points;
  ShapeRecord startShape, endShape, middleShape;
  bool operator==(const LineRecord&) const = default;
};

// A paste block carries no diagram values.
struct BlockRecord {
  int32_t version = kVersion;
  int32_t bkg = 0;
  int32_t screenZoom = 1000;
  int32_t printZoom = 1000;
  int32_t layoutType = 0;
  int32_t layout = 3;
  std::vector<BoxRecord> boxes;
  std::vector<LineRecord> lines;
  bool operator==(const BlockRecord&) const = default;
};

enum class ReadResult { Read, OtherVersion, Malformed };

PLANO_API void WriteBlock(TSingleMemStream& stream, const BlockRecord& block, BlockLayout layout, bool paste = false);
// On Malformed `reason` names the record and offset where reading failed.
PLANO_API ReadResult ReadBlock(TSingleMemStream& stream, BlockRecord& block, BlockLayout layout, bool paste,
                               std::string& reason);

}  // namespace hostblock
