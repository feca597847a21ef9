/*
 * Checks GIF output at three levels: whole files read back as bytes or through Qt's decoder, the
 * encoder alone writing into memory up to a byte limit, and the palette that brings deep colours
 * down to 256 entries. Palette tests keep to one order: AddPixels counts colours, Build gives out
 * entries, and IndexOf and Table are asked after that. Where a message box is expected, its answer
 * is queued before the call that shows it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/testing/recording_ui.h"
#include "plano/gif_writer.h"
#include "tests/file_bytes.h"

namespace {

using platform::ButtonOk;
using platform::testing::testUi;

using plano_test::ReadFile;

// Fills with index 1 and keeps black at index 0, so a test can set single pixels to an index that
// differs from the rest.
QImage OneColour(int32_t w, int32_t h, QRgb colour) {
  QImage image(w, h, QImage::Format_Indexed8);
  image.setColorTable({qRgb(0, 0, 0), colour});
  image.fill(1);
  return image;
}

class MemoryOutput final : public GifOutput {
 public:
  explicit MemoryOutput(size_t failAfter = SIZE_MAX) : failAfter_(failAfter) {}
  bool Write(const uint8_t* data, size_t size) override {
    // A write that would pass the limit is refused whole, so bytes holds complete writes only; one
    // that ends exactly at the limit still succeeds.
    if (bytes.size() + size > failAfter_) return false;
    bytes.insert(bytes.end(), data, data + size);
    return true;
  }
  std::vector<uint8_t> bytes;

 private:
  size_t failAfter_;
};

TEST(GifWriterTest, OnePixelFileHasTheFixedLayout) {
  QImage image(1, 1, QImage::Format_Indexed8);
  image.setColorTable({qRgb(10, 20, 30)});
  image.fill(0);
  ASSERT_TRUE(WriteGif(image, "one.gif", u"Diagram Editor", false));
  const std::vector<uint8_t> bytes = ReadFile("one.gif");
  // 13 bytes of header and screen descriptor, 768 of colour table, 10 of image descriptor, 1 for
  // the code size and 7 for the data and the trailer make 799.
  ASSERT_EQ(bytes.size(), 799u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
  // 247 is 0xF7: the top bit announces a global colour table, and the low three bits, 7, give it
  // 2^(7+1) = 256 entries.
  EXPECT_EQ(bytes[10], 247);
  EXPECT_EQ(bytes[13], 10);  // the first colour's red
  EXPECT_EQ(bytes[781], 0x2C);
  EXPECT_EQ(bytes[791], 8);
  // A data block of 4 bytes, read from the low bit up in 9-bit codes: 256 clears the table, 0 is
  // the pixel and 257 ends the data. An empty block and the trailer 0x3B follow.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 792, bytes.end()), (std::vector<uint8_t>{4, 0, 1, 4, 4, 0, 0x3B}));
}

TEST(GifWriterTest, TransparencyAddsTheControlExtensionWithTheBottomLeftIndex) {
  QImage image = OneColour(3, 2, qRgb(255, 255, 255));
  // The picture is 2 high, so y = 1 is the bottom row. This makes the bottom-left pixel differ
  // from all the others, which have index 1.
  image.setPixel(0, 1, 0);
  ASSERT_TRUE(WriteGif(image, "clear.gif", u"Diagram Editor", true));
  const std::vector<uint8_t> bytes = ReadFile("clear.gif");
  EXPECT_EQ(bytes[11], 0);  // background index: the bottom-left pixel's
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 781, bytes.begin() + 789),
            (std::vector<uint8_t>{0x21, 0xF9, 4, 1, 0, 0, 0, 0}));
  EXPECT_EQ(bytes[789], 0x2C);

  ASSERT_TRUE(WriteGif(OneColour(1, 1, qRgb(1, 2, 3)), "one.gif", u"Diagram Editor", true));
  // The 799 bytes of the same picture without transparency, plus 8 for the control extension.
  EXPECT_EQ(ReadFile("one.gif").size(), 807u);
}

// Noise forces the table past its last code, so a clear code falls in the middle of the data.
TEST(GifWriterTest, NoiseDecodesToTheSamePixels) {
  for (const bool indexed : {true, false}) {
    std::mt19937 random(7);
    QImage image(300, 200, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (indexed) {
      QList<QRgb> table;
      for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, 255 - i, i / 2));
      image.setColorTable(table);
    }
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const int v = int(random() % 256);
        // Deep pictures use colours that the palette keeps exactly: one per 15-bit cell centre.
        if (indexed) image.setPixel(x, y, uint(v));
        else image.setPixel(x, y, v % 2 ? qRgb(4, 4, 4 + 8 * (v % 16)) : qRgb(252, 252, 252));
      }
    }
    ASSERT_TRUE(WriteGif(image, "noise.gif", u"Diagram Editor", false));
    QImageReader reader("noise.gif", "gif");
    const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
    const QImage expected = image.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(read, expected) << (indexed ? "indexed" : "deep");
  }
}

TEST(GifWriterTest, FailuresShowAMessageAndLeaveNoFile) {
  ASSERT_TRUE(std::ofstream("plain.txt").good());
  // The path runs through plain.txt, which is a regular file, so the system refuses to create
  // anything below it.
  testUi().answerMessage(ButtonOk, u"Cannot create the file \"plain.txt/a.gif\": Not a directory.");
  EXPECT_FALSE(WriteGif(OneColour(2, 2, 0), "plain.txt/a.gif", u"My Editor", false));
  EXPECT_EQ(testUi().messages().back().caption, u"My Editor");
  EXPECT_EQ(testUi().messages().back().icon, platform::MessageIcon::Error);

  testUi().answerMessage(ButtonOk, u"65536 x 1 pixels is too large for a GIF file: at most 65535");
  // A GIF stores width and height in 16 bits each, so 65536 is the first width that does not fit.
  EXPECT_FALSE(WriteGif(QImage(65536, 1, QImage::Format_Indexed8), "wide.gif", u"My Editor", false));
  EXPECT_FALSE(std::filesystem::exists("wide.gif"));

  testUi().answerMessage(ButtonOk, u"File write error");
  // On Linux this device can be opened, but each write to it fails for lack of space. It must
  // still be there after the failure.
  EXPECT_FALSE(WriteGif(OneColour(2, 2, 0), "/dev/full", u"My Editor", false));
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST(GifWriterTest, AFailureInTheImageDataIsReported) {
  QImage image(200, 200, QImage::Format_RGB32);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) image.setPixel(x, y, qRgb(x, y, x ^ y));
  // The 791 bytes before the image data fit into 900, so the refusal comes in the data. A limit of
  // 100 cannot even hold the colour table, which gives the header's failure below.
  MemoryOutput header(900);
  EXPECT_EQ(EncodeGif(image, false, header), GifResult::DataFailed);
  MemoryOutput none(100);
  EXPECT_EQ(EncodeGif(image, false, none), GifResult::HeaderFailed);
  MemoryOutput all;
  EXPECT_EQ(EncodeGif(image, false, all), GifResult::Written);
  EXPECT_EQ(all.bytes.back(), 0x3B);
}

TEST(GifPaletteTest, BackgroundIsZeroAndBlackIsOne) {
  TGIFPalette palette(qRgb(200, 100, 50));
  const QRgb row[] = {qRgb(200, 100, 50), qRgb(0, 0, 0)};
  for (int i = 0; i < 300; ++i) palette.AddPixels(row, 2);
  palette.Build();
  EXPECT_EQ(palette.EntriesInUse(), 2);
  // Both colours occur 300 times, yet no saturated cell is expected: background and black have
  // fixed entries and do not compete for one.
  EXPECT_EQ(palette.SaturatedCells(), 0);
  EXPECT_EQ(palette.IndexOf(200, 100, 50), 0);
  EXPECT_EQ(palette.IndexOf(0, 0, 0), 1);
  EXPECT_EQ(palette.Table()[0], 200);
  EXPECT_EQ(palette.Table()[3], 0);
}

struct CellCase {
  int count;
  bool getsEntry;
};

// Cells counted 255 times come first, then above 64, then above 16; 16 or fewer get none.
TEST(GifPaletteTest, CellsTakeEntriesByTheirCounts) {
  const CellCase cases[] = {{300, true}, {65, true}, {17, true}, {16, false}, {1, false}};
  TGIFPalette palette(qRgb(255, 255, 255));
  for (int i = 0; i < 5; ++i) {
    const QRgb colour = qRgb(8 * (i + 1) + 4, 0, 0);
    for (int n = 0; n < cases[i].count; ++n) palette.AddPixels(&colour, 1);
  }
  palette.Build();
  // Background, black and the three cells counted more than 16 times.
  EXPECT_EQ(palette.EntriesInUse(), 5);
  EXPECT_EQ(palette.SaturatedCells(), 1);
  // The saturated cell (red 8..15) first at its centre 12, then the others in cell order.
  EXPECT_EQ(palette.Table()[6], 12);
  EXPECT_EQ(palette.Table()[9], 20);
  EXPECT_EQ(palette.Table()[12], 28);
  for (int i = 0; i < 5; ++i) {
    const int index = palette.IndexOf(uint8_t(8 * (i + 1) + 4), 0, 0);
    // Reds 12, 20 and 28 get entries 2, 3 and 4. Reds 36 and 44 have none and must fall to entry
    // 4, whose red 28 is the closest.
    EXPECT_EQ(index, cases[i].getsEntry ? i + 2 : 4) << i;
  }
}

TEST(GifPaletteTest, ManyColoursStopAt256EntriesAndTheCacheAnswersAgain) {
  TGIFPalette palette(qRgb(255, 255, 255));
  std::vector<QRgb> row;
  for (int cell = 0; cell < 400; ++cell) row.push_back(qRgb(8 * (cell / 32) + 4, 8 * (cell % 32) + 4, 12));
  // 70 rounds put all 400 cells in the same class, above 64, so cell order alone decides which of
  // them get the 254 entries left after background and black.
  for (int n = 0; n < 70; ++n) palette.AddPixels(row.data(), int32_t(row.size()));
  palette.Build();
  EXPECT_EQ(palette.EntriesInUse(), 256);
  // The second pass asks for the same colours again and must get the same indices as the first.
  for (int pass = 0; pass < 2; ++pass) {
    for (int cell = 0; cell < 400; ++cell) {
      const QRgb c = row[size_t(cell)];
      const int index = palette.IndexOf(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
      EXPECT_LT(index, 256);
      if (cell < 254) {
        EXPECT_EQ(index, cell + 2) << cell;
      }
    }
  }
}

}  // namespace
