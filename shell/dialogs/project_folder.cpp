/*
 * Turns a directory and a project name into a folder that exists, or into none after a refusal.
 * The name is checked before the disk is touched; then an existing path needs the user's consent,
 * and a missing one is created.
 */
#include "dialogs/project_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/path.h"
#include "platform/ui_services.h"
#include "platform/wide_string.h"

namespace shell {

std::optional<std::string> confirmNewProjectFolder(const std::string& directory, const std::string& projectName) {
  using platform::MessageIcon;
  if (projectName.empty()) {
    platform::showMessage(u"Confirm", u"Enter project name, please", MessageIcon::Warning);
    return std::nullopt;
  }
  // The name becomes a folder inside the chosen directory; anything else would write the
  // project's files elsewhere.
  if (!platform::isPlainFileName(projectName)) {
    platform::showMessage(u"Confirm",
                          u"The project name \"" + platform::fromUtf8(projectName) +
                              u"\" cannot be used: it must be a folder name, not \".\" or \"..\", without \"/\" or \"\\\".",
                          MessageIcon::Warning);
    return std::nullopt;
  }
  const std::string folder = platform::joinPath(directory, projectName);
  std::error_code error;
  // A failed query also answers false and so goes on to the creation below, which sets the error
  // anew and makes missing parent folders too.
  if (std::filesystem::exists(folder, error)) {
    const auto answer = platform::showMessage(u"Confirm", u"The specified project exist. Overwrite it?",
                                              MessageIcon::Question, platform::ButtonOk | platform::ButtonCancel);
    // Every answer but OK refuses. Agreeing deletes nothing here; the folder is returned with its
    // contents.
    if (answer != platform::ButtonOk) return std::nullopt;
  } else if (!std::filesystem::create_directories(folder, error) || error) {
    platform::showMessage(u"Error", u"Cannot create " + platform::fromUtf8(folder), MessageIcon::Warning);
    return std::nullopt;
  }
  return folder;
}

}  // namespace shell
