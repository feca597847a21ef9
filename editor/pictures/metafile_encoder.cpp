// The graphics objects of a metafile and the parts both forms write alike.
#include "pictures/metafile_encoder.h"

#include "platform/codepage.h"

namespace {

// The Windows code page of a font character set; any other set takes the system's.
int CodePageOf(uint8_t charSet) {
  switch (charSet) {
    case 0: return 1252;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return platform::systemCodePage();
  }
}

}  // namespace

size_t DibRowBytes(const QImage& image) { return (size_t(image.width()) * 3 + 3) / 4 * 4; }

std::string TextInCharSet(std::u16string_view text, uint8_t charSet) {
  return platform::wideToCodePage(text, CodePageOf(charSet));
}

size_t DibSize(const QImage& image) { return 40 + DibRowBytes(image) * size_t(image.height()); }

void AppendDibHeader(LittleEndianBytes& out, const QImage& rgb32) {
  const size_t rowBytes = DibRowBytes(rgb32);
  out.U32(40);
  out.U32(uint32_t(rgb32.width()));
  out.U32(uint32_t(rgb32.height()));
  out.U16(1);
  out.U16(24);
  out.U32(0);
  out.U32(uint32_t(rowBytes * size_t(rgb32.height())));
  out.U32(3780);  // 96 pixels per inch in pixels per metre
  out.U32(3780);
  out.U32(0);
  out.U32(0);
}

void DibRow(const QImage& rgb32, int32_t y, uint8_t* bytes) {
  const auto* row = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
  const int32_t width = rgb32.width();
  for (int32_t x = 0; x < width; ++x) {
    *bytes++ = uint8_t(qBlue(row[x]));
    *bytes++ = uint8_t(qGreen(row[x]));
    *bytes++ = uint8_t(qRed(row[x]));
  }
}

void AppendDib(LittleEndianBytes& out, const QImage& rgb32) {
  AppendDibHeader(out, rgb32);
  const size_t rowBytes = DibRowBytes(rgb32);
  size_t at = out.data.size();
  out.data.resize(at + rowBytes * size_t(rgb32.height()));
  for (int32_t y = rgb32.height() - 1; y >= 0; --y, at += rowBytes) DibRow(rgb32, y, &out.data[at]);
}

std::vector<uint8_t> MetafileEncoder::Encode(const MetafileRecorder& metafile) {
  Begin(metafile);
  for (const MetafileRecord& record : metafile.Records()) {
    switch (record.kind) {
      case MetafileRecord::Pen: Replace(kPen, record); break;
      case MetafileRecord::Brush: Replace(kBrush, record); break;
      case MetafileRecord::Font: Replace(kFont, record); break;
      case MetafileRecord::Clip:
        if (saved_) Restore();
        SaveState();
        saved_ = true;
        IntersectClip(record.v);
        break;
      case MetafileRecord::Unclip:
        if (saved_) Restore();
        break;
      case MetafileRecord::Text:
        if (!textColorKnown_ || textColor_ != record.color) TextColor(record.color);
        textColorKnown_ = true;
        textColor_ = record.color;
        Draw(record);
        break;
      default: Draw(record); break;
    }
  }
  if (saved_) Restore();
  End(metafile, int32_t(used_.size()) + firstSlot_);
  return std::move(out_.data);
}

int32_t MetafileEncoder::NewSlot() {
  for (size_t i = 0; i < used_.size(); ++i) {
    if (!used_[i]) {
      used_[i] = true;
      return int32_t(i) + firstSlot_;
    }
  }
  used_.push_back(true);
  return int32_t(used_.size()) - 1 + firstSlot_;
}

// A new object takes the place of the kind's current one, which is deleted once nothing
// selected in a saved state can refer to it.
void MetafileEncoder::Replace(ObjectKind kind, const MetafileRecord& record) {
  const int32_t slot = NewSlot();
  if (kind == kPen) CreatePen(slot, record.pen);
  if (kind == kBrush) CreateBrush(slot, record.brush);
  if (kind == kFont) CreateFont(slot, record.font);
  Select(slot);
  const int32_t old = current_[kind];
  current_[kind] = slot;
  if (old < 0) return;
  if (saved_) return deferred_.push_back(old);
  Delete(old);
  used_[size_t(old - firstSlot_)] = false;
}

// Restoring the state brings back the objects selected when it was saved: the current ones
// are selected again before the ones replaced meanwhile are deleted.
void MetafileEncoder::Restore() {
  RestoreState();
  saved_ = false;
  for (int32_t slot : current_) {
    if (slot >= 0) Select(slot);
  }
  for (int32_t slot : deferred_) {
    Delete(slot);
    used_[size_t(slot - firstSlot_)] = false;
  }
  deferred_.clear();
  textColorKnown_ = false;
}
