#pragma once
// Where a new diagram window opens in the main window's area.
#include <QPoint>
#include <QSize>
#include <cstdint>

class QMdiArea;
class QMdiSubWindow;

namespace host {

// The default place of a new window: one step (a title bar) further down and right for each
// window already open, back at the area's corner once it would pass the middle of the area.
// Its corner stays in sight however large the window is, and so does the palette bar docked on
// its left.
QPoint DefaultPlace(int32_t openWindows, int32_t step, QSize area);
// The size a new window opens with at its place: what it wants, cut to what the area shows
// right and below of the place, never below its minimum. An area not laid out yet cuts nothing.
QSize FittedSize(QSize wanted, QSize minimum, QPoint place, QSize area);

// Moves the window, just added to the area, to its default place and fitted size. An area not
// shown yet (a project opened as the program starts) has no size of its own: the window is
// placed once the area shows.
void PlaceInArea(QMdiSubWindow& window, QMdiArea& area, int32_t step);

}  // namespace host
