#pragma once
// A file of the export written byte for byte. A file that cannot be created or written whole
// stops the export: the failure names the file.
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/wide_string.h"

namespace pexo {

class ExportStopped : public std::runtime_error {
 public:
  explicit ExportStopped(const WideString& message);
  const WideString& Message() const { return message_; }

 private:
  WideString message_;
};

class HtmlFile {
 public:
  // Creates the file, replacing one of the same name.
  explicit HtmlFile(const std::filesystem::path& name);
  HtmlFile(const HtmlFile&) = delete;
  HtmlFile& operator=(const HtmlFile&) = delete;
  ~HtmlFile();

  HtmlFile& operator<<(std::string_view text);
  void Close();

 private:
  [[noreturn]] void Fail(std::u16string_view pattern, int error);

  std::filesystem::path name_;
  std::FILE* file_ = nullptr;
};

}  // namespace pexo
