#include "pictures/picture_images.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr size_t kLargePage = size_t(2) << 20;

}  // namespace

QImage NewPictureImage(int32_t width, int32_t height, QImage::Format format) {
  // Rows in whole 32-bit units, as the image lays them out itself.
  const int32_t depth = QImage::toPixelFormat(format).bitsPerPixel();
  const size_t rowBytes = ((size_t(width) * size_t(depth) + 31) >> 5) << 2;
  const size_t bytes = rowBytes * size_t(height);
  if (width <= 0 || height <= 0 || bytes < kLargePage || rowBytes > size_t(INT32_MAX)) {
    return QImage(width, height, format);
  }
  const size_t reserved = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* pixels = std::aligned_alloc(kLargePage, reserved);
  if (pixels == nullptr) return QImage();
  // Only advice: where the system has no large pages the image works as before.
  madvise(pixels, reserved, MADV_HUGEPAGE);
  return QImage(static_cast<uchar*>(pixels), width, height, qsizetype(rowBytes), format, [](void* block) { std::free(block); }, pixels);
}
