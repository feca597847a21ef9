#pragma once
// Reading the picture files that symbols and compartments name. The layout asks for a picture's
// size and the painter for its pixels again and again, so a file that could not be read is not
// read again until it changes, and a picture larger than a diagram picture sensibly is (a
// declared canvas of millions of pixels, which the reader would allocate and clear) is given up
// on before its pixels are decoded, like a damaged file.
#include <QImage>
#include <QSize>
#include <optional>

#include "platform/wide_string.h"

// The most memory a picture's pixels may take: eight million pixels, room for a 4K picture or a
// photograph a diagram might show scaled down.
inline constexpr int kLargestPictureMegabytes = 32;

// The picture's size as the file declares it (its pixels decoded only when it declares none);
// none when the file cannot be read, holds an empty picture or one too large.
std::optional<QSize> ReadPictureSize(const WideString& file);
// The picture's pixels; a null image when the file cannot be read or the picture is too large.
QImage ReadPicture(const WideString& file);
