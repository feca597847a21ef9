#include "mainform/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace shell {
namespace {

// The show commands the file keeps.
constexpr int32_t kShowNormal = 1;
constexpr int32_t kShowMinimized = 2;
constexpr int32_t kShowMaximized = 3;
// A minimised or maximised position the window never had.
constexpr int32_t kNoPosition = -1;
// How much of the caption bar must stay on the screen for the user to drag the window back.
constexpr int kVisibleCaptionWidth = 100;
constexpr int kCaptionHeight = 30;

// A placement saved on another screen (or a larger one) moved so that its caption bar can
// still be reached on the available area of the window's screen.
QRect keptReachable(QRect frame, const QRect& available) {
  if (available.isEmpty()) return frame;
  const int left = std::clamp(frame.left(), available.left() - frame.width() + kVisibleCaptionWidth,
                              available.right() - kVisibleCaptionWidth);
  const int top = std::clamp(frame.top(), available.top(), available.bottom() - kCaptionHeight);
  frame.moveTo(left, top);
  return frame;
}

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
  if (width > 0 && height > 0) {
    const QRect available = window.screen() ? window.screen()->availableGeometry() : QRect();
    window.setGeometry(keptReachable(QRect(placement.left, placement.top, width, height), available));
  }
  return placement.showCommand == kShowMaximized;
}

}  // namespace shell
