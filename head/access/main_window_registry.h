#pragma once
#include "head/main_window.h"

namespace head::detail {

// The main window handed to the head library, or null before it was handed over.
MainWindowAccess* mainWindow();

// The member's current value, or `absent` while no window was handed over.
template <typename Value>
Value readMainWindow(Value (MainWindowAccess::*member)(), Value absent) {
  MainWindowAccess* window = mainWindow();
  return window ? (window->*member)() : absent;
}

}  // namespace head::detail
