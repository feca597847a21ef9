/*
 * Gives a host widget two scroll bars and keeps their places and ranges in step with its size. New
 * ranges take effect when the bars are next shown through showBars, which ends in fit(). A change
 * of either bar's value calls the owner's callback, which can then read position().
 */
#include "forms/scroll_bars.h"

#include <QScrollBar>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace formara {

// The object and both bars are children of the host, so Qt deletes them with it, and of() finds
// the object as a direct child.
ScrollBars::ScrollBars(QWidget& host, std::function<void()> scrolled)
    : QObject(&host),
      host_(host),
      horizontal_(new QScrollBar(Qt::Horizontal, &host)),
      vertical_(new QScrollBar(Qt::Vertical, &host)) {
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    bar->hide();
    bar->setFocusPolicy(Qt::NoFocus);
    // Shrinking a range can move a bar's value, so fit() can trigger this callback too.
    connect(bar, &QScrollBar::valueChanged, this, [scrolled] { scrolled(); });
  }
}

ScrollBars* ScrollBars::of(const QWidget* control) {
  return control == nullptr ? nullptr : control->findChild<ScrollBars*>(QString(), Qt::FindDirectChildrenOnly);
}

void ScrollBars::showBarsAsNeeded() {
  const bool wide = ranges_.width() > host_.width();
  const bool tall = ranges_.height() > host_.height();
  showBars(wide, tall);
}

void ScrollBars::showBars(bool horizontal, bool vertical) {
  horizontal_->setVisible(horizontal);
  vertical_->setVisible(vertical);
  fit();
}

void ScrollBars::fit() {
  const int thickness = host_.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // isVisibleTo also holds while the host itself is not shown yet. For a 300x200 host, 16-pixel
  // bars and content 500 wide, both bars shown leave 284x184 and a horizontal range of 0 to 216.
  const int width = host_.width() - (vertical_->isVisibleTo(&host_) ? thickness : 0);
  const int height = host_.height() - (horizontal_->isVisibleTo(&host_) ? thickness : 0);
  horizontal_->setGeometry(0, height, std::max(width, 0), thickness);
  vertical_->setGeometry(width, 0, thickness, std::max(height, 0));
  // A bar that is hidden scrolls nothing.
  horizontal_->setRange(0, horizontal_->isVisibleTo(&host_) ? std::max(ranges_.width() - width, 0) : 0);
  vertical_->setRange(0, vertical_->isVisibleTo(&host_) ? std::max(ranges_.height() - height, 0) : 0);
  horizontal_->setPageStep(std::max(width, 1));
  vertical_->setPageStep(std::max(height, 1));
  horizontal_->raise();
  vertical_->raise();
}

QPoint ScrollBars::position() const { return {horizontal_->value(), vertical_->value()}; }

}  // namespace formara
