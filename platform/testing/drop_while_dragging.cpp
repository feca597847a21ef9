/*
 * Plays a whole drop onto a surface at the moment a drag object is made, before that drag runs. It
 * watches the surface's parent, which must exist, for a new child that is no widget, then sends
 * enter, move and drop straight to the surface, once only.
 */
#include "platform/testing/drop_while_dragging.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

namespace platform::testing {

DropWhileDragging::DropWhileDragging(QWidget& surface, const QPoint& point) : surface_(&surface), point_(point) {
  surface.parentWidget()->installEventFilter(this);
}

// The view makes its drag object, the one child of it that is no widget, as the drag starts.
bool DropWhileDragging::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ChildAdded || dropped_ || surface_.isNull()) return false;
  if (static_cast<QChildEvent*>(event)->child()->isWidgetType()) return false;
  // The filter goes and the flag is set before any event is sent, since handling the drop may add
  // children to the same parent.
  watched->removeEventFilter(this);
  dropped_ = true;
  QMimeData data;
  QDragEnterEvent enter(point_, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface_, &enter);
  QDragMoveEvent over(point_, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface_, &over);
  QDropEvent drop(QPointF(point_), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface_, &drop);
  // Objects the drop handler gave to deleteLater are destroyed here, while the drag is still
  // starting.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return false;
}

}  // namespace platform::testing
