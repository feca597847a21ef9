#pragma once
// A drop handed to a view while its drag lasts. The offscreen platform ends every drag at once,
// before a window could see it; a window system hands the drop on while the drag runs in its own
// event loop, which also frees what the drop let go.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace platform::testing {

class DropWhileDragging final : public QObject {
 public:
  // The drop lands on the surface (a view's viewport) at the point, once the view makes its drag.
  DropWhileDragging(QWidget& surface, const QPoint& point);
  bool dropped() const { return dropped_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> surface_;
  QPoint point_;
  bool dropped_ = false;
};

}  // namespace platform::testing
