/*
 * Wraps a C stream so that a failed open, write or close throws ExportStopped with the system's
 * reason. Close is called once, after the last write; the destructor closes a file left open and
 * reports nothing.
 */
#include "html/html_file.h"

#include <cerrno>
#include <cstring>

#include "platform/format.h"

namespace pexo {

ExportStopped::ExportStopped(const WideString& message)
    : std::runtime_error(platform::toUtf8(message)), message_(message) {}

HtmlFile::HtmlFile(const std::filesystem::path& name) : name_(name), file_(std::fopen(name.c_str(), "wb")) {
  if (!file_) Fail(u"Cannot create the file \"%s\": %s.", errno);
}

HtmlFile::~HtmlFile() {
  if (file_) std::fclose(file_);
}

HtmlFile& HtmlFile::operator<<(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(u"Cannot write the file \"%s\": %s.", errno);
  return *this;
}

void HtmlFile::Close() {
  const int result = std::fclose(file_);
  // Cleared before Fail can throw, or the destructor would close the stream twice.
  file_ = nullptr;
  if (result != 0) Fail(u"Cannot write the file \"%s\": %s.", errno);
}

void HtmlFile::Fail(std::u16string_view pattern, int error) {
  throw ExportStopped(platform::Format(pattern, {platform::fromUtf8(name_.string()), std::strerror(error)}));
}

}  // namespace pexo
