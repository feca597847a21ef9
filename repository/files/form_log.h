#pragma once
// The log window: collects the messages of a long operation and shows itself once a counted
// warning arrives. Closing it makes the message layer forget it, and destroys it.
#include <QWidget>
#include <cstdint>

#include "platform/wide_string.h"
#include "repository/export.h"

class QPlainTextEdit;

class OXU_REP_API TFormLog : public QWidget {
 public:
  TFormLog(QWidget* owner, const WideString& logFolder);

  // Appends the text, moves the caret to its end, counts it when asked and shows the window
  // once something was counted.
  void AddEntry(std::u16string_view text, bool counted);
  int32_t WarningCount() const { return warningCount_; }
  WideString MemoText() const;

  QPlainTextEdit* MemoLog;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  int32_t warningCount_ = 0;
};

// The log window the message layer holds, or none.
OXU_REP_API TFormLog* CurrentLogWindow();

// Qt services of the message layer; harmless without an application object.
void WarningBeep();
QWidget* HostMainWindow();
// Null when no application object exists to own windows.
TFormLog* CreateLogWindow(QWidget* owner, const WideString& logFolder);
// Told by a log window that closes.
void LogWindowClosed(TFormLog* window);
