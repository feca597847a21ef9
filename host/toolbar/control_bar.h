#pragma once
// The main window's control bar, which lays its tool bars out in a row.
class QToolBar;
class QWidget;

namespace host {

// Puts the bar before the row's trailing stretch.
void placeOnControlBar(QWidget* controlBar, QToolBar* bar);

}  // namespace host
