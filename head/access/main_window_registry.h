#pragma once
#include "head/main_window.h"

namespace head::detail {

// The main window handed to the head library, or null before it was handed over.
MainWindowAccess* mainWindow();

}  // namespace head::detail
