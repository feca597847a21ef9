// The program vl_mavo: its MDI frame over the head library. It takes no arguments; its folders
// come from its own path.
#include <QApplication>
#include <QPointer>
#include <cstdio>
#include <exception>

#include "mainform/main_form.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "startup/display_check.h"

namespace {

// An exception that reaches the message loop is shown and the loop goes on.
class ShellApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      report(error.what());
    } catch (...) {
      report("unknown error");
    }
    return false;
  }

 private:
  static void report(const char* what) {
    platform::showMessage(u"Tolvo", platform::fromUtf8(what), platform::MessageIcon::Error);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!shell::hasDisplay()) {
    std::fputs(shell::kNoDisplayMessage, stderr);
    std::fputc('\n', stderr);
    return 2;
  }
  ShellApplication application(argc, argv);
  // The window frees itself when closed; boxes after that have no owner.
  QPointer<TVL_MainForm> mainForm = new TVL_MainForm(platform::programPath());
  mainForm->setAttribute(Qt::WA_DeleteOnClose);
  platform::QtUiServices services([&mainForm] { return static_cast<QWidget*>(mainForm.data()); });
  platform::setUiServices(&services);
  mainForm->StartUp();
  mainForm->showAsPlaced();
  const int result = application.exec();
  platform::setUiServices(nullptr);
  return result;
}
