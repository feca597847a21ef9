#pragma once
// A fixture whose dialogs are shown by the dialog engine of the runtime folder; the modal hook a
// test sets is taken away again before the fixture below is torn down.
#include "platform/path.h"
#include "platform/qt_ui.h"

namespace main_testing {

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
