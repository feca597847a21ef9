/*
 * Builds the log window and the few Qt services the message layer needs. The window starts hidden
 * and is filled through AddEntry; on closing it reports to the message layer before it is
 * destroyed, so that the layer holds no pointer to it.
 */
#include "files/form_log.h"

#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/qt_ui.h"

namespace {

constexpr int kWidth = 450;
constexpr int kHeight = 150;
constexpr int kRightGap = 50;
constexpr int kTop = 100;

QString DisplayText(std::u16string_view text) {
  QString shown = platform::toQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

}  // namespace

TFormLog::TFormLog(QWidget* owner, const WideString& logFolder) : QWidget(owner, Qt::Window) {
  setWindowTitle(platform::toQString(u"Messages In Log File " + logFolder));
  MemoLog = new QPlainTextEdit(this);
  MemoLog->setReadOnly(true);
  MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoLog->clear();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MemoLog);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // QRect's right() is the last column inside, hence the + 1: a screen 1920 wide from 0 puts the
  // window at 1920 - 50 - 450 = 1420. Without a screen it lands at 0.
  const int screenRight = screen ? screen->geometry().right() + 1 : kWidth + kRightGap;
  setGeometry(screenRight - kRightGap - kWidth, kTop, kWidth, kHeight);
}

void TFormLog::AddEntry(std::u16string_view text, bool counted) {
  // Text goes in at the caret, which the user may have moved, so it is first sent to the end.
  MemoLog->moveCursor(QTextCursor::End);
  MemoLog->insertPlainText(DisplayText(text));
  MemoLog->moveCursor(QTextCursor::End);
  if (counted) ++warningCount_;
  if (warningCount_ > 0) show();
}

void TFormLog::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  LogWindowClosed(this);
  // Deletion waits for the event loop, because the window's own event handler is still running.
  deleteLater();
}

WideString TFormLog::MemoText() const { return platform::fromQString(MemoLog->toPlainText()); }

void WarningBeep() {
  if (qApp) QApplication::beep();
}

QWidget* HostMainWindow() {
  if (!qApp) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget)) return widget;
  }
  return nullptr;
}

TFormLog* CreateLogWindow(QWidget* owner, const WideString& logFolder) {
  return qApp ? new TFormLog(owner, logFolder) : nullptr;
}
