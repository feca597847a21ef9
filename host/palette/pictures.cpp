/*
 * Finds a picture by name, loads it and turns it into a masked pixmap that the image list hands
 * out by index. A failure travels as an empty optional up to addPicture, which turns it into -1,
 * and at answers that index with an empty pixmap. Callers can therefore pass the index on
 * unchecked.
 */
#include "palette/pictures.h"

#include <QBitmap>
#include <QImage>
#include <algorithm>
#include <filesystem>

#include "head/window_access.h"
#include "platform/wide_string.h"

namespace host {
namespace {

std::optional<QImage> readBitmap(const std::optional<std::string>& file) {
  if (!file) return std::nullopt;
  QImage image;
  if (!image.load(QString::fromStdString(*file)) || image.isNull()) return std::nullopt;
  return image;
}

std::optional<QImage> findPicture(const WideString& name) {
  if (auto image = readBitmap(pictureFileIn(VL_Mavo_GetRuntimePath() + "/Images", name))) return image;
  return readBitmap(pictureFileIn(VL_Mavo_GetRepositoryPath() + "/Pictures", name));
}

}  // namespace

// The name "a\b.bmp" becomes folder/a/b.bmp. The separators are replaced first, so that the checks
// below see each folder as a part of its own.
std::optional<std::string> pictureFileIn(const std::string& folder, const WideString& name) {
  std::string relative = platform::toUtf8(name);
  std::replace(relative.begin(), relative.end(), '\\', '/');
  const std::filesystem::path path(relative);
  if (relative.empty() || path.is_absolute() || relative.front() == '/') return std::nullopt;
  for (const auto& part : path) {
    if (part == "..") return std::nullopt;
  }
  return folder + "/" + relative;
}

QPixmap maskedPicture(const QImage& bitmap, QSize size) {
  // The colour is taken from the unscaled bitmap. Scaling in Qt's default fast mode picks pixels
  // without blending them, so the exact match of the mask still finds that colour.
  const QColor transparent = bitmap.pixelColor(0, bitmap.height() - 1);
  QPixmap picture = QPixmap::fromImage(bitmap.scaled(size));
  picture.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
  return picture;
}

int32_t ImageList::addPicture(const WideString& name) {
  const std::optional<QImage> bitmap = findPicture(name);
  return bitmap ? add(maskedPicture(*bitmap, size_)) : -1;
}

int32_t ImageList::add(const QPixmap& picture) {
  pictures_.push_back(picture);
  return static_cast<int32_t>(pictures_.size()) - 1;
}

QPixmap ImageList::at(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(pictures_.size()) ? pictures_[static_cast<size_t>(index)]
                                                                        : QPixmap();
}

std::optional<QImage> loadDeselectBitmap() {
  return readBitmap(VL_Mavo_GetRuntimePath() + "/Images/deselect.bmp");
}

}  // namespace host
