// The window's life, the mapping between window pixels and diagram units, and scrolling.
#include "plano/editor_window.h"

#include <QScrollBar>
#include <algorithm>

#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/session.h"

namespace {

// Room beyond the diagram to scroll into, in diagram units.
constexpr int32_t kScrollMargin = 100;

// Pixel and unit sums are done in 64 bits and clamped here, so an extreme coordinate ends at the
// limit instead of wrapping round to the other side.
int32_t Narrow(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

TGEWindow::TGEWindow(QWidget* parent)
    : QAbstractScrollArea(parent),
      measurer_(std::make_unique<QtTextMeasurer>()),
      session_(std::make_unique<GESession>()),
      background_(kSystemWindowColor),
      controlColor_(kSystemWindowColor) {
  // The engine takes the measurer and the session's settings, so both must exist before it.
  textEngine_ = std::make_unique<CompartmentTextEngine>(*measurer_, session_->Settings());
  session_->SetTextLayout(textEngine_.get());
  session_->SetEditorWindow(this);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
}

// Waits still on the stack are woken first; they find their QPointer null and return without
// touching the window. The session goes explicitly, while the text engine it was given as a raw
// pointer is still alive.
TGEWindow::~TGEWindow() {
  EndWaits();
  session_->SetEditorWindow(nullptr);
  session_.reset();
}

// zoom_ is in thousandths, 1000 being one pixel per unit. At zoom 2000, scroll position 150 and
// origin -30, pixel 50 is (50 + 150) * 1000 / 2000 - 30 = 70. SetZoom refuses zero and below,
// which keeps the division valid.
int32_t TGEWindow::ClientToDiagramX(int32_t x) const {
  return Narrow((int64_t(x) + Hpos()) * 1000 / zoom_ + originX_);
}

int32_t TGEWindow::ClientToDiagramY(int32_t y) const {
  return Narrow((int64_t(y) + Vpos()) * 1000 / zoom_ + originY_);
}

// The inverse of ClientToDiagramX; adding 500 rounds to the nearest pixel for points at or beyond
// the origin.
int32_t TGEWindow::DiagramToClientX(int32_t x) const {
  return Narrow(((int64_t(x) - originX_) * zoom_ + 500) / 1000 - Hpos());
}

int32_t TGEWindow::DiagramToClientY(int32_t y) const {
  return Narrow(((int64_t(y) - originY_) * zoom_ + 500) / 1000 - Vpos());
}

// A length depends on neither origin nor scroll position: 3 units at zoom 1500 are 4.5 pixels,
// rounded to 5.
int32_t TGEWindow::LengthToPixels(int32_t length) const { return Narrow((int64_t(length) * zoom_ + 500) / 1000); }

GERect TGEWindow::ClientToDiagramRect(const GERect& r) const {
  return {ClientToDiagramX(r.left), ClientToDiagramY(r.top), ClientToDiagramX(r.right), ClientToDiagramY(r.bottom)};
}

GERect TGEWindow::DiagramToClientRect(const GERect& r) const {
  return {DiagramToClientX(r.left), DiagramToClientY(r.top), DiagramToClientX(r.right), DiagramToClientY(r.bottom)};
}

GERect TGEWindow::VisibleRect() const {
  return ClientToDiagramRect({0, 0, viewport()->width(), viewport()->height()});
}

int32_t TGEWindow::ScrollMargin() const { return viewMode_ ? 0 : kScrollMargin; }

// Returns whether the origin moved on either axis. The sizes count from the lower of origin and
// extent side, so the scroll range spans both.
bool TGEWindow::SetExtent(const GERect& extent) {
  // Read before the sizes are overwritten, as FollowLowSide needs to know whether there was a view
  // to preserve.
  const bool wasEmpty = extentWidth_ <= 0 && extentHeight_ <= 0;
  const int32_t width = Narrow(int64_t(extent.right) - std::min(extent.left, originX_));
  const int32_t height = Narrow(int64_t(extent.bottom) - std::min(extent.top, originY_));
  const int64_t margin = ScrollMargin();
  if (width != extentWidth_) {
    extentWidth_ = width;
    hRange_ = Narrow((width + margin) * zoom_ / 1000);
  }
  if (height != extentHeight_) {
    extentHeight_ = height;
    vRange_ = Narrow((height + margin) * zoom_ / 1000);
  }
  // The bars need their new ranges before FollowLowSide sets a position, because setValue clamps
  // to the range.
  UpdateScrollBars();
  const bool movedX = FollowLowSide(extent.left, originX_, wasEmpty, true);
  const bool movedY = FollowLowSide(extent.top, originY_, wasEmpty, false);
  return movedX || movedY;
}

// The diagram grew leftwards (upwards): the origin follows and the view stays on the same
// area. A negative origin no longer needed goes back to the extent's side.
bool TGEWindow::FollowLowSide(int32_t low, int32_t& origin, bool wasEmpty, bool horizontal) {
  int32_t position = horizontal ? Hpos() : Vpos();
  if (low < origin) {
    // At zoom 500, an extent growing from 0 to -200 adds 100 pixels: scroll position 40 becomes
    // 140, and the point at 0 stays at pixel -40.
    if (!wasEmpty) position = Narrow(position + (zoom_ * (int64_t(origin) - low) + 500) / 1000);
  } else if (origin < 0 && low > origin) {
    position = 0;
  } else {
    return false;
  }
  // Asked for explicitly, since a bar whose value stays the same reports no scroll although the
  // origin has changed.
  RepaintAll();
  origin = low;
  if (horizontal) {
    SetHpos(position);
  } else {
    SetVpos(position);
  }
  return true;
}

// With the origin already on the extent's sides, FollowLowSide has nothing to move. The zeroed
// sizes make SetExtent work out the range of each side that has a length, even if it equals the
// previous one.
void TGEWindow::ShowExtent(const GERect& extent) {
  originX_ = extent.left;
  originY_ = extent.top;
  extentWidth_ = 0;
  extentHeight_ = 0;
  SetExtent(extent);
}

void TGEWindow::SetZoom(int32_t zoom) {
  if (zoom == zoom_ || zoom <= 0) return;
  const int32_t old = zoom_;
  // Both positions are read before the ranges change, because a smaller range would clamp them.
  // Scaled by the zoom ratio, they keep the same diagram point in the top left corner where the
  // range allows: 200 becomes 300 from zoom 1000 to 1500.
  const int32_t hpos = Hpos();
  const int32_t vpos = Vpos();
  zoom_ = zoom;
  const int64_t margin = ScrollMargin();
  hRange_ = Narrow(((extentWidth_ + margin) * zoom + 500) / 1000);
  vRange_ = Narrow(((extentHeight_ + margin) * zoom + 500) / 1000);
  UpdateScrollBars();
  RepaintAll();
  SetHpos(Narrow(int64_t(hpos) * zoom / old));
  SetVpos(Narrow(int64_t(vpos) * zoom / old));
}

void TGEWindow::UpdateScrollBars() {
  const int32_t width = viewport()->width();
  const int32_t height = viewport()->height();
  horizontalScrollBar()->setPageStep(std::max(1, width));
  verticalScrollBar()->setPageStep(std::max(1, height));
  // The largest position shows the end of the range at the window's far edge: a range of 1100 in
  // an 800 pixel viewport scrolls to 300 at most. A diagram that fits leaves only position 0.
  horizontalScrollBar()->setRange(0, std::max(0, hRange_ - width));
  verticalScrollBar()->setRange(0, std::max(0, vRange_ - height));
}

int32_t TGEWindow::Hpos() const { return horizontalScrollBar()->value(); }

int32_t TGEWindow::Vpos() const { return verticalScrollBar()->value(); }

void TGEWindow::SetHpos(int32_t pos) { horizontalScrollBar()->setValue(pos); }

void TGEWindow::SetVpos(int32_t pos) { verticalScrollBar()->setValue(pos); }

// Brings the point to the top left corner, as far as the bars' ranges allow.
void TGEWindow::ScrollToDiagramPoint(int32_t x, int32_t y) {
  SetHpos(Narrow(((int64_t(x) - originX_) * zoom_ + 500) / 1000));
  SetVpos(Narrow(((int64_t(y) - originY_) * zoom_ + 500) / 1000));
}

namespace {

// How far to scroll so that the span [low, high] comes into the visible span.
int32_t ScrollDistance(int32_t low, int32_t high, int32_t visibleLow, int32_t visibleHigh, int32_t margin) {
  const int64_t toLow = int64_t(low) - visibleLow - margin;
  const int64_t toHigh = int64_t(high) + margin - visibleHigh;
  // The span starts too low and there is room to move back, so the shorter of the two moves is
  // taken. For 10 to 30 in a view of 100 to 200 with margin 5 they are -95 and -165, and -95 wins.
  if (toLow < 0 && toHigh < 0) return Narrow(std::max(toLow, toHigh));
  // The mirror case: for 250 to 280 in the same view the moves are 145 and 85, and 85 is enough. A
  // span too long for the view stops with its low end at the margin.
  if (toLow >= 0 && toHigh > 0) return Narrow(std::min(toLow, toHigh));
  // Either the span already fits or it sticks out on both sides, where no scrolling would show it
  // whole.
  return 0;
}

}  // namespace

void TGEWindow::ScrollRectIntoView(int32_t margin, const GERect& rect) {
  const GERect visible = VisibleRect();
  const int32_t dx = ScrollDistance(rect.left, rect.right, visible.left, visible.right, margin);
  const int32_t dy = ScrollDistance(rect.top, rect.bottom, visible.top, visible.bottom, margin);
  if (dx != 0 || dy != 0) ScrollToDiagramPoint(visible.left + dx, visible.top + dy);
}

void TGEWindow::CenterRect(const GERect& rect) {
  const int64_t centreX = (int64_t(rect.left) + rect.right) / 2;
  const int64_t centreY = (int64_t(rect.top) + rect.bottom) / 2;
  // The centre is turned into pixels first, then half the viewport, already in pixels, is taken
  // off.
  SetHpos(Narrow(((centreX - originX_) * zoom_ + 500) / 1000 - viewport()->width() / 2));
  SetVpos(Narrow(((centreY - originY_) * zoom_ + 500) / 1000 - viewport()->height() / 2));
}

// Partly visible is enough, but the rectangle must reach more than the margin into the view from
// whichever side it enters.
bool TGEWindow::IsRectVisible(int32_t margin, const GERect& rect) const {
  const GERect v = VisibleRect();
  return rect.right > v.left + margin && rect.bottom > v.top + margin && rect.top < v.bottom - margin &&
         rect.left < v.right - margin;
}

void TGEWindow::ScrollPage(bool horizontal, bool forward) {
  // Three quarters of the viewport, so a quarter of the old view stays in sight: 800 pixels wide
  // scrolls by 600.
  const int32_t step = (horizontal ? viewport()->width() : viewport()->height()) * 3 / 4;
  const int32_t delta = forward ? step : -step;
  if (horizontal) {
    SetHpos(Hpos() + delta);
  } else {
    SetVpos(Vpos() + delta);
  }
}

void TGEWindow::SetBackgroundColor(int32_t color) {
  if (color == background_) return;
  background_ = color;
  RepaintAll();
}

void TGEWindow::SetViewMode(bool on) {
  if (on == viewMode_) return;
  viewMode_ = on;
  // Read after viewMode_ changes, as the margin depends on it: an extent of 1000 at zoom 500 has a
  // range of 550 normally and 500 in view mode.
  const int64_t margin = ScrollMargin();
  hRange_ = Narrow((extentWidth_ + margin) * zoom_ / 1000);
  vRange_ = Narrow((extentHeight_ + margin) * zoom_ / 1000);
  UpdateScrollBars();
}
