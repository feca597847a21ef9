#pragma once
// Marks a handler of the window as running, so that a close it causes waits until it returns.
#include "window/diagram_window.h"

namespace host {

class BusyScope {
 public:
  explicit BusyScope(TMyMDIForm& window) : window_(window) { ++window_.BusyDepth; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  ~BusyScope() { --window_.BusyDepth; }

 private:
  TMyMDIForm& window_;
};

}  // namespace host
