#pragma once
// The offscreen application that benchmarks of widgets and pictures need, made on first use.
#include <QApplication>

namespace bench_support {

inline QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "veltra_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

}  // namespace bench_support
