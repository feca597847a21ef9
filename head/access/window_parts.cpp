#include <QLabel>
#include <QStatusBar>

#include "access/entry.h"
#include "access/main_window_registry.h"
#include "head/window_access.h"
#include "platform/codepage.h"
#include "platform/qt_ui.h"

namespace {

using head::MainWindowAccess;

// Reads one part of the main window; null while no window was handed over.
template <typename Part>
Part* windowPart(const char* entry, Part* (MainWindowAccess::*part)()) noexcept {
  return head::detail::guardedEntry<Part*>(entry, nullptr,
                                           [&] { return head::detail::readMainWindow<Part*>(part, nullptr); });
}

}  // namespace

extern "C" {

QWidget* VL_Mavo_GetMainHandle() noexcept { return windowPart(__func__, &MainWindowAccess::ownerWindow); }
QWidget* VL_Mavo_GetMainControlBar() noexcept { return windowPart(__func__, &MainWindowAccess::toolControlBar); }
QStatusBar* VL_Mavo_GetMainStatusBar() noexcept { return windowPart(__func__, &MainWindowAccess::mainStatusBar); }
QWidget* VL_Mavo_GetLeftPanel() noexcept { return windowPart(__func__, &MainWindowAccess::leftPanel); }
// The project tree fills the left panel, so its parent is what the engines ask for.
QWidget* VL_Mavo_GetTreeView() noexcept { return windowPart(__func__, &MainWindowAccess::leftPanel); }

void VL_Mavo_SetMainStatusBar(int32_t panel, const char16_t* text) noexcept {
  head::detail::guardedEntry(__func__, [&] {
    MainWindowAccess* window = head::detail::mainWindow();
    QLabel* label = window ? window->statusBarPanel(panel) : nullptr;
    if (!label) return;
    // The panels hold 8-bit text in the system code page; show what survives that.
    const std::string ansi = platform::wideToAnsi(head::detail::wideArgument(text));
    label->setText(platform::toQString(platform::ansiToWide(ansi)));
  });
}

}  // extern "C"
