#pragma once
// A fixture whose dialogs are shown by the dialog engine of the runtime folder; the modal hook a
// test sets is taken away again before the fixture below is torn down.
#include <ostream>

#include "platform/path.h"
#include "platform/qt_ui.h"

class QDialog;

namespace main_testing {

// A way the user leaves a dialog, named in the test's output.
struct WayOut {
  const char* what;
  void (*leave)(QDialog& dialog);
};

inline void PrintTo(const WayOut& wayOut, std::ostream* out) { *out << wayOut.what; }

template <typename Fixture>
class RuntimeDialogsTest : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    this->main.runtime = platform::runtimeFolder();
  }
  void TearDown() override {
    platform::setModalHook({});
    Fixture::TearDown();
  }
};

}  // namespace main_testing
