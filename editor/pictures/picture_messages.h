#pragma once
// The error boxes of pictures and their texts, and the clean-up after a failed write.
#include <cstdint>
#include <string>

#include "platform/wide_string.h"

void ShowPictureError(const WideString& caption, const WideString& text);
// A file not written whole is removed; only a regular file, never what the name may point at.
void RemovePartialFile(const std::string& fileName);
// The file name (UTF-8) and the system's reason for the error number.
WideString FileOpenErrorText(const std::string& fileName, int error);
WideString FileWriteErrorText(const std::string& fileName, const std::string& reason);
WideString PictureTooLargeText(std::u16string_view format, int64_t width, int64_t height, int64_t limit);
WideString UnknownExtensionText(const WideString& fileName);
WideString PictureNotDrawableText(int64_t width, int64_t height);
