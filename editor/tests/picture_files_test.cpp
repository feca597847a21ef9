/*
 * Saves a small diagram as a picture in each supported format and reads the result back with
 * something other than the code that wrote it: QImage, a metafile reader, libjpeg, an external
 * converter or the raw bytes. The fixture supplies a session and a diagram with one box, whose
 * contents rectangle sets the expected sizes. Session options decide on frame and background, and
 * the extension of the name picks the format. Further tests cover the clipboard, refused names and
 * sizes, and the save dialog.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

#include "platform/testing/recording_ui.h"
#include "plano/boxes.h"
#include "plano/pictures.h"
#include "tests/emf_reader.h"
#include "tests/file_bytes.h"
#include "tests/scripted_host.h"

namespace {

using platform::ButtonOk;
using platform::testing::testUi;

// Blue is in the high byte and red in the low one, so this is red 0x40, green 0x80, blue 0xFF.
constexpr int32_t kBackground = 0x00FF8040;

using plano_test::ReadFile;

// Reads a little-endian number. The bytes are widened before the shift, so a high top byte cannot
// overflow a signed int. The caller must make sure that four bytes follow.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// A box whose contents rectangle (the box grown by 10) is 333 by 100 units.
struct PictureTest : plano_test::HostedDiagramFixture, ::testing::Test {
  PictureTest() {
    // Grown by 10 on all sides this covers 0, 0 to 333, 100.
    near = PlacedBox(10, 10, 313, 80);
    diagram.SetBkgColor(kBackground);
  }
  void Options(int32_t frame, int32_t background) {
    session.SetOption(15, frame);
    session.SetOption(16, background);
  }
  bool Save(const std::string& name) { return SaveDiagramPicture(diagram, platform::fromUtf8(name)); }
  GEBox* near = nullptr;
};

TEST_F(PictureTest, BitmapsAndMetafilesTakeTheZoomedContentsRectangle) {
  diagram.SetScreenZoom(1500);
  ASSERT_TRUE(Save("wide.bmp"));
  const QImage bmp("wide.bmp", "bmp");
  // 333 * 1.5 = 499.5 rounds up to 500. The metafile states its bounds with the last pixel
  // included, hence 499 and 149 below.
  EXPECT_EQ(bmp.size(), QSize(500, 150));
  ASSERT_TRUE(Save("wide.emf"));
  const EmfFile emf = ReadEmf(ReadFile("wide.emf"));
  ASSERT_TRUE(emf.valid) << emf.error;
  EXPECT_EQ(emf.bounds, (GERect{0, 0, 499, 149}));
  // A stored zoom of 0 draws at 100 %.
  diagram.SetScreenZoom(0);
  ASSERT_TRUE(Save("plain.bmp"));
  EXPECT_EQ(QImage("plain.bmp", "bmp").size(), QSize(333, 100));
}

TEST_F(PictureTest, ASelectionIsGrownByTenAndNoSelectionTakesEverything) {
  GEBox* far = PlacedBox(1000, 1000, 50, 30);
  ASSERT_TRUE(Save("all.bmp"));
  // Both boxes together span 10, 10 to 1050, 1030; grown by 10 that is 1060 x 1040. The selected
  // box alone gives 50 + 20 by 30 + 20.
  EXPECT_EQ(QImage("all.bmp", "bmp").size(), QSize(1060, 1040));
  diagram.Select(far);
  ASSERT_TRUE(Save("selected.bmp"));
  EXPECT_EQ(QImage("selected.bmp", "bmp").size(), QSize(70, 50));
}

TEST_F(PictureTest, BitmapFileHeaderAndBottomLeftPixel) {
  Options(1, 0);
  ASSERT_TRUE(Save("frame.bmp"));
  const std::vector<uint8_t> bytes = ReadFile("frame.bmp");
  // Rows are padded to a multiple of 4 bytes: 333 * 3 = 999 becomes 1000.
  const size_t row = (333 * 3 + 3) / 4 * 4;
  // The pixels follow 54 bytes of headers, 14 for the file and 40 for the bitmap. This size check
  // also covers the fixed offsets read next.
  ASSERT_EQ(bytes.size(), 54 + row * 100);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(U32(bytes, 2), bytes.size());
  EXPECT_EQ(U32(bytes, 10), 54u);
  EXPECT_EQ(U32(bytes, 14), 40u);
  EXPECT_EQ(bytes[28], 24);
  // Rows run bottom-up: the first pixel is the bottom-left one, in blue, green, red order.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.begin() + 57), (std::vector<uint8_t>{0xFF, 0x80, 0x40}));
  const QImage image("frame.bmp", "bmp");
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)) << "the frame";
  // The frame does not reach this corner, so the first pixel stored in the file has the background
  // colour.
  EXPECT_EQ(image.pixel(0, 99), qRgb(0x40, 0x80, 0xFF));
  EXPECT_EQ(image.pixel(3, 3), qRgb(0x40, 0x80, 0xFF)) << "the background";
}

// At a high zoom a picture takes megabytes: its rows are written one at a time, and the GIF
// shows the same pixels as the bitmap.
TEST_F(PictureTest, LargePicturesAsBitmapAndGif) {
  diagram.SetScreenZoom(8000);
  ASSERT_TRUE(Save("large.bmp"));
  const std::vector<uint8_t> bytes = ReadFile("large.bmp");
  // 2664 * 3 = 7992 is already a multiple of 4, so these rows have no padding, unlike those of the
  // small bitmap.
  const size_t row = (2664 * 3 + 3) / 4 * 4;
  ASSERT_EQ(bytes.size(), 54 + row * 800);
  EXPECT_EQ(U32(bytes, 2), bytes.size());
  const QImage bmp("large.bmp", "bmp");
  ASSERT_EQ(bmp.size(), QSize(2664, 800));
  EXPECT_EQ(bmp.pixel(0, 799), qRgb(0x40, 0x80, 0xFF));
  EXPECT_EQ(bmp.pixel(40, 40), qRgb(0x40, 0x80, 0xFF)) << "the background";
  ASSERT_TRUE(Save("large.gif"));
  const QImage gif("large.gif", "gif");
  ASSERT_EQ(gif.size(), bmp.size());
  // Both are brought to one format first, because comparing a palette image with a 24-bit one
  // needs more than equal colours.
  EXPECT_EQ(gif.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
}

struct OptionCase {
  int32_t frame;
  int32_t background;
  int32_t penStyle;
  int32_t brushStyle;
};

// Option 15 gives the frame a black pen, option 16 the metafile a background brush.
TEST_F(PictureTest, FrameAndBackgroundOptionsOfMetafiles) {
  // Pen style 5 and brush style 1 are the Windows null pen and null brush. The rectangle is thus
  // written in all four cases, and the options just change what it is drawn with.
  const OptionCase cases[] = {{0, 0, 5, 1}, {1, 0, 0, 1}, {0, 1, 5, 0}, {1, 1, 0, 0}};
  for (const OptionCase& c : cases) {
    Options(c.frame, c.background);
    ASSERT_TRUE(Save("options.emf"));
    const EmfFile emf = ReadEmf(ReadFile("options.emf"));
    ASSERT_TRUE(emf.valid) << emf.error;
    const EmfDrawing first = emf.FirstOf(43);
    EXPECT_EQ(first.penStyle, c.penStyle) << c.frame << c.background;
    EXPECT_EQ(first.brushStyle, c.brushStyle) << c.frame << c.background;
    if (c.brushStyle == 0) {
      EXPECT_EQ(first.brushColor, uint32_t(kBackground));
    }
    EXPECT_EQ(first.values, (std::vector<int32_t>{0, 0, 333, 100}));
  }
  // A bitmap fills its background whatever the option says.
  Options(0, 0);
  ASSERT_TRUE(Save("options.bmp"));
  EXPECT_EQ(QImage("options.bmp", "bmp").pixel(3, 3), qRgb(0x40, 0x80, 0xFF));
}

TEST_F(PictureTest, WindowsMetafileReadsBackThroughLibwmf) {
  Options(1, 1);
  GECompartment* name = near->CreateCompartment(nullptr);
  name->SetText(u"Orders");
  name->X = 4;
  name->Y = 4;
  name->Width = 100;
  name->Height = 16;
  ASSERT_TRUE(Save("diagram.wmf"));
  const std::vector<uint8_t> bytes = ReadFile("diagram.wmf");
  ASSERT_GT(bytes.size(), 40u);
  EXPECT_EQ(U32(bytes, 0), 0x9AC6CDD7u);
  // Needs the wmf2svg program on the search path; a converter that is missing or fails gives a
  // status other than 0.
  ASSERT_EQ(std::system("wmf2svg -o diagram.svg diagram.wmf"), 0);
  std::ifstream svg("diagram.svg");
  const std::string text{std::istreambuf_iterator<char>(svg), {}};
  EXPECT_NE(text.find("<svg width=\"333\" height=\"100\""), std::string::npos) << text;
  EXPECT_NE(text.find("<rect"), std::string::npos) << text;
  // The compartment's characters, each placed on its own.
  std::string characters;
  for (size_t at = text.find("</text>"); at != std::string::npos; at = text.find("</text>", at + 1)) {
    // A character stands directly before its closing tag, so collecting them in file order spells
    // the text.
    characters += text[at - 1];
  }
  EXPECT_EQ(characters, "Orders") << text;
}

TEST_F(PictureTest, GifByAnyCaseOfItsExtensionWithTransparency) {
  Options(0, 0);
  ASSERT_TRUE(Save("upper.GIF"));
  const std::vector<uint8_t> bytes = ReadFile("upper.GIF");
  ASSERT_GT(bytes.size(), 800u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
  // The signature takes 6 bytes, the screen descriptor 7 and a table of 256 colours 768, so the
  // first block starts at 781. There 0x21 introduces an extension, which comes before the image
  // itself.
  EXPECT_EQ(bytes[781], 0x21) << "transparency without option 16";
  const QImage image("upper.GIF", "gif");
  EXPECT_EQ(image.size(), QSize(333, 100));
  // The mask drops the alpha byte, since the background may read back as transparent.
  EXPECT_EQ(image.pixel(0, 99) & 0xFFFFFF, qRgb(0x40, 0x80, 0xFF) & 0xFFFFFF);
}

TEST_F(PictureTest, JpegReadsBackWithTheTablesOfQuality80) {
  ASSERT_TRUE(Save("diagram.jpg"));
  std::FILE* file = std::fopen("diagram.jpg", "rb");
  ASSERT_NE(file, nullptr);
  jpeg_decompress_struct in{};
  jpeg_error_mgr errors{};
  in.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&in);
  jpeg_stdio_src(&in, file);
  ASSERT_EQ(jpeg_read_header(&in, TRUE), JPEG_HEADER_OK);
  EXPECT_EQ(in.image_width, 333u);
  EXPECT_EQ(in.image_height, 100u);
  EXPECT_EQ(in.num_components, 3);
  // Nothing is compressed with this object; it serves to let libjpeg compute the tables for
  // quality 80. The colour space must be set before the defaults, which depend on it, and the
  // defaults before the quality.
  jpeg_compress_struct expected{};
  expected.err = jpeg_std_error(&errors);
  jpeg_create_compress(&expected);
  expected.in_color_space = JCS_RGB;
  jpeg_set_defaults(&expected);
  jpeg_set_quality(&expected, 80, TRUE);
  for (int t = 0; t < 2; ++t) {
    ASSERT_NE(in.quant_tbl_ptrs[t], nullptr);
    for (int i = 0; i < DCTSIZE2; ++i) EXPECT_EQ(in.quant_tbl_ptrs[t]->quantval[i], expected.quant_tbl_ptrs[t]->quantval[i]);
  }
  jpeg_destroy_compress(&expected);
  jpeg_destroy_decompress(&in);
  std::fclose(file);
}

// Setting option 61 or 62 acts as a command that copies the active diagram, so a diagram has to be
// made active first. The first puts a bitmap on the clipboard, the second a metafile together with
// a bitmap.
TEST_F(PictureTest, ClipboardCopiesAsBitmapAndAsMetafile) {
  session.SetActiveDiagram(&diagram);
  QClipboard* clipboard = QGuiApplication::clipboard();
  session.SetOption(61, 0);
  EXPECT_EQ(clipboard->image().size(), QSize(333, 100));
  EXPECT_FALSE(clipboard->mimeData()->hasFormat(kEmfMimeType));
  // Otherwise the image of the first copy could pass for that of the second.
  clipboard->clear();
  session.SetOption(62, 0);
  const QByteArray emf = clipboard->mimeData()->data(kEmfMimeType);
  const EmfFile file = ReadEmf(std::vector<uint8_t>(emf.begin(), emf.end()));
  EXPECT_TRUE(file.valid) << file.error;
  EXPECT_EQ(clipboard->image().size(), QSize(333, 100));
  session.SetActiveDiagram(nullptr);
}

struct RefusedCase {
  const char* name;
  const char16_t* text;
};

TEST_F(PictureTest, RefusedPicturesShowAMessageAndLeaveNoFile) {
  // An ordinary file, so that using its name as a folder makes creating the bitmap fail.
  ASSERT_TRUE(std::ofstream("plain.txt").good());
  // The contents become 40020 x 100 units, at double zoom 80040 x 200 pixels, which is beyond the
  // limits of all three formats below.
  near->SetSize(40000, 80);
  diagram.SetScreenZoom(2000);
  const RefusedCase cases[] = {
      {"diagram.png", u"the name must end in .wmf, .emf, .bmp, .jpg or .gif"},
      {"plain.txt/diagram.bmp", u"Cannot create the file \"plain.txt/diagram.bmp\": Not a directory."},
      {"huge.gif", u"80040 x 200 pixels is too large for a GIF file: at most 65535"},
      {"huge.wmf", u"too large for a Windows metafile: at most 32767"},
      {"huge.jpg", u"too large for a JPEG file: at most 65500"},
  };
  for (const RefusedCase& c : cases) {
    testUi().answerMessage(ButtonOk, c.text);
    EXPECT_FALSE(Save(c.name)) << c.name;
    EXPECT_FALSE(std::filesystem::exists(c.name)) << c.name;
    EXPECT_EQ(testUi().messages().back().caption, u"Diagram Editor");
  }
}

TEST_F(PictureTest, WithoutANameTheSaveDialogAsks) {
  // An empty answer stands for a cancelled dialog: saving returns 0.
  testUi().answerSaveFile(std::nullopt);
  EXPECT_EQ(session.SaveAsPicture(&diagram, u""), 0);
  const platform::FileDialogRequest& request = testUi().fileRequests().back();
  EXPECT_EQ(request.caption, u"Save As Picture");
  EXPECT_EQ(request.defaultExtension, u"EMF");
  EXPECT_TRUE(request.filter.starts_with(u"Metafiles (*.wmf)|*.wmf|Enhanced metafiles (*.emf)|*.emf|"));
  // The filter index counts from 1, so 2 is the second entry and agrees with the default
  // extension.
  EXPECT_EQ(request.filterIndex, 2) << "the enhanced metafiles shown first";
  testUi().answerSaveFile(u"chosen.emf");
  EXPECT_EQ(session.SaveAsPicture(&diagram, u""), 1);
  EXPECT_TRUE(std::filesystem::exists("chosen.emf"));
  // No diagram given and none active: nothing happens.
  EXPECT_EQ(session.SaveAsPicture(nullptr, u"none.emf"), 0);
  EXPECT_FALSE(std::filesystem::exists("none.emf"));
}

}  // namespace
