#include "offscreen_application.h"

#include <QApplication>

namespace fuzzentry {

void MakeOffscreenApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

}  // namespace fuzzentry
