/*
 * Loads a picture file, scales the picture to the button's limits and sizes the button around it.
 * The size calculations are separate functions without side effects; loadPictureIntoButton chains
 * them and records the file in the window.
 */
#include "forms/picture_button.h"

#include <QAbstractButton>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "forms/dialog_form.h"
#include "platform/qt_ui.h"

namespace formara {
namespace {

// Both sides together, 3 pixels each.
constexpr int kBorder = 6;
// Pictures of a dialog are icons and photos, never posters: larger ones are not decoded.
constexpr int kLargestSide = 8192;

// Rounds halves up for the lengths used here: 10 at scale 0.25 is 2.5 and gives 3.
int scaled(int length, double scale) { return static_cast<int>(std::trunc(length * scale + 0.5)); }

}  // namespace

QImage readPicture(const WideString& file) {
  QImageReader reader(platform::toQString(file));
  // The size is asked for before decoding, so an oversized picture costs no pixel memory. A format
  // that cannot tell its size is refused too.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kLargestSide || size.height() > kLargestSide) return {};
  return reader.read();
}

QSize fittedPictureSize(QSize picture, const PictureLimits& limits) {
  if (picture.width() <= limits.maximumWidth && picture.height() <= limits.maximumHeight) return picture;
  // The smaller ratio keeps the proportions: 400x200 with maxima of 106x106 gives min(0.25, 0.5),
  // so it is shown at 100x50 and the button becomes 106x56.
  const double scale = std::min(static_cast<double>(limits.maximumWidth - kBorder) / picture.width(),
                                static_cast<double>(limits.maximumHeight - kBorder) / picture.height());
  return {scaled(picture.width(), scale), scaled(picture.height(), scale)};
}

QSize pictureButtonSize(QSize shown, const PictureLimits& limits) {
  return {std::max(shown.width() + kBorder, limits.minimumWidth), std::max(shown.height() + kBorder, limits.minimumHeight)};
}

bool loadPictureIntoButton(DialogForm& window, QAbstractButton& button, const WideString& file,
                           const PictureLimits& limits) {
  button.setIcon(QIcon());
  const QImage picture = readPicture(file);
  if (picture.isNull()) {
    button.resize(limits.minimumWidth, limits.minimumHeight);
    return false;
  }
  const QSize shown = fittedPictureSize(picture.size(), limits);
  button.setIcon(QPixmap::fromImage(picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  button.setIconSize(shown);
  button.resize(pictureButtonSize(shown, limits));
  window.imageFileOfButton[&button] = file;
  return true;
}

}  // namespace formara
