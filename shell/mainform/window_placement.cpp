#include "mainform/window_placement.h"

#include <QWidget>

namespace shell {
namespace {

// The show commands the file keeps.
constexpr int32_t kShowNormal = 1;
constexpr int32_t kShowMinimized = 2;
constexpr int32_t kShowMaximized = 3;
// A minimised or maximised position the window never had.
constexpr int32_t kNoPosition = -1;

}  // namespace

tagtree::WindowPlacement placementOf(const QWidget& window) {
  tagtree::WindowPlacement placement;
  placement.showCommand = window.isMaximized() ? kShowMaximized : window.isMinimized() ? kShowMinimized : kShowNormal;
  placement.minX = placement.minY = placement.maxX = placement.maxY = kNoPosition;
  const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  return placement;
}

bool applyPlacement(QWidget& window, const tagtree::WindowPlacement& placement) {
  const int32_t width = placement.right - placement.left;
  const int32_t height = placement.bottom - placement.top;
  if (width > 0 && height > 0) window.setGeometry(placement.left, placement.top, width, height);
  return placement.showCommand == kShowMaximized;
}

}  // namespace shell
