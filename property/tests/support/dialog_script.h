#pragma once
// The user of the property dialog in tests: the next modal run hands the shown dialog to the
// given steps, and the rows can be read off the dialog as the user sees them.
#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QScrollArea;
class QWidget;

namespace property::testing {

// Runs the steps on the next dialog shown modally; counts the dialogs shown.
void onNextDialog(std::function<void(QDialog&)> steps);
int dialogsShown();

struct ShownRow {
  QLabel* label = nullptr;
  QCheckBox* box = nullptr;
  QWidget* field = nullptr;
};

// The rows in order, each starting with its label.
std::vector<ShownRow> shownRows(QDialog& dialog);
QScrollArea& rowsPanel(QDialog& dialog);

void clickButton(QDialog& dialog, const char* name);
// A key pressed where the focus is; unhandled keys go up to the dialog.
void pressKey(QDialog& dialog, Qt::Key key);

}  // namespace property::testing
