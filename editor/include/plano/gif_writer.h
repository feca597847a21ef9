#pragma once
// The control's own GIF writer: one GIF89a image with a 256-entry global colour table, an
// optional transparent colour and LZW-compressed pixels.
#include <QImage>
#include <array>
#include <cstdint>
#include <string>

#include "platform/wide_string.h"
#include "plano/export.h"

// A GIF file stores its sides in 16 bits.
constexpr int32_t kMaxGifSide = 65535;

// Reduces a picture of more than 256 colours to a table of 256: the background colour,
// black, then the 15-bit colour cells by how often they occur.
class PLANO_API TGIFPalette {
 public:
  explicit TGIFPalette(QRgb background);

  // Counts the pixels; black and the background colour are never counted.
  void AddPixels(const QRgb* row, int32_t count);
  void Build();
  uint8_t IndexOf(uint8_t red, uint8_t green, uint8_t blue);

  // Entries as red, green, blue.
  const std::array<uint8_t, 768>& Table() const { return table_; }
  int32_t EntriesInUse() const { return used_; }
  int32_t SaturatedCells() const { return saturated_; }

 private:
  static constexpr int32_t kCells = 32768;
  static constexpr int32_t kCacheSlots = 1024;
  static constexpr uint32_t kEmptyKey = 0xFFFFFFFFu;
  struct CacheSlot {
    uint32_t key = kEmptyKey;
    uint8_t index = 0;
  };

  void TakeCells(int32_t above);
  int32_t Nearest(int32_t red, int32_t green, int32_t blue) const;
  static uint32_t SlotOf(uint32_t key);

  uint32_t background_;
  std::array<uint8_t, kCells> histogram_{};
  int32_t saturated_ = 0;
  std::array<uint8_t, 768> table_{};
  int32_t used_ = 0;
  std::array<CacheSlot, kCacheSlots> cache_{};
};

// Where the encoded bytes go; false once a write failed.
class PLANO_API GifOutput {
 public:
  virtual ~GifOutput() = default;
  virtual bool Write(const uint8_t* data, size_t size) = 0;
};

enum class GifResult { Written, HeaderFailed, DataFailed };

// An indexed image keeps its own colour table and takes its bottom-left pixel's index as the
// background (and transparent) index; any other image goes through TGIFPalette with index 0.
// The image must be at most 65,535 pixels wide and high.
PLANO_API GifResult EncodeGif(const QImage& image, bool transparent, GifOutput& output);

// Writes the file (a UTF-8 path); errors are shown in boxes captioned `caption`, and a file
// that could not be written whole is removed. Answers whether the file was written.
PLANO_API bool WriteGif(const QImage& image, const std::string& fileName, const WideString& caption, bool transparent);
