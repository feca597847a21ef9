// The GIF file: header, colour table, optional transparency, compressed pixels.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "pictures/gif_lzw.h"
#include "pictures/little_endian_bytes.h"
#include "pictures/picture_messages.h"
#include "plano/gif_writer.h"

namespace {

constexpr uint8_t kScreenPacked = 247;  // global table of 256 entries, 8-bit colour

// The 256 colours as red, green, blue triples, and the index that serves both as the screen's
// background and as the transparent colour.
struct ColourTable {
  std::array<uint8_t, 768> rgb{};
  uint8_t background = 0;
};

ColourTable IndexedTable(const QImage& image) {
  ColourTable table;
  const QList<QRgb> colours = image.colorTable();
  // Entries past the image's own table stay black, since the file always carries 256.
  for (int32_t i = 0; i < 256 && i < colours.size(); ++i) {
    table.rgb[size_t(i) * 3] = uint8_t(qRed(colours[i]));
    table.rgb[size_t(i) * 3 + 1] = uint8_t(qGreen(colours[i]));
    table.rgb[size_t(i) * 3 + 2] = uint8_t(qBlue(colours[i]));
  }
  // The bottom-left pixel decides the background. An empty picture has no such pixel and keeps 0.
  if (image.width() > 0 && image.height() > 0) table.background = image.constScanLine(image.height() - 1)[0];
  return table;
}

TGIFPalette BuildPalette(const QImage& rgb) {
  // The same corner as in IndexedTable, but as a colour. The palette puts it at entry 0, which is
  // why the caller can leave the table's background at 0.
  const QRgb bottomLeft = rgb.width() > 0 && rgb.height() > 0 ? rgb.pixel(0, rgb.height() - 1) : 0;
  TGIFPalette palette(bottomLeft);
  for (int32_t y = 0; y < rgb.height(); ++y) {
    palette.AddPixels(reinterpret_cast<const QRgb*>(rgb.constScanLine(y)), rgb.width());
  }
  // Only after the last row, as the entries are chosen from the counts of the whole picture.
  palette.Build();
  return palette;
}

// Everything before the compressed data: 13 bytes of signature and screen, 768 of colours, 8 more
// when transparent, 10 of image descriptor and 1 for the code size, so 792 or 800 bytes.
std::vector<uint8_t> Header(const QImage& image, const ColourTable& table, bool transparent) {
  LittleEndianBytes bytes;
  bytes.Raw("GIF89a", 6);
  // The sides have 16 bits in the file; WriteGif checks them against its limit beforehand.
  bytes.U16(image.width());
  bytes.U16(image.height());
  bytes.U8(kScreenPacked);
  bytes.U8(table.background);
  bytes.U8(0);
  for (uint8_t b : table.rgb) bytes.U8(b);
  if (transparent) {
    // A graphic control extension of 4 data bytes, whose flag 1 says that the index written below
    // is transparent.
    bytes.Raw("\x21\xF9\x04\x01", 4);
    bytes.U16(0);
    bytes.U8(table.background);
    bytes.U8(0);
  }
  // The image descriptor: one picture at 0, 0 covering the whole screen, with no colour table of
  // its own and rows in plain order.
  bytes.U8(0x2C);
  bytes.U16(0);
  bytes.U16(0);
  bytes.U16(image.width());
  bytes.U16(image.height());
  bytes.U8(0);
  // The pixel size in bits, which must match GifLzwEncoder: 8 puts the clear code at 256 and the
  // first width at 9.
  bytes.U8(8);
  return bytes.data;
}

bool WriteHeader(const QImage& image, const ColourTable& table, bool transparent, GifOutput& output) {
  const std::vector<uint8_t> header = Header(image, table, transparent);
  return output.Write(header.data(), header.size());
}

// `indexesOf` fills a row of colour indexes for row y.
template <typename IndexesOf>
bool CompressRows(const QImage& image, GifOutput& output, IndexesOf indexesOf) {
  // Construction already queues a code, so the header has to be written before this point.
  GifLzwEncoder encoder(output);
  std::vector<uint8_t> row(size_t(image.width()));
  bool ok = true;
  for (int32_t y = 0; y < image.height() && ok; ++y) {
    indexesOf(y, row.data());
    for (size_t x = 0; x < row.size() && ok; ++x) ok = encoder.Add(row[x]);
  }
  // Finish also reports failures in the last block, which no Add could have seen.
  if (!encoder.Finish() || !ok) return false;
  // An empty block ends the pixel data, and 0x3B ends the file.
  const uint8_t terminatorAndTrailer[] = {0, 0x3B};
  return output.Write(terminatorAndTrailer, sizeof terminatorAndTrailer);
}

// Borrows the file: WriteGif opens and closes it.
class FileOutput final : public GifOutput {
 public:
  explicit FileOutput(std::FILE* file) : file_(file) {}
  // A short write counts as a failure.
  bool Write(const uint8_t* data, size_t size) override { return std::fwrite(data, 1, size, file_) == size; }

 private:
  std::FILE* file_;
};

}  // namespace

// An indexed image keeps its own colours and indexes unchanged. Any other format is reduced to a
// palette in two passes over the pixels, one to count the colours and one to look them up. The
// result tells a failed header from failed pixel data.
GifResult EncodeGif(const QImage& image, bool transparent, GifOutput& output) {
  const bool indexed = image.format() == QImage::Format_Indexed8;
  if (indexed) {
    const ColourTable table = IndexedTable(image);
    if (!WriteHeader(image, table, transparent, output)) return GifResult::HeaderFailed;
    const bool ok = CompressRows(image, output, [&](int32_t y, uint8_t* indexes) {
      // Copies the width only, since a scan line may be padded beyond it.
      std::copy_n(image.constScanLine(y), image.width(), indexes);
    });
    return ok ? GifResult::Written : GifResult::DataFailed;
  }
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Not const, because each lookup may store its answer in the cache.
  TGIFPalette palette = BuildPalette(rgb);
  ColourTable table;
  table.rgb = palette.Table();
  if (!WriteHeader(image, table, transparent, output)) return GifResult::HeaderFailed;
  const bool ok = CompressRows(rgb, output, [&](int32_t y, uint8_t* indexes) {
    const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int32_t x = 0; x < rgb.width(); ++x) {
      indexes[x] = palette.IndexOf(uint8_t(qRed(pixels[x])), uint8_t(qGreen(pixels[x])), uint8_t(qBlue(pixels[x])));
    }
  });
  return ok ? GifResult::Written : GifResult::DataFailed;
}

bool WriteGif(const QImage& image, const std::string& fileName, const WideString& caption, bool transparent) {
  // Checked before the file is opened, so a picture that is too large leaves an existing file of
  // that name untouched.
  if (image.width() > kMaxGifSide || image.height() > kMaxGifSide) {
    ShowPictureError(caption, PictureTooLargeText(u"a GIF file", image.width(), image.height(), kMaxGifSide));
    return false;
  }
  std::FILE* file = std::fopen(fileName.c_str(), "wb");
  if (!file) {
    ShowPictureError(caption, FileOpenErrorText(fileName, errno));
    return false;
  }
  FileOutput output(file);
  GifResult result = EncodeGif(image, transparent, output);
  // Closing flushes what is still buffered, so a full disk may show up only here. A failure found
  // earlier keeps its own result.
  if (std::fclose(file) != 0 && result == GifResult::Written) result = GifResult::DataFailed;
  if (result == GifResult::Written) return true;
  // Comes after the close, and before the message, so the incomplete file does not wait on the
  // user.
  RemovePartialFile(fileName);
  ShowPictureError(caption, u"File write error");
  return false;
}
