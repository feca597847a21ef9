#include "loading/library_search.h"

#include <functional>
#include <set>
#include <string>

#include "access/entry.h"
#include "chain/warning_box.h"
#include "head/window_access.h"
#include "platform/codepage.h"
#include "platform/loader.h"
#include "platform/path.h"
#include "repository/messages.h"

namespace head::detail {
namespace {

void* loadFromFolder(const std::string& folder, std::string_view fileName) {
  // An empty folder would turn the path into a bare name, which the loader searches elsewhere.
  if (folder.empty()) return nullptr;
  return platform::loadModule(platform::joinPath(folder, platform::moduleFileName(fileName)));
}

// Commands that need a missing library are dropped without a box; the message log says once
// which library was not found and where it was looked for.
void noteMissing(std::string_view fileName, const std::string& folders) {
  static std::set<std::string, std::less<>> noted;
  if (!noted.emplace(fileName).second) return;
  PXXW(u"Library \"%s\" not found in %s.", platform::ansiToWide(platform::moduleFileName(fileName)),
       platform::ansiToWide(folders));
}

std::string quoted(const std::string& folder) { return "\"" + folder + "\""; }

void refuse(std::string_view fileName) {
  showWarning(u"Library name error",
              u"Library \"" + platform::ansiToWide(fileName) + u"\" refused: only a file name without folder is loaded");
}

}  // namespace

void* loadFromToolOrRuntimeFolder(std::string_view fileName) {
  if (!platform::isPlainFileName(fileName)) {
    refuse(fileName);
    return nullptr;
  }
  const std::string toolFolder = VL_Mavo_GetToolPath();
  if (void* library = loadFromFolder(toolFolder, fileName)) return library;
  const std::string runtimeFolder = VL_Mavo_GetRuntimePath();
  void* library = loadFromFolder(runtimeFolder, fileName);
  if (!library) noteMissing(fileName, quoted(toolFolder) + " and " + quoted(runtimeFolder));
  return library;
}

void* loadFromRuntimeFolder(std::string_view fileName) {
  const std::string runtimeFolder = VL_Mavo_GetRuntimePath();
  void* library = loadFromFolder(runtimeFolder, fileName);
  if (!library) noteMissing(fileName, quoted(runtimeFolder));
  return library;
}

bool callEntry(void* library, const char* entryName) {
  auto entry = platform::moduleFunction<void (*)()>(library, entryName);
  if (!entry) return false;
  guardedEntry(entryName, [&] { entry(); });
  return true;
}

}  // namespace head::detail
