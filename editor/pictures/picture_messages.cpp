/*
 * Words the errors of saving a picture and shows them in a message box. The text functions only
 * build strings, which the caller hands to ShowPictureError together with a caption.
 */
#include "pictures/picture_messages.h"

#include <cstring>
#include <filesystem>

#include "platform/format.h"
#include "platform/ui_services.h"

using platform::Format;

void ShowPictureError(const WideString& caption, const WideString& text) {
  platform::showMessage(caption, text, platform::MessageIcon::Error);
}

// The error is an errno value, to be taken right after the failed call, before another call can
// change it.
WideString FileOpenErrorText(const std::string& fileName, int error) {
  return Format(u"Cannot create the file \"%s\": %s.", {platform::fromUtf8(fileName), std::strerror(error)});
}

WideString FileWriteErrorText(const std::string& fileName, const std::string& reason) {
  return Format(u"File write error in \"%s\": %s.", {platform::fromUtf8(fileName), platform::fromUtf8(reason)});
}

WideString PictureTooLargeText(std::u16string_view format, int64_t width, int64_t height, int64_t limit) {
  return Format(u"The picture of %d x %d pixels is too large for %s: at most %d pixels on each side.",
                {(long long)width, (long long)height, format, (long long)limit});
}

WideString UnknownExtensionText(const WideString& fileName) {
  return Format(u"Cannot save \"%s\" as a picture: the name must end in .wmf, .emf, .bmp, .jpg or .gif.", {fileName});
}

WideString PictureNotDrawableText(int64_t width, int64_t height) {
  return Format(u"The picture of %d x %d pixels is too large to draw.", {(long long)width, (long long)height});
}

// Only a regular file is deleted, so a name such as /dev/null is left alone. The error_code forms
// don't throw for file system errors, and a failed removal stays silent.
void RemovePartialFile(const std::string& fileName) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(fileName, ignored)) std::filesystem::remove(fileName, ignored);
}
