/*
 * Runs the platform's folder chooser from the caller's path and replaces that path only when a
 * folder was chosen.
 */
#include "dialogs/folder_browser.h"

#include "platform/ui_services.h"
#include "platform/wide_string.h"

namespace shell {

namespace {
constexpr size_t kMaxStartPath = 260;
}

bool ChooseFolder(std::string& path) {
  platform::FileDialogRequest request;
  request.caption = u"Select project directory";
  // Cut after the conversion, so the limit cannot split a UTF-8 sequence.
  request.folder = platform::fromUtf8(path).substr(0, kMaxStartPath);
  const std::optional<WideString> chosen = platform::ui().chooseFolder(request);
  if (!chosen) return false;
  path = platform::toUtf8(*chosen);
  return true;
}

}  // namespace shell
