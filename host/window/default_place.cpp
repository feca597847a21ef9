/*
 * Chooses the corner and the size of a newly added MDI child and applies both. PlaceInArea acts at
 * once when the viewport is visible; otherwise an event filter waits for the viewport's Show
 * event, and both paths end in placeNow. The open windows are counted when the window is added,
 * not when it is placed, so windows that wait together each keep their own count.
 */
#include "window/default_place.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace host {
namespace {

void placeNow(QMdiSubWindow& window, int32_t openWindows, int32_t step, QSize area) {
  const QPoint place = DefaultPlace(openWindows, step, area);
  window.move(place);
  // Its buttons and scroll bars in sight in a small main window; the area scrolls to the rest.
  window.resize(FittedSize(window.size(), window.minimumSize(), place, area));
}

// Places its window when the area's viewport first shows, then goes; it goes with the window.
class PlaceWhenShown final : public QObject {
 public:
  PlaceWhenShown(QMdiSubWindow& window, QMdiArea& area, int32_t openWindows, int32_t step)
      : QObject(&window), window_(window), viewport_(*area.viewport()), openWindows_(openWindows), step_(step) {
    viewport_.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &viewport_ && event->type() == QEvent::Show) {
      viewport_.removeEventFilter(this);
      placeNow(window_, openWindows_, step_, viewport_.size());
      // Deleted later, because the object is still running its own handler here.
      deleteLater();
    }
    return false;
  }

 private:
  QMdiSubWindow& window_;
  QWidget& viewport_;
  int32_t openWindows_;
  int32_t step_;
};

}  // namespace

QPoint DefaultPlace(int32_t openWindows, int32_t step, QSize area) {
  if (step <= 0 || openWindows <= 0) return {0, 0};
  // An area of 1000 by 600 and a step of 30 give 10 places, so with 12 windows open the offset is
  // 60. The lower bound of 1 keeps the modulo below from dividing by zero in a tiny area.
  const int32_t places = std::max(1, std::min(area.width(), area.height()) / 2 / step);
  const int32_t offset = (openWindows % places) * step;
  return {offset, offset};
}

QSize FittedSize(QSize wanted, QSize minimum, QPoint place, QSize area) {
  if (area.isEmpty()) return wanted;
  const QSize room(area.width() - place.x(), area.height() - place.y());
  // The minimum is applied last and so wins over the room left.
  return wanted.boundedTo(room).expandedTo(minimum);
}

void PlaceInArea(QMdiSubWindow& window, QMdiArea& area, int32_t step) {
  // The window is already in the list, hence minus one.
  const int32_t openWindows = static_cast<int32_t>(area.subWindowList().size()) - 1;
  if (area.viewport()->isVisible()) {
    placeNow(window, openWindows, step, area.viewport()->size());
  } else {
    new PlaceWhenShown(window, area, openWindows, step);
  }
}

}  // namespace host
