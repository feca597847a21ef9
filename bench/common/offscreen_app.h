#pragma once
// The offscreen application that benchmarks of widgets and pictures need, made on first use and
// never destroyed: the windows and caches of the benchmarks' own statics outlive it otherwise,
// and the program crashed on its way out after writing its results.
#include <QApplication>

namespace bench_support {

inline QApplication& OffscreenApp() {
  static int argc = 1;
  static char name[] = "veltra_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace bench_support
