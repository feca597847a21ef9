#pragma once
// The main window as the head library sees it. The shell's main window implements this
// interface and hands itself over once; every answer of the head library reads the member at
// the moment of the call, so nothing is copied at registration.
#include <cstdint>
#include <string>

#include "head/export.h"
#include "platform/wide_string.h"

class QApplication;
class QLabel;
class QMdiArea;
class QScreen;
class QStatusBar;
class QWidget;

namespace head {

class VL_MAVOLIB_API MainWindowAccess {
 public:
  virtual ~MainWindowAccess() = default;

  // Owner of the message boxes and modal dialogs of every library.
  virtual QWidget* ownerWindow() = 0;
  virtual QStatusBar* mainStatusBar() = 0;
  // The status bar's panel of that index (0 and 1), or null for any other index.
  virtual QLabel* statusBarPanel(int32_t index) = 0;
  // The bar at the top of the window that carries the engines' tool bars.
  virtual QWidget* toolControlBar() = 0;
  // The panel on the left side, parent of the project tree.
  virtual QWidget* leftPanel() = 0;
  // The area of the MDI child windows; null where the window has none.
  virtual QMdiArea* mdiArea() { return nullptr; }

  // Folders in the platform's path form (UTF-8, "/" separators, no trailing "/"), so they
  // can be handed to the file system as they are.
  virtual const std::string& runtimePath() = 0;
  virtual const std::string& repositoryPath() = 0;
  virtual const std::string& toolPath() = 0;
  // The last folder name of the repository path, as 8-bit text in the system code page.
  // The head library lends pointers into this string, so it must live as long as the name.
  virtual const std::string& projectName() = 0;

  virtual WideString projectFontName() = 0;
  virtual int32_t projectFontCharset() = 0;
};

// Hands the main window, the application object and the screen object to the head library;
// null withdraws them. Until a window is handed over, the accessors answer null, empty texts
// and the character set 0.
VL_MAVOLIB_API void setMainWindow(MainWindowAccess* window, QApplication* application, QScreen* screen);

}  // namespace head
