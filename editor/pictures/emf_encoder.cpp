// The enhanced metafile: its header, 32-bit records and the end record, framed at 96 dpi.
#include <algorithm>
#include <climits>

#include "pictures/metafile_encoder.h"

namespace {

// The size of the fields End writes: 60 bytes up to the handle count and its padding, then twelve
// 32-bit values, 108 in all.
constexpr size_t kHeaderBytes = 108;
constexpr uint32_t kSignature = 0x464D4520u;  // " EMF"
// A reference device of 96 pixels per inch.
constexpr uint32_t kDevicePixels = 960;
// 960 pixels over 254 mm, which is ten inches, gives the 96 pixels per inch.
constexpr uint32_t kDeviceMillimetres = 254;
constexpr int32_t kHundredthsMmPerInch = 2540;
constexpr int32_t kPixelsPerInch = 96;

enum : uint32_t {
  kHeader = 1,
  kPolygon = 3,
  kEof = 14,
  kSetPixel = 15,
  kSetBkMode = 18,
  kSetPolyFillMode = 19,
  kSetTextColor = 24,
  kMoveTo = 27,
  kIntersectClipRect = 30,
  kSaveDC = 33,
  kRestoreDC = 34,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kRoundRect = 44,
  kLineTo = 54,
  kStretchDIBits = 81,
  kCreateFont = 82,
  kExtTextOutW = 84,
};

// The inclusive frame of a side in hundredths of a millimetre.
int64_t FrameOf(int32_t pixels) {
  // For 96 pixels this is 96 * 2540 / 96 - 1 = 2539. The product is taken in 64 bits because a
  // large side would overflow 32, and the result is capped to fit the header field.
  return std::min<int64_t>(INT32_MAX, int64_t(pixels) * kHundredthsMmPerInch / kPixelsPerInch - 1);
}

}  // namespace

std::vector<uint8_t> EncodeEmf(const MetafileRecorder& metafile) { return EmfEncoder().Encode(metafile); }

// Starts a record with its type and a zero size, and returns its offset. Close needs that offset
// to fill in the size; an offset stays valid when the buffer grows, a pointer would not.
size_t EmfEncoder::Open(uint32_t type) {
  const size_t start = out_.data.size();
  out_.U32(type);
  out_.U32(0);
  return start;
}

void EmfEncoder::Close(size_t start) {
  while ((out_.data.size() - start) % 4) out_.U8(0);
  // The size counts the type, the size field itself and the padding. A record with two values
  // takes 16 bytes.
  out_.PutU32(start + 4, uint32_t(out_.data.size() - start));
  ++records_;
}

void EmfEncoder::Record(uint32_t type, std::initializer_list<int32_t> values) {
  const size_t start = Open(type);
  for (int32_t v : values) out_.U32(uint32_t(v));
  Close(start);
}

void EmfEncoder::Begin(const MetafileRecorder&) {
  // Room for the header, which can be filled only when the total size and the record count are
  // known. It bypasses Open and Close, so the count starts at 1 for it.
  out_.data.assign(kHeaderBytes, 0);
  records_ = 1;
  // Transparent background mode, so text does not paint a box behind itself; the next record
  // selects the alternate fill rule.
  Record(kSetBkMode, {1});
  Record(kSetPolyFillMode, {1});
}

void EmfEncoder::End(const MetafileRecorder& metafile, int32_t slotCount) {
  // The end record has no palette entries and repeats its own size, 20 bytes, as its last value.
  // It comes before the header is built because the header's size and record count include it.
  Record(kEof, {0, 16, 20});
  const int32_t w = metafile.Width();
  const int32_t h = metafile.Height();
  LittleEndianBytes header;
  header.U32(kHeader);
  header.U32(uint32_t(kHeaderBytes));
  // The bounds are inclusive, hence the last pixel and not the width and height.
  for (int32_t v : {0, 0, w - 1, h - 1}) header.U32(uint32_t(v));
  for (int64_t v : {int64_t(0), int64_t(0), FrameOf(w), FrameOf(h)}) header.U32(uint32_t(v));
  header.U32(kSignature);
  header.U32(0x10000);
  header.U32(uint32_t(out_.data.size()));
  header.U32(records_);
  header.U16(uint32_t(slotCount));
  header.U16(0);
  for (uint32_t v : {0u, 0u, 0u, kDevicePixels, kDevicePixels, kDeviceMillimetres, kDeviceMillimetres, 0u, 0u, 0u,
                     kDeviceMillimetres * 1000, kDeviceMillimetres * 1000}) {
    header.U32(v);
  }
  // Overwrites the reserved bytes in place. A field added above must be matched in kHeaderBytes,
  // or the copy runs into the first record.
  std::copy(header.data.begin(), header.data.end(), out_.data.begin());
}

void EmfEncoder::CreatePen(int32_t slot, const PaintPen& pen) {
  // Style 5 is the null pen, 0 a solid one. The width is a point of which only x counts, so 0
  // follows it.
  Record(kCreatePen, {slot, pen.null ? 5 : 0, pen.width, 0, int32_t(pen.color)});
}

void EmfEncoder::CreateBrush(int32_t slot, const PaintBrush& brush) {
  Record(kCreateBrush, {slot, brush.null ? 1 : 0, int32_t(brush.color), 0});
}

void EmfEncoder::CreateFont(int32_t slot, const LogFont& font) {
  const size_t start = Open(kCreateFont);
  // The 0 after the height is the average character width, which leaves the choice to the font
  // mapper.
  for (int32_t v : {slot, font.height, 0, font.escapement, font.orientation, font.weight}) out_.U32(uint32_t(v));
  for (int32_t b : {int32_t(font.italic), int32_t(font.underline), int32_t(font.strikeOut), int32_t(font.charSet), 0, 0, 0, 0}) {
    out_.U8(uint8_t(b));
  }
  // A fixed field of 32 UTF-16 units: a longer name is cut to 31 so that a terminating zero
  // remains, and a shorter one is filled with zeros.
  for (size_t i = 0; i < 32; ++i) out_.U16(i < 31 && i < font.faceName.size() ? font.faceName[i] : 0);
  Close(start);
}

void EmfEncoder::Select(int32_t slot) { Record(kSelectObject, {slot}); }

void EmfEncoder::Delete(int32_t slot) { Record(kDeleteObject, {slot}); }

void EmfEncoder::TextColor(uint32_t color) { Record(kSetTextColor, {int32_t(color)}); }

void EmfEncoder::SaveState() { Record(kSaveDC, {}); }

// -1 means the state saved last, so saves and restores must be paired.
void EmfEncoder::RestoreState() { Record(kRestoreDC, {-1}); }

void EmfEncoder::IntersectClip(const int32_t* v) { Record(kIntersectClipRect, {v[0], v[1], v[2], v[3]}); }

void EmfEncoder::Draw(const MetafileRecord& r) {
  const int32_t* v = r.v;
  switch (r.kind) {
    case MetafileRecord::MoveTo: return Record(kMoveTo, {v[0], v[1]});
    case MetafileRecord::LineTo: return Record(kLineTo, {v[0], v[1]});
    case MetafileRecord::Rectangle: return Record(kRectangle, {v[0], v[1], v[2], v[3]});
    case MetafileRecord::Ellipse: return Record(kEllipse, {v[0], v[1], v[2], v[3]});
    case MetafileRecord::RoundRect: return Record(kRoundRect, {v[0], v[1], v[2], v[3], v[4], v[5]});
    case MetafileRecord::Pixel: return Record(kSetPixel, {v[0], v[1], int32_t(r.color)});
    case MetafileRecord::Polygon: return DrawPolygon(r);
    case MetafileRecord::Image: return DrawImage(r);
    case MetafileRecord::Text: return DrawText(r);
    // Any other kind leaves no record here.
    default: return;
  }
}

void EmfEncoder::DrawPolygon(const MetafileRecord& r) {
  // The bounds grow from the first point, so the polygon must have at least one.
  GERect bounds{r.points[0].x, r.points[0].y, r.points[0].x, r.points[0].y};
  for (const PaintPoint& p : r.points) bounds = UnionOf(bounds, {p.x, p.y, p.x, p.y});
  const size_t start = Open(kPolygon);
  for (int32_t v : {bounds.left, bounds.top, bounds.right, bounds.bottom, int32_t(r.points.size())}) out_.U32(uint32_t(v));
  for (const PaintPoint& p : r.points) {
    out_.U32(uint32_t(p.x));
    out_.U32(uint32_t(p.y));
  }
  Close(start);
}

void EmfEncoder::DrawText(const MetafileRecord& r) {
  const auto count = int32_t(r.text.size());
  int32_t width = 0;
  for (int32_t advance : r.advances) width += advance;
  // The type and size, seven values and ten values come before the string: 8 + 28 + 40 = 76 bytes.
  // Adding a value below moves this offset.
  const int32_t stringOffset = 76;
  // The advances start on a 4-byte boundary after the text. Five characters take 10 bytes, rounded
  // up to 12, so the advances begin at 88; the padding loop below must agree with this.
  const int32_t dxOffset = stringOffset + (count * 2 + 3) / 4 * 4;
  const size_t start = Open(kExtTextOutW);
  // Bounds not computed, the compatible graphics mode, no scaling.
  for (int32_t v : {0, 0, -1, -1, 1, 0, 0}) out_.U32(uint32_t(v));
  // The sum of the advances serves as the right edge of the text rectangle. The offsets count from
  // the start of the record.
  for (int32_t v : {r.v[0], r.v[1], count, stringOffset, 0, 0, 0, width, 0, dxOffset}) out_.U32(uint32_t(v));
  for (char16_t c : r.text) out_.U16(c);
  while ((out_.data.size() - start) % 4) out_.U8(0);
  for (int32_t advance : r.advances) out_.U32(uint32_t(advance));
  Close(start);
}

void EmfEncoder::DrawImage(const MetafileRecord& r) {
  const int32_t w = r.image.width();
  const int32_t h = r.image.height();
  const size_t start = Open(kStretchDIBits);
  // The inclusive bounds of the target, its corner, then the whole image as the source.
  for (int32_t v : {r.v[0], r.v[1], r.v[2] - 1, r.v[3] - 1, r.v[0], r.v[1], 0, 0, w, h}) out_.U32(uint32_t(v));
  // The fixed part of the record: 8 bytes of type and size, ten values above and eight below. The
  // bitmap header follows at 80 and its pixels at 120.
  const int32_t headerBytes = 80;
  // DibSize includes the 40-byte header, which is taken off for the pixel size. The operation is a
  // plain source copy, and the last two values are the target's size, to which the image is
  // stretched.
  for (int32_t v : {headerBytes, 40, headerBytes + 40, int32_t(DibSize(r.image)) - 40, 0, int32_t(0x00CC0020),
                    r.v[2] - r.v[0], r.v[3] - r.v[1]}) {
    out_.U32(uint32_t(v));
  }
  AppendDib(out_, r.image);
  Close(start);
}
