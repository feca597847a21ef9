#include "platform/testing/next_dialog.h"

#include <memory>

#include "platform/qt_ui.h"

namespace platform::testing {

void answerNextDialog(std::function<void(QDialog&)> steps) {
  // The hook removes itself, so it must not run from its own stored copy.
  auto shared = std::make_shared<std::function<void(QDialog&)>>(std::move(steps));
  setModalHook([shared](QDialog& dialog) {
    const auto keep = shared;
    setModalHook({});
    (*keep)(dialog);
  });
}

}  // namespace platform::testing
