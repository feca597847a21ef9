#include <QApplication>

#include "platform/qt_ui.h"
#include "test_environment.h"

namespace {

// Hooks a test installed for modal forms end with the test.
class ModalHookReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { platform::setModalHook({}); }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModalHookReset);
  return platform::testing::runAllTests(argc, argv);
}
