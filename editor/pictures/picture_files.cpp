// Saving a diagram as a picture file chosen by the file's extension.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "pictures/bitmap_files.h"
#include "pictures/picture_drawing.h"
#include "pictures/picture_messages.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/gif_writer.h"
#include "plano/pictures.h"
#include "platform/vcl.h"

namespace {

constexpr int32_t kJpegQuality = 80;
constexpr int64_t kMaxJpegSide = 65500;

enum class PictureKind { Unknown, Wmf, Emf, Bmp, Jpeg, Gif };

// The extension after the name's last point, in lower case.
std::u16string ExtensionOf(const WideString& fileName) {
  // Searching for the slash too keeps a point in a folder name from counting: "a.b/pic" stops at
  // the slash and has no extension, while "a.b/pic.BMP" gives "bmp".
  const size_t dot = fileName.find_last_of(u"./");
  if (dot == WideString::npos || fileName[dot] != u'.') return {};
  return platform::LowerCase(fileName.substr(dot + 1));
}

PictureKind KindOf(const WideString& fileName) {
  const std::u16string extension = ExtensionOf(fileName);
  if (extension == u"wmf") return PictureKind::Wmf;
  if (extension == u"emf") return PictureKind::Emf;
  if (extension == u"bmp") return PictureKind::Bmp;
  if (extension == u"jpg") return PictureKind::Jpeg;
  if (extension == u"gif") return PictureKind::Gif;
  return PictureKind::Unknown;
}

// Opens the file, lets `write` fill it and closes it; a file not written whole is removed.
bool WritePictureFile(const std::string& name, const WideString& caption,
                      const std::function<bool(std::FILE*, std::string&)>& write) {
  // Opening with "wb" empties an existing file at once, so whatever can be refused beforehand is
  // checked by the callers first.
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (!file) {
    ShowPictureError(caption, FileOpenErrorText(name, errno));
    return false;
  }
  std::string reason;
  bool written = write(file, reason);
  // Closing writes out what is still buffered, so a full disk may show only here. The close comes
  // first in the condition so that it also happens after a failed write, whose own reason is then
  // kept.
  if (std::fclose(file) != 0 && written) {
    written = false;
    reason = std::strerror(errno);
  }
  if (written) return true;
  // Removed only once closed, and before the message, so no partial file is left while the user
  // reads it.
  RemovePartialFile(name);
  ShowPictureError(caption, FileWriteErrorText(name, reason));
  return false;
}

bool WriteBytes(const std::string& name, const WideString& caption, const std::vector<uint8_t>& bytes) {
  return WritePictureFile(name, caption, [&](std::FILE* file, std::string& reason) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return true;
    reason = std::strerror(errno);
    return false;
  });
}

// The largest side a format holds, none for 0.
int64_t SideLimitOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::Wmf: return kMaxWmfSide;
    case PictureKind::Jpeg: return kMaxJpegSide;
    case PictureKind::Gif: return kMaxGifSide;
    default: return 0;
  }
}

// Asked only for kinds with a side limit, so the default stands for GIF alone.
std::u16string_view FormatName(PictureKind kind) {
  switch (kind) {
    case PictureKind::Wmf: return u"a Windows metafile";
    case PictureKind::Jpeg: return u"a JPEG file";
    default: return u"a GIF file";
  }
}

// With a limit of 0 the size passes unchecked: a picture 40000 pixels wide is refused as WMF
// (32767) but goes on as EMF.
bool FitsFormat(PictureKind kind, const PictureFrame& frame, const WideString& caption) {
  const int64_t limit = SideLimitOf(kind);
  if (limit > 0 && (frame.width > limit || frame.height > limit)) {
    ShowPictureError(caption, PictureTooLargeText(FormatName(kind), frame.width, frame.height, limit));
    return false;
  }
  return true;
}

bool SaveBitmapKind(GEDiagram& diagram, PictureKind kind, const PictureFrame& frame, const std::string& name,
                    const WideString& caption) {
  const QImage image = DrawDiagramToBitmap(diagram, frame);
  // A null image means either more pixels than can be drawn or no memory for them; both get the
  // same message.
  if (image.isNull()) {
    ShowPictureError(caption, PictureNotDrawableText(frame.width, frame.height));
    return false;
  }
  // The same option decides whether a metafile's background is filled: 0 leaves it unfilled there
  // and asks for transparency in a GIF.
  const bool transparent = diagram.Owner().Settings().Option(16) == 0;
  switch (kind) {
    case PictureKind::Bmp:
      return WritePictureFile(name, caption, [&](std::FILE* file, std::string& reason) {
        return WriteBmp(image, file, reason);
      });
    // WriteGif takes the name and caption itself instead of going through WritePictureFile.
    // ToEightBit may hand the image back unconverted, when it has over 256 colours for example.
    case PictureKind::Gif: return WriteGif(ToEightBit(image), name, caption, transparent);
    default:
      return WritePictureFile(name, caption, [&](std::FILE* file, std::string& reason) {
        return WriteJpeg(image, file, kJpegQuality, reason);
      });
  }
}

}  // namespace

// Returns true only when the file was written. The extension and the size are checked before
// anything is drawn, and the picture is drawn before its file is opened, so a save refused by
// these checks leaves an existing file of that name untouched.
bool SaveDiagramPicture(GEDiagram& diagram, const WideString& fileName) {
  const WideString& caption = diagram.Owner().GetCaptionText();
  const PictureKind kind = KindOf(fileName);
  if (kind == PictureKind::Unknown) {
    ShowPictureError(caption, UnknownExtensionText(fileName));
    return false;
  }
  const PictureFrame frame = PictureFrameOf(diagram);
  if (!FitsFormat(kind, frame, caption)) return false;
  const std::string name = platform::toUtf8(fileName);
  if (kind == PictureKind::Wmf || kind == PictureKind::Emf) {
    const auto metafile = DrawDiagramToMetafile(diagram, frame);
    // The whole metafile is encoded in memory first; WriteBytes then writes it in one call.
    return WriteBytes(name, caption, kind == PictureKind::Wmf ? EncodeWmf(*metafile) : EncodeEmf(*metafile));
  }
  return SaveBitmapKind(diagram, kind, frame, name, caption);
}
