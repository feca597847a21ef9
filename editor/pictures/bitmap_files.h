#pragma once
// Bitmap files from painted pixels.
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <string>

// A 24-bit bitmap file (14-byte file header, 40-byte header, rows bottom-up) into an open
// file; on failure answers false with the system's reason in `error`.
bool WriteBmp(const QImage& image, std::FILE* file, std::string& error);

// A colour JPEG by libjpeg at the quality into an open file; on failure answers false with
// the library's reason in `error`.
bool WriteJpeg(const QImage& image, std::FILE* file, int32_t quality, std::string& error);
