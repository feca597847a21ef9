#pragma once
// Pictures in picture buttons: a picture larger than the button may be is scaled down to fit
// with a 3-pixel border, and the button takes the picture's size plus that border.
#include <QImage>
#include <QSize>

#include "platform/wide_string.h"

class QAbstractButton;

namespace formara {

class DialogForm;

struct PictureLimits {
  int minimumWidth = 0, minimumHeight = 0;
  int maximumWidth = 0, maximumHeight = 0;
};

// The file's picture; a null image when the file gives none or is too large to decode safely.
QImage readPicture(const WideString& file);
// The size the picture is shown at.
QSize fittedPictureSize(QSize picture, const PictureLimits& limits);
// The button's size around a shown picture.
QSize pictureButtonSize(QSize shown, const PictureLimits& limits);

// Shows the file's picture on the button and remembers the file for it. A file that gives no
// picture (unreadable, not an image, or too large to decode safely) leaves the button empty at
// its minimum size; answers whether a picture is shown.
bool loadPictureIntoButton(DialogForm& window, QAbstractButton& button, const WideString& file,
                           const PictureLimits& limits);

}  // namespace formara
