#pragma once
// The main window's placement as the settings file keeps it: the normal rectangle and how the
// window is shown.
#include "tagtree/settings.h"

class QWidget;

namespace shell {

tagtree::WindowPlacement placementOf(const QWidget& window);
// Puts the window into the placement's normal rectangle; answers whether it is to be shown
// maximised. A placement without a usable rectangle leaves the window as it is.
bool applyPlacement(QWidget& window, const tagtree::WindowPlacement& placement);

}  // namespace shell
