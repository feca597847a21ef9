#include "loading/library_search.h"

#include <string>

#include "access/entry.h"
#include "chain/warning_box.h"
#include "head/window_access.h"
#include "platform/codepage.h"
#include "platform/loader.h"
#include "platform/path.h"

namespace head::detail {
namespace {

void* loadFromFolder(const std::string& folder, std::string_view fileName) {
  // An empty folder would turn the path into a bare name, which the loader searches elsewhere.
  if (folder.empty()) return nullptr;
  return platform::loadModule(platform::joinPath(folder, platform::moduleFileName(fileName)));
}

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
  if (void* library = loadFromFolder(VL_Mavo_GetToolPath(), fileName)) return library;
  return loadFromRuntimeFolder(fileName);
}

void* loadFromRuntimeFolder(std::string_view fileName) { return loadFromFolder(VL_Mavo_GetRuntimePath(), fileName); }

bool callEntry(void* library, const char* entryName) {
  auto entry = platform::moduleFunction<void (*)()>(library, entryName);
  if (!entry) return false;
  guardedEntry(entryName, [&] { entry(); });
  return true;
}

}  // namespace head::detail
