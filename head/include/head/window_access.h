#pragma once
// The main window's parts, paths, name and font for the engines, which have no top-level
// windows of their own. Wide results are new strings that the receiver frees; 8-bit results
// are returned by value; no exception leaves these entries.
#include <cstdint>
#include <string>

#include "head/main_window.h"
#include "platform/bstr.h"

extern "C" {

VL_MAVOLIB_API head::MainWindowAccess* VL_Mavo_GetMainForm() noexcept;
VL_MAVOLIB_API QApplication* VL_Mavo_GetMainApplication() noexcept;
VL_MAVOLIB_API QScreen* VL_Mavo_GetMainScreen() noexcept;
// The window that owns message boxes and modal dialogs.
VL_MAVOLIB_API QWidget* VL_Mavo_GetMainHandle() noexcept;
VL_MAVOLIB_API QWidget* VL_Mavo_GetMainControlBar() noexcept;
VL_MAVOLIB_API QStatusBar* VL_Mavo_GetMainStatusBar() noexcept;
VL_MAVOLIB_API QWidget* VL_Mavo_GetLeftPanel() noexcept;
VL_MAVOLIB_API QWidget* VL_Mavo_GetTreeView() noexcept;
// Shows the text in status bar panel 0 or 1 as the system code page holds it.
VL_MAVOLIB_API void VL_Mavo_SetMainStatusBar(int32_t panel, const char16_t* text) noexcept;

// Folders come in the platform's path form (UTF-8) and as wide text; the project name as
// 8-bit text in the system code page and as wide text.
VL_MAVOLIB_API std::string VL_Mavo_GetToolPath() noexcept;
VL_MAVOLIB_API std::string VL_Mavo_GetRuntimePath() noexcept;
VL_MAVOLIB_API BSTR VL_Mavo_GetRuntimePathW() noexcept;
VL_MAVOLIB_API std::string VL_Mavo_GetRepositoryPath() noexcept;
VL_MAVOLIB_API BSTR VL_Mavo_GetRepositoryPathW() noexcept;
VL_MAVOLIB_API std::string VL_Mavo_GetProjectNameA() noexcept;
VL_MAVOLIB_API BSTR VL_Mavo_GetProjectNameW() noexcept;
// Lends the characters of the main window's project name itself: valid while the window
// keeps that name; the caller copies them.
VL_MAVOLIB_API const char* VL_Mavo_GetProjectNameC() noexcept;
VL_MAVOLIB_API BSTR VL_Mavo_GetProjectFontNameW() noexcept;
VL_MAVOLIB_API int32_t VL_Mavo_GetProjectFontCharset() noexcept;

}  // extern "C"
