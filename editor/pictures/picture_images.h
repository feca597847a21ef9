#pragma once
// The bitmaps pictures are drawn into: hundreds of megabytes at a high zoom.
#include <QImage>
#include <cstdint>

// An image of the size and format, its pixels not yet set; a null image when there is no
// memory for it. Large images are asked to be backed by large pages, so that the system maps
// them with one fault per two megabytes instead of one per four kilobytes.
QImage NewPictureImage(int32_t width, int32_t height, QImage::Format format);
