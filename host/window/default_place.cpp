#include "window/default_place.h"

#include <algorithm>

namespace host {

QPoint DefaultPlace(int32_t openWindows, int32_t step, QSize area) {
  if (step <= 0 || openWindows <= 0) return {0, 0};
  const int32_t places = std::max(1, std::min(area.width(), area.height()) / 2 / step);
  const int32_t offset = (openWindows % places) * step;
  return {offset, offset};
}

QSize FittedSize(QSize wanted, QSize minimum, QPoint place, QSize area) {
  if (area.isEmpty()) return wanted;
  const QSize room(area.width() - place.x(), area.height() - place.y());
  return wanted.boundedTo(room).expandedTo(minimum);
}

}  // namespace host
