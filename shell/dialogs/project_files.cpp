/*
 * Creates what a new project starts with, writing files through the platform's atomic write. The
 * three steps differ in how they fail: the copy shows a box and returns false, the metamodel only
 * returns false, and the pictures folder reports nothing.
 */
#include "dialogs/project_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/path.h"
#include "platform/ui_services.h"

namespace shell {
namespace {

// An empty file gives an empty string, not none, so it is still copied.
std::optional<std::string> readWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

bool CopyProjectFile(const std::string& source, const std::string& target) {
  const std::optional<std::string> bytes = readWhole(source);
  // Through a temporary file, so that a failed copy leaves the project's old file whole.
  const bool copied = bytes && platform::writeFileAtomically(target, *bytes);
  if (!copied) {
    // The answer is not used: either button leads to the same false result.
    platform::showMessage(u"File Error", u"Can't create project", platform::MessageIcon::None,
                          platform::ButtonOk | platform::ButtonCancel);
  }
  return copied;
}

bool writeEmptyMetamodel(const std::string& projectFolder) {
  return platform::writeFileAtomically(platform::joinPath(projectFolder, "metamodel.xml"), kEmptyMetamodel);
}

void ensurePicturesFolder(const std::string& projectFolder) {
  // With an error code the call does not throw on a file system error, and an existing folder is
  // left as it is.
  std::error_code error;
  std::filesystem::create_directory(platform::joinPath(projectFolder, "Pictures"), error);
}

}  // namespace shell
