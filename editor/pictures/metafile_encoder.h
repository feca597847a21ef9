#pragma once
// What the two metafile forms share: the graphics objects of a pass (pens, brushes, fonts)
// created, selected and deleted as the original drawing does.
#include <cstdint>
#include <string>
#include <vector>

#include "pictures/little_endian_bytes.h"
#include "pictures/metafile.h"

// A device-independent bitmap of 24 bits, bottom-up, with its 40-byte header.
void AppendDib(LittleEndianBytes& out, const QImage& rgb32);
size_t DibSize(const QImage& image);
// The parts of one, for writers that pass the rows on one at a time: the header, the bytes of
// a row (blue, green, red, padded to whole 32-bit units) and row y's pixels into them, the
// padding left as it is.
void AppendDibHeader(LittleEndianBytes& out, const QImage& rgb32);
size_t DibRowBytes(const QImage& image);
void DibRow(const QImage& rgb32, int32_t y, uint8_t* bytes);
// The 8-bit form of a text in the code page of a font's character set.
std::string TextInCharSet(std::u16string_view text, uint8_t charSet);

class MetafileEncoder {
 public:
  virtual ~MetafileEncoder() = default;
  std::vector<uint8_t> Encode(const MetafileRecorder& metafile);

 protected:
  explicit MetafileEncoder(int32_t firstSlot) : firstSlot_(firstSlot) {}
  virtual void Begin(const MetafileRecorder& metafile) = 0;
  virtual void End(const MetafileRecorder& metafile, int32_t slotCount) = 0;
  virtual void CreatePen(int32_t slot, const PaintPen& pen) = 0;
  virtual void CreateBrush(int32_t slot, const PaintBrush& brush) = 0;
  virtual void CreateFont(int32_t slot, const LogFont& font) = 0;
  virtual void Select(int32_t slot) = 0;
  virtual void Delete(int32_t slot) = 0;
  virtual void TextColor(uint32_t color) = 0;
  virtual void SaveState() = 0;
  virtual void RestoreState() = 0;
  virtual void IntersectClip(const int32_t* ltrb) = 0;
  // The drawing primitives: moves, lines, figures, pixels, images and texts.
  virtual void Draw(const MetafileRecord& record) = 0;

  LittleEndianBytes out_;

 private:
  enum ObjectKind { kPen, kBrush, kFont, kObjectKinds };
  void Replace(ObjectKind kind, const MetafileRecord& record);
  int32_t NewSlot();
  void Restore();

  int32_t firstSlot_;
  std::vector<bool> used_;
  int32_t current_[kObjectKinds] = {-1, -1, -1};
  std::vector<int32_t> deferred_;
  bool saved_ = false;
  bool textColorKnown_ = false;
  uint32_t textColor_ = 0;
};

class WmfEncoder final : public MetafileEncoder {
 public:
  WmfEncoder() : MetafileEncoder(0) {}

 private:
  void Begin(const MetafileRecorder& metafile) override;
  void End(const MetafileRecorder& metafile, int32_t slotCount) override;
  void CreatePen(int32_t slot, const PaintPen& pen) override;
  void CreateBrush(int32_t slot, const PaintBrush& brush) override;
  void CreateFont(int32_t slot, const LogFont& font) override;
  void Select(int32_t slot) override;
  void Delete(int32_t slot) override;
  void TextColor(uint32_t color) override;
  void SaveState() override;
  void RestoreState() override;
  void IntersectClip(const int32_t* ltrb) override;
  void Draw(const MetafileRecord& record) override;
  void DrawText(const MetafileRecord& record);
  void DrawImage(const MetafileRecord& record);

  // Opens a record of a function; Close sets its size in 16-bit words.
  size_t Open(uint16_t function);
  void Close(size_t start);
  void Record(uint16_t function, std::initializer_list<int32_t> words);

  std::vector<uint8_t> fontCharSets_;
  uint8_t charSet_ = 0;
  uint32_t maxRecordWords_ = 0;
};

class EmfEncoder final : public MetafileEncoder {
 public:
  EmfEncoder() : MetafileEncoder(1) {}

 private:
  void Begin(const MetafileRecorder& metafile) override;
  void End(const MetafileRecorder& metafile, int32_t slotCount) override;
  void CreatePen(int32_t slot, const PaintPen& pen) override;
  void CreateBrush(int32_t slot, const PaintBrush& brush) override;
  void CreateFont(int32_t slot, const LogFont& font) override;
  void Select(int32_t slot) override;
  void Delete(int32_t slot) override;
  void TextColor(uint32_t color) override;
  void SaveState() override;
  void RestoreState() override;
  void IntersectClip(const int32_t* ltrb) override;
  void Draw(const MetafileRecord& record) override;
  void DrawText(const MetafileRecord& record);
  void DrawImage(const MetafileRecord& record);
  void DrawPolygon(const MetafileRecord& record);

  size_t Open(uint32_t type);
  void Close(size_t start);
  void Record(uint32_t type, std::initializer_list<int32_t> values);

  uint32_t records_ = 0;
};
