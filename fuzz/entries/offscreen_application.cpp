#include "offscreen_application.h"

#include <QApplication>

namespace fuzzentry {

void MakeOffscreenApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  // Never destroyed: at the exit its input devices (made by the first mouse event an entry sends)
  // would go after the list of devices they leave.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

}  // namespace fuzzentry
