#pragma once
// Button pictures: bitmaps of the runtime folder's Images, else of the project's Pictures,
// made transparent where they have the colour of their bottom-left pixel.
#include <QPixmap>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

#include "platform/wide_string.h"

namespace host {

// The file of a picture name under the folder, or none when the name could leave it: a
// backslash separates folders, and absolute names and ".." parts are refused.
std::optional<std::string> pictureFileIn(const std::string& folder, const WideString& name);

// The bitmap as a button shows it: sized to the button, its transparent colour masked out.
QPixmap maskedPicture(const QImage& bitmap, QSize size);

// The pictures of one window's palette and user tool bar, by index.
class ImageList {
 public:
  explicit ImageList(QSize size) : size_(size) {}
  QSize size() const { return size_; }
  // Loads the named picture from the two folders; its index, or -1 when it cannot be read.
  int32_t addPicture(const WideString& name);
  int32_t add(const QPixmap& picture);
  QPixmap at(int32_t index) const;

 private:
  QSize size_;
  std::vector<QPixmap> pictures_;
};

// The runtime folder's deselect bitmap, which sets the size of every button.
std::optional<QImage> loadDeselectBitmap();

}  // namespace host
