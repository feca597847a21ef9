#pragma once
// The push buttons of a dialog shown by the dialog engine, found by their captions.
#include <QString>

class QDialog;
class QPushButton;

namespace main_testing {

// The first push button with the caption, null when the dialog has none.
QPushButton* buttonOf(QDialog& dialog, const QString& caption);
// Clicks the first push button with the caption; a missing one fails the test.
void press(QDialog& dialog, const QString& caption);

}  // namespace main_testing
