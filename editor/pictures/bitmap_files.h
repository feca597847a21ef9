#pragma once
// Bitmap files from painted pixels.
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A 24-bit bitmap file: 14-byte file header, 40-byte header, rows bottom-up.
std::vector<uint8_t> EncodeBmp(const QImage& image);

// A colour JPEG by libjpeg at the quality into an open file; on failure answers false with
// the library's reason in `error`.
bool WriteJpeg(const QImage& image, std::FILE* file, int32_t quality, std::string& error);
