/*
 * Accepts a folder as a project when it holds metamodel.xml as a regular file, and otherwise words
 * the reason for the user.
 */
#include "mainform/project_folder_check.h"

#include <filesystem>
#include <system_error>

#include "platform/path.h"

namespace shell {

bool holdsRepository(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(platform::joinPath(folder, "metamodel.xml"), error);
}

std::optional<WideString> whyNoProjectIn(const std::string& folder) {
  if (holdsRepository(folder)) return std::nullopt;
  std::error_code error;
  const WideString named = u"\"" + platform::fromUtf8(folder) + u"\"";
  // This overload reports errors without throwing, so a folder that cannot be examined also counts
  // as missing.
  if (!std::filesystem::is_directory(folder, error)) return u"The project folder " + named + u" does not exist.";
  return u"The folder " + named + u" holds no project: it has no \"metamodel.xml\".";
}

}  // namespace shell
