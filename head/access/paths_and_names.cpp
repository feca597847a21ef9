/*
 * Exports the main window's paths, project name and project font as strings, BSTRs or a C pointer.
 * Each call reads the window's present value through the registry, with an empty or zero value
 * when there is no window. The guard around it turns an exception into a report and a fixed
 * failure value.
 */
#include "access/entry.h"
#include "access/main_window_registry.h"
#include "head/window_access.h"
#include "platform/codepage.h"

namespace {

using head::MainWindowAccess;
using TextMember = const std::string& (MainWindowAccess::*)();

// The member's current value; the empty text while no window was handed over.
const std::string& windowText(TextMember member) {
  // Static because a reference to it is returned and must stay valid after the call.
  static const std::string none;
  return head::detail::readMainWindow<const std::string&>(member, none);
}

// The lambda returns by value, so the caller gets a copy made inside the guard.
std::string ansiEntry(const char* entry, TextMember member) noexcept {
  return head::detail::guardedEntry(entry, std::string(), [&] { return windowText(member); });
}

// Paths are UTF-8, as the file system takes them.
BSTR widePathEntry(const char* entry, TextMember member) noexcept {
  // Null is the answer to an exception; without a window an empty text is converted instead.
  return head::detail::guardedEntry<BSTR>(entry, nullptr,
                                          [&] { return platform::allocBstr(platform::fromUtf8(windowText(member))); });
}

}  // namespace

extern "C" {

std::string VL_Mavo_GetToolPath() noexcept { return ansiEntry(__func__, &MainWindowAccess::toolPath); }
std::string VL_Mavo_GetRuntimePath() noexcept { return ansiEntry(__func__, &MainWindowAccess::runtimePath); }
BSTR VL_Mavo_GetRuntimePathW() noexcept { return widePathEntry(__func__, &MainWindowAccess::runtimePath); }
std::string VL_Mavo_GetRepositoryPath() noexcept { return ansiEntry(__func__, &MainWindowAccess::repositoryPath); }
BSTR VL_Mavo_GetRepositoryPathW() noexcept { return widePathEntry(__func__, &MainWindowAccess::repositoryPath); }
std::string VL_Mavo_GetProjectNameA() noexcept { return ansiEntry(__func__, &MainWindowAccess::projectName); }

// Unlike the paths, the project name is decoded from the system code page, not from UTF-8.
BSTR VL_Mavo_GetProjectNameW() noexcept {
  return head::detail::guardedEntry<BSTR>(__func__, nullptr, [] {
    return platform::allocBstr(platform::ansiToWide(windowText(&MainWindowAccess::projectName)));
  });
}

// Points into the window's own string, not a copy, so it holds only while that string lives
// unchanged.
const char* VL_Mavo_GetProjectNameC() noexcept {
  return head::detail::guardedEntry<const char*>(__func__, "",
                                                 [] { return windowText(&MainWindowAccess::projectName).c_str(); });
}

BSTR VL_Mavo_GetProjectFontNameW() noexcept {
  return head::detail::guardedEntry<BSTR>(__func__, nullptr, [] {
    return platform::allocBstr(head::detail::readMainWindow(&MainWindowAccess::projectFontName, WideString()));
  });
}

int32_t VL_Mavo_GetProjectFontCharset() noexcept {
  return head::detail::guardedEntry<int32_t>(
      __func__, 0, [] { return head::detail::readMainWindow<int32_t>(&MainWindowAccess::projectFontCharset, 0); });
}

}  // extern "C"
