// The Windows metafile: a placeable header, the metafile header and 16-bit records.
#include <algorithm>

#include "pictures/metafile_encoder.h"

namespace {

// Both headers stand at the front of the file, 22 + 18 = 40 bytes; Begin reserves them and End
// fills them in.
constexpr size_t kPlaceableBytes = 22;
constexpr size_t kHeaderBytes = 18;
constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr int32_t kUnitsPerInch = 96;
// Marks a slot in fontCharSets_ without a font, so that selecting a pen or brush there leaves the
// character set alone.
constexpr uint8_t kNoFont = 0xFF;

// Holds a coordinate at the nearest 16-bit limit instead of letting it wrap: 40000 becomes 32767,
// where cutting off the high bits would give -25536.
int32_t Clamp16(int32_t v) { return std::clamp(v, -32768, 32767); }

enum : uint16_t {
  kSaveDC = 0x001E,
  kSetBkMode = 0x0102,
  kSetPolyFillMode = 0x0106,
  kRestoreDC = 0x0127,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kPolygon = 0x0324,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kRoundRect = 0x061C,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

}  // namespace

// Each call has an encoder of its own, so no font slots or record sizes carry over from another
// metafile.
std::vector<uint8_t> EncodeWmf(const MetafileRecorder& metafile) { return WmfEncoder().Encode(metafile); }

// Writes a zero where the record's size belongs and returns its position, which the caller must
// hand to Close once the parameters are written.
size_t WmfEncoder::Open(uint16_t function) {
  const size_t start = out_.data.size();
  out_.U32(0);
  out_.U16(function);
  return start;
}

// A record's size counts 16-bit words and includes the size field and the function number: two
// parameters make 3 + 2 = 5 words. An odd byte is padded first so that the division is exact. The
// largest size is kept for the header.
void WmfEncoder::Close(size_t start) {
  if ((out_.data.size() - start) % 2) out_.U8(0);
  const auto words = uint32_t((out_.data.size() - start) / 2);
  out_.PutU32(start, words);
  maxRecordWords_ = std::max(maxRecordWords_, words);
}

// The words are written in the order given, so callers list them as the format stores them, last
// argument first: y before x, bottom before left.
void WmfEncoder::Record(uint16_t function, std::initializer_list<int32_t> words) {
  const size_t start = Open(function);
  for (int32_t w : words) out_.U16(uint32_t(Clamp16(w)) & 0xFFFF);
  Close(start);
}

// Must run before any other record, since assign discards what out_ holds. The 40 zero bytes keep
// the headers' place until the totals are known.
void WmfEncoder::Begin(const MetafileRecorder& metafile) {
  out_.data.assign(kPlaceableBytes + kHeaderBytes, 0);
  Record(kSetWindowOrg, {0, 0});
  Record(kSetWindowExt, {metafile.Height(), metafile.Width()});
  Record(kSetBkMode, {1});
  Record(kSetPolyFillMode, {1});
}

// The closing record, function 0 without parameters, is written first because the sizes below must
// count it. After that only the reserved bytes at the front change.
void WmfEncoder::End(const MetafileRecorder& metafile, int32_t slotCount) {
  Record(0, {});
  const size_t start = kPlaceableBytes;
  // The metafile's length leaves out the placeable header, which stands before it; for the same
  // reason the offsets below start at byte 22.
  const auto words = uint32_t((out_.data.size() - start) / 2);
  // Metafile type 1, a header of 9 words (the 18 bytes of kHeaderBytes) and format version 3.0.
  uint16_t header[] = {1, 9, 0x0300};
  for (size_t i = 0; i < 3; ++i) out_.PutU16(start + i * 2, header[i]);
  out_.PutU32(start + 6, words);
  out_.PutU16(start + 10, uint32_t(slotCount));
  out_.PutU32(start + 12, maxRecordWords_);
  out_.PutU16(start + 16, 0);
  // The placeable header: key, no handle, bounds, units per inch, reserved, checksum.
  const uint16_t placeable[] = {uint16_t(kPlaceableKey & 0xFFFF), uint16_t(kPlaceableKey >> 16), 0, 0, 0,
                                uint16_t(metafile.Width()), uint16_t(metafile.Height()), kUnitsPerInch, 0, 0};
  // The checksum is the exclusive or of the ten words before it, gathered as they are written, so
  // a changed field is always covered.
  uint16_t checksum = 0;
  for (size_t i = 0; i < 10; ++i) {
    out_.PutU16(i * 2, placeable[i]);
    checksum ^= placeable[i];
  }
  out_.PutU16(20, checksum);
}

void WmfEncoder::CreatePen(int32_t, const PaintPen& pen) {
  Record(kCreatePen, {pen.null ? 5 : 0, pen.width, 0, int32_t(pen.color & 0xFFFF), int32_t(pen.color >> 16)});
}

void WmfEncoder::CreateBrush(int32_t, const PaintBrush& brush) {
  Record(kCreateBrush, {brush.null ? 1 : 0, int32_t(brush.color & 0xFFFF), int32_t(brush.color >> 16), 0});
}

// Besides writing the record, notes the slot's character set: Select makes it current and DrawText
// encodes with it. The list grows to reach the slot, with new entries marked as holding no font.
void WmfEncoder::CreateFont(int32_t slot, const LogFont& font) {
  if (fontCharSets_.size() <= size_t(slot)) fontCharSets_.resize(size_t(slot) + 1, kNoFont);
  fontCharSets_[size_t(slot)] = font.charSet;
  const size_t start = Open(kCreateFont);
  for (int32_t v : {font.height, 0, font.escapement, font.orientation, font.weight}) out_.U16(uint32_t(Clamp16(v)) & 0xFFFF);
  for (int32_t b : {int32_t(font.italic), int32_t(font.underline), int32_t(font.strikeOut), int32_t(font.charSet), 0, 0, 0, 0}) {
    out_.U8(uint8_t(b));
  }
  // The face name has a fixed field of 32 bytes; cutting it to 31 leaves room for the closing
  // zero. With 6 bytes of record head, 10 of sizes and 8 of attributes the record is 56 bytes, 28
  // words.
  std::string face = TextInCharSet(font.faceName, font.charSet).substr(0, 31);
  face.resize(32, '\0');
  out_.Raw(face.data(), face.size());
  Close(start);
}

// One record selects pens, brushes and fonts alike; only a slot that holds a font changes the
// character set of the texts that follow.
void WmfEncoder::Select(int32_t slot) {
  if (size_t(slot) < fontCharSets_.size() && fontCharSets_[size_t(slot)] != kNoFont) charSet_ = fontCharSets_[size_t(slot)];
  Record(kSelectObject, {slot});
}

// The mark is cleared because a pen or brush may take the slot later, and selecting that would
// otherwise switch the character set.
void WmfEncoder::Delete(int32_t slot) {
  if (size_t(slot) < fontCharSets_.size()) fontCharSets_[size_t(slot)] = kNoFont;
  Record(kDeleteObject, {slot});
}

void WmfEncoder::TextColor(uint32_t color) { Record(kSetTextColor, {int32_t(color & 0xFFFF), int32_t(color >> 16)}); }

void WmfEncoder::SaveState() { Record(kSaveDC, {}); }

// -1 means the state saved last, so saves and restores nest.
void WmfEncoder::RestoreState() { Record(kRestoreDC, {-1}); }

void WmfEncoder::IntersectClip(const int32_t* v) { Record(kIntersectClipRect, {v[3], v[2], v[1], v[0]}); }

// For the box shapes v holds left, top, right, bottom, and the parameters go out in reverse. Kinds
// not named here write nothing.
void WmfEncoder::Draw(const MetafileRecord& r) {
  const int32_t* v = r.v;
  switch (r.kind) {
    case MetafileRecord::MoveTo: return Record(kMoveTo, {v[1], v[0]});
    case MetafileRecord::LineTo: return Record(kLineTo, {v[1], v[0]});
    case MetafileRecord::Rectangle: return Record(kRectangle, {v[3], v[2], v[1], v[0]});
    case MetafileRecord::Ellipse: return Record(kEllipse, {v[3], v[2], v[1], v[0]});
    case MetafileRecord::RoundRect: return Record(kRoundRect, {v[5], v[4], v[3], v[2], v[1], v[0]});
    case MetafileRecord::Pixel: return Record(kSetPixel, {int32_t(r.color & 0xFFFF), int32_t(r.color >> 16), v[1], v[0]});
    // Written without Record because the number of points varies; within each point x comes before
    // y, unlike the other shapes.
    case MetafileRecord::Polygon: {
      const size_t start = Open(kPolygon);
      out_.U16(uint32_t(r.points.size()));
      for (const PaintPoint& p : r.points) {
        out_.U16(uint32_t(Clamp16(p.x)) & 0xFFFF);
        out_.U16(uint32_t(Clamp16(p.y)) & 0xFFFF);
      }
      return Close(start);
    }
    case MetafileRecord::Image: return DrawImage(r);
    case MetafileRecord::Text: return DrawText(r);
    default: return;
  }
}

// The text is encoded in the character set of the font selected last, so the font must be selected
// before its texts are drawn.
void WmfEncoder::DrawText(const MetafileRecord& r) {
  const std::string bytes = TextInCharSet(r.text, charSet_);
  const size_t start = Open(kExtTextOut);
  for (int32_t v : {r.v[1], r.v[0], int32_t(bytes.size()), 0}) out_.U16(uint32_t(Clamp16(v)) & 0xFFFF);
  out_.Raw(bytes.data(), bytes.size());
  // The padding byte brings the advances to a word boundary and is not part of the count written
  // above: 5 bytes of text take 6.
  if (bytes.size() % 2) out_.U8(0);
  // Character places only when each character is one byte.
  if (bytes.size() == r.advances.size()) {
    for (int32_t advance : r.advances) out_.U16(uint32_t(Clamp16(advance)) & 0xFFFF);
  }
  Close(start);
}

// After the raster operation and a zero for the colour use come the source's height, width and
// origin, then the target's height, width, top and left. A target from (10, 20) to (110, 70) gives
// 50, 100, 20, 10.
void WmfEncoder::DrawImage(const MetafileRecord& r) {
  const size_t start = Open(kStretchDib);
  out_.U32(0x00CC0020u);  // copy the source
  for (int32_t v : {0, r.image.height(), r.image.width(), 0, 0, r.v[3] - r.v[1], r.v[2] - r.v[0], r.v[1], r.v[0]}) {
    out_.U16(uint32_t(Clamp16(v)) & 0xFFFF);
  }
  AppendDib(out_, r.image);
  Close(start);
}
