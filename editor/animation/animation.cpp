// The animation entries and the timer that drives them.
#include "plano/animation.h"

#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cmath>

#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/warnings.h"

namespace {

// Half sizes in diagram units: the marker on a line is a square of 16, the one on a box a bar 4
// high.
constexpr int32_t kSquareHalf = 8;
constexpr int32_t kBarHalf = 2;

uint32_t SystemTicks() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

GEAnimator::GEAnimator(GESession& session) : session_(session), timer_(std::make_unique<QTimer>()), clock_(SystemTicks) {
  timer_->setInterval(kTickMs);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { plano::RunGuarded("animation", [this] { Tick(); }); });
}

GEAnimator::~GEAnimator() = default;

bool GEAnimator::TimerRunning() const { return timer_->isActive(); }

// Makes one of two kinds of entry. For a line or box, startTime is a delay and interval a
// duration: 200 and 1000 give start 200 and end 1200, measured from startTick. Any other id makes
// a plain timer: startTime becomes the identifier handed back to the host, and interval the time
// until it is due.
void GEAnimator::Start(int32_t symbolId, int32_t startTime, int32_t interval) {
  TImitInfo entry;
  auto* symbol = dynamic_cast<GEGraphicalSymbol*>(session_.FindObject(symbolId));
  if (symbol && (symbol->IsLine() || symbol->IsBox())) {
    entry.symbolId = symbolId;
    entry.start = startTime;
    entry.end = int32_t(int64_t(startTime) + interval);
    entry.onLine = symbol->IsLine();
    if (entry.onLine) entry.length = float(static_cast<GELine*>(symbol)->Points().PolylineLength());
  } else {
    entry.identifier = startTime;
    entry.firstStep = false;
    entry.end = interval;
  }
  entry.startTick = clock_();
  if (entries_.empty()) timer_->start();
  entries_.push_back(entry);
}

// The passes share one reading of the clock. Old markers are invalidated before DrawPass moves
// them, since the rectangle to repaint comes from the entry's current position. After a cancel the
// later passes find no entries.
void GEAnimator::Tick() {
  const uint32_t now = clock_();
  if (ErasePass(now)) {
    timer_->stop();
    for (const TImitInfo& entry : entries_) Invalidate(entry);
    entries_.clear();
  }
  DrawPass(now);
  TimerPass(now);
}

// Answers whether a plain timer of interval 0 asked to cancel everything.
bool GEAnimator::ErasePass(uint32_t now) {
  bool cancel = false;
  // Runs from the back, so that removing an entry does not shift those still to be visited.
  for (size_t i = entries_.size(); i-- > 0;) {
    TImitInfo& entry = entries_[i];
    if (entry.symbolId == 0) {
      cancel |= entry.end == 0;
      continue;
    }
    const bool gone = !dynamic_cast<GEGraphicalSymbol*>(session_.FindObject(entry.symbolId));
    if (Elapsed(entry, now) < entry.start && !gone) continue;
    // The repaint must come before shown is cleared, as Invalidate skips entries that are not
    // shown.
    Invalidate(entry);
    entry.shown = false;
    entry.firstStep = false;
    if (gone || Elapsed(entry, now) >= entry.end) Remove(i);
  }
  return cancel;
}

void GEAnimator::DrawPass(uint32_t now) {
  for (size_t i = entries_.size(); i-- > 0;) {
    TImitInfo& entry = entries_[i];
    const int64_t elapsed = Elapsed(entry, now);
    if (entry.symbolId == 0 || elapsed < entry.start) continue;
    GEGraphicalSymbol* symbol = ShownSymbol(entry);
    if (!symbol) continue;
    // ErasePass has already removed the entries whose end has come, so start <= elapsed < end
    // holds here and span is above 0.
    const int64_t span = int64_t(entry.end) - entry.start;
    if (entry.onLine) {
      // With start 200, end 1200 and length 500, an elapsed time of 450 gives 250 * 500 / 1000 =
      // 125 along the line.
      const double distance = double(elapsed - entry.start) * entry.length / double(span);
      static_cast<GELine*>(symbol)->Points().PointAtDistance(entry.position.x, entry.position.y, distance);
    } else {
      entry.barHeight = symbol->Height;
      entry.barWidth = symbol->Width;
      const int64_t offset = std::llround(double(int64_t(entry.barHeight) * (elapsed - entry.start)) / double(span));
      entry.position = {symbol->X, int32_t(symbol->Y + offset)};
    }
    entry.shown = true;
    Invalidate(entry);
  }
}

void GEAnimator::TimerPass(uint32_t now) {
  for (size_t i = entries_.size(); i-- > 0;) {
    // The host may start or clear entries from inside its callback.
    if (i >= entries_.size()) continue;
    // A copy, because Remove erases the original. The removal comes before the callback, so if it
    // emptied the list and stopped the timer, a Start from inside the callback sees the empty list
    // and starts the timer again.
    const TImitInfo entry = entries_[i];
    if (entry.symbolId != 0 || Elapsed(entry, now) < entry.end) continue;
    Remove(i);
    int32_t id = entry.identifier;
    session_.FireCallback(cbt_IntervalElapsed, 0, 0, id);
  }
}

// A symbol of a diagram out of the window runs its time without a marker.
GEGraphicalSymbol* GEAnimator::ShownSymbol(const TImitInfo& entry) const {
  auto* symbol = dynamic_cast<GEGraphicalSymbol*>(session_.FindObject(entry.symbolId));
  GEDiagram* diagram = symbol ? symbol->FindDiagram() : nullptr;
  return diagram && session_.IsShown(*diagram) ? symbol : nullptr;
}

void GEAnimator::Remove(size_t index) {
  entries_.erase(entries_.begin() + std::ptrdiff_t(index));
  if (entries_.empty()) timer_->stop();
}

void GEAnimator::Invalidate(const TImitInfo& entry) {
  if (entry.shown) session_.Window().RepaintRect(MarkerRect(entry), 1, true);
}

GERect GEAnimator::MarkerRect(const TImitInfo& entry) {
  const GPoint& p = entry.position;
  if (entry.onLine) return {p.x - kSquareHalf, p.y - kSquareHalf, p.x + kSquareHalf, p.y + kSquareHalf};
  return {p.x, p.y - kBarHalf, p.x + entry.barWidth, p.y + kBarHalf};
}

std::vector<GERect> GEAnimator::Markers() const {
  std::vector<GERect> markers;
  for (const TImitInfo& entry : entries_) {
    // The diagram in the window may have changed since the last tick, so a marker noted as shown
    // is checked again.
    if (entry.shown && ShownSymbol(entry)) markers.push_back(MarkerRect(entry));
  }
  return markers;
}

void GEAnimator::PaintMarkers(QPainter& painter, const TGEWindow& window) const {
  const std::vector<GERect> markers = Markers();
  if (markers.empty()) return;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::gray);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  for (const GERect& r : markers) {
    const GERect pixels = window.DiagramToClientRect(r);
    // A QRect built from two points includes the second one, hence the 1 taken off right and
    // bottom.
    painter.drawRect(QRect(QPoint(pixels.left, pixels.top), QPoint(pixels.right - 1, pixels.bottom - 1)));
  }
  painter.restore();
}

int32_t GESession::StartAnimation(int32_t symbolId, int32_t startTime, int32_t interval) {
  // An id that names no line or box is no error: Start turns it into a plain timer, and the answer
  // is still 1.
  animator_->Start(symbolId, startTime, interval);
  return 1;
}
