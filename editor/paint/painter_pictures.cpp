// Symbol pictures, read once per file; a file that cannot be read (a metafile, a missing or
// broken file, a picture too large) draws nothing and says nothing.
#include <QImage>
#include <filesystem>
#include <map>

#include "pictures/picture_reading.h"
#include "plano/painter.h"

namespace {

// Added before the transform, so the margin grows and shrinks with the zoom.
constexpr int32_t kPictureMargin = 2;

// The returned reference stays valid as the cache grows, because a map does not move its entries.
// A failed read is not stored, so the next call for that path tries the file again.
const QImage& CachedPicture(const WideString& path) {
  static std::map<WideString, QImage> cache;
  auto found = cache.find(path);
  if (found != cache.end()) return found->second;
  static const QImage none;
  QImage image = ReadPicture(path);
  if (image.isNull()) return none;
  return cache.emplace(path, std::move(image)).first->second;
}

// Only the letters A to Z are lowered, which is enough to match "A.ICO".
bool IsIcon(const WideString& path) {
  const std::filesystem::path p(path);
  WideString ext = p.extension().u16string();
  for (char16_t& c : ext) c = char16_t(c >= u'A' && c <= u'Z' ? c + 32 : c);
  return ext == u".ico";
}

}  // namespace

WideString GEPainter::ResolvePicturePath(const WideString& name) const {
  if (std::filesystem::path(name).is_absolute()) return name;
  // The two strings are joined as they are, so picturePath has to bring its own closing separator.
  return settings_.picturePath + name;
}

void GEPainter::DrawImageInRect(const QImage& image, GERect device) {
  const int32_t w = device.right - device.left;
  const int32_t h = device.bottom - device.top;
  // For a metafile, one matching side is enough to grow the rectangle by one unit on all sides: a
  // 100 by 50 image in (10, 10, 110, 90) is drawn in (9, 9, 111, 91).
  if (mode_ == kPaintMetafile && (image.width() == w || image.height() == h))
    device = {device.left - 1, device.top - 1, device.right + 1, device.bottom + 1};
  else if (mode_ != kPaintMetafile && image.width() == w && image.height() == h)
    device = {device.left, device.top, device.left + image.width(), device.top + image.height()};
  backEnd_.DrawImage(image, device.left, device.top, device.right, device.bottom);
}

void GEPainter::DrawPictureStretched(const WideString& name, int32_t l, int32_t t, int32_t r, int32_t b) {
  if (name.empty()) return;
  const WideString path = ResolvePicturePath(name);
  const QImage& image = CachedPicture(path);
  if (image.isNull()) return;
  // An icon keeps its own size and scales only with the zoom.
  if (IsIcon(path)) {
    r = l + image.width();
    b = t + image.height();
  }
  DrawImageInRect(image, TransformRect({l, t, r, b}));
}

// Codes 1 to 4 go clockwise from the top left corner, and 5 is the centre. The image's pixel size
// is used as a logical size, so the picture scales with the zoom; nothing here shrinks or clips
// one larger than the rectangle.
void GEPainter::DrawPictureAt(const WideString& name, int32_t position, int32_t l, int32_t t, int32_t r,
                              int32_t b) {
  if (name.empty()) return;
  const QImage& image = CachedPicture(ResolvePicturePath(name));
  if (image.isNull()) return;
  const int32_t w = image.width();
  const int32_t h = image.height();
  int32_t x = 0, y = 0;
  switch (position) {
    case 1: x = l + kPictureMargin; y = t + kPictureMargin; break;
    case 2: x = r - kPictureMargin - w; y = t + kPictureMargin; break;
    case 3: x = r - kPictureMargin - w; y = b - kPictureMargin - h; break;
    case 4: x = l + kPictureMargin; y = b - kPictureMargin - h; break;
    // Adding the size before halving keeps the sum positive for usual coordinates, so the result
    // rounds down even for a picture wider than the rectangle: l = 0, r = 10 and w = 31 give 41 /
    // 2 - 31 = -11.
    case 5: x = (l + r + w) / 2 - w; y = (t + b + h) / 2 - h; break;
    default: return;  // no placement is defined for other codes
  }
  DrawImageInRect(image, TransformRect({x, y, x + w, y + h}));
}
