/*
 * Keeps the main window, application and screen in one process-wide record, which is replaced as a
 * whole and read by plain getters.
 */
#include "access/main_window_registry.h"

#include "head/window_access.h"

namespace head {
namespace {

struct MainObjects {
  MainWindowAccess* window = nullptr;
  QApplication* application = nullptr;
  QScreen* screen = nullptr;
};

MainObjects gMain;

}  // namespace

// Stores bare pointers and deletes none, so the objects must outlive their use through the
// getters.
void setMainWindow(MainWindowAccess* window, QApplication* application, QScreen* screen) {
  gMain = {window, application, screen};
}

namespace detail {

MainWindowAccess* mainWindow() { return gMain.window; }

}  // namespace detail
}  // namespace head

extern "C" {

head::MainWindowAccess* VL_Mavo_GetMainForm() noexcept { return head::gMain.window; }
QApplication* VL_Mavo_GetMainApplication() noexcept { return head::gMain.application; }
QScreen* VL_Mavo_GetMainScreen() noexcept { return head::gMain.screen; }

}  // extern "C"
