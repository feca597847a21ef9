// Dash patterns walked pixel by pixel, so that the pattern runs on around bends and stays in
// phase where a part of the line lies outside the painted area. Only the pixels near the painted
// area are walked: the pattern's state over the others follows from their count, and the dashes
// that reach into the area from outside start and end where a walk of every pixel puts them.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "plano/painter.h"

namespace {

// The pixels from a segment's start to the one before its end: at each step the coordinates
// move by the share of the span rounded half away from zero. Taken in 64 bits, as the span
// between two ends at the int range's edges is not an int.
class PixelRun {
 public:
  PixelRun(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
      : x1_(x1),
        y1_(y1),
        dx_(int64_t(x2) - x1),
        dy_(int64_t(y2) - y1),
        count_(std::max(std::abs(dx_), std::abs(dy_))) {}

  int64_t Count() const { return count_; }
  int32_t X(int64_t i) const { return int32_t(x1_ + Share(i, dx_)); }
  int32_t Y(int64_t i) const { return int32_t(y1_ + Share(i, dy_)); }

  // The pixels inside the rectangle (its edges taken): each coordinate moves one way along the
  // run, so they lie between a first and a last one. First > last when none does.
  std::pair<int64_t, int64_t> Inside(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
    int64_t first = 0, last = count_ - 1;
    auto keep = [&](auto coordinate, int64_t delta, int64_t low, int64_t high) {
      // Moving up, the pixels at or above `low` follow the others; moving down, those at or below `high`.
      auto reached = [&](int64_t i) { return delta >= 0 ? coordinate(i) >= low : coordinate(i) <= high; };
      auto passed = [&](int64_t i) { return delta >= 0 ? coordinate(i) > high : coordinate(i) < low; };
      first = std::max(first, FirstWhere(reached));
      last = std::min(last, FirstWhere(passed) - 1);
    };
    keep([this](int64_t i) { return X(i); }, dx_, left, right);
    keep([this](int64_t i) { return Y(i); }, dy_, top, bottom);
    return {first, last};
  }

 private:
  int64_t Share(int64_t i, int64_t delta) const {
    const uint64_t magnitude = (uint64_t(i) * uint64_t(std::abs(delta)) + uint64_t(count_) / 2) / uint64_t(count_);
    return delta < 0 ? -int64_t(magnitude) : int64_t(magnitude);
  }

  // The first pixel from which on the condition holds, the count when none: a condition that
  // holds at one pixel holds at every later one.
  template <typename Condition>
  int64_t FirstWhere(Condition holds) const {
    int64_t low = 0, high = count_;
    while (low < high) {
      const int64_t middle = low + (high - low) / 2;
      if (holds(middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  int32_t x1_, y1_;
  int64_t dx_, dy_;
  int64_t count_;
};

// At each pixel the counter, when it stands at the period, starts a new one at 0 (a dash starts
// there); at the dash length the dash ends; then it counts the pixel. These follow that rule
// over many pixels at once.

// The counter after the pixels: a counter past the period never comes back to it.
int32_t CounterAfter(int64_t counter, int64_t period, int64_t pixels) {
  if (pixels <= 0) return int32_t(counter);
  int64_t after = counter + pixels;
  const int64_t beforeNewPeriod = period - counter;
  if (counter <= period && pixels > beforeNewPeriod) {
    const int64_t since = pixels - beforeNewPeriod - 1;
    after = period >= 1 ? since % period + 1 : since + 1;
  }
  return int32_t(std::min<int64_t>(after, INT32_MAX));
}

// The last of the pixels 0 to `last` at which a new period starts, the counter standing at
// `counter` at pixel 0; -1 when none does.
int64_t LastPeriodStart(int64_t counter, int64_t period, int64_t last) {
  if (last < 0 || counter > period) return -1;
  const int64_t first = period - counter;
  if (first > last) return -1;
  return period >= 1 ? first + (last - first) / period * period : first;
}

// Whether the dash started last is still drawn at a pixel where the counter stands here.
bool InDash(const DashState& state, int32_t counter) { return state.dashLength >= counter; }

// The pixels from one where the counter stands here to the end of the dash it is in; -1 when it
// is in none, or a new period starts first.
int64_t PixelsToDashEnd(const DashState& state, int64_t counter) {
  if (!InDash(state, int32_t(counter))) return -1;
  const int64_t toEnd = state.dashLength - counter;
  if (counter <= state.period && state.period - counter <= toEnd) return -1;
  return toEnd;
}

}  // namespace

DashState GEPainter::StartDash(int32_t dash, int32_t brk) const {
  DashState state;
  state.dashLength = ScaleLength(dash);
  state.period = ScaleLength(dash + brk);
  state.counter = state.period;
  state.solid = state.dashLength == 0 || state.dashLength == state.period;
  return state;
}

// Only the pixels a pen of this width may paint inside the device clip are walked; the dashes
// that lie wholly outside it are left out.
void GEPainter::DashedLine(DashState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  backEnd_.MoveTo(x1, y1);
  if (state.solid) {
    backEnd_.LineTo(x2, y2);
    return;
  }
  const PixelRun run(x1, y1, x2, y2);
  const int64_t reach = std::max(pen_.width, 1) + 1;
  const auto [first, last] = run.Inside(int64_t(deviceClipRect_.left) - reach, int64_t(deviceClipRect_.top) - reach,
                                        int64_t(deviceClipRect_.right) - 1 + reach,
                                        int64_t(deviceClipRect_.bottom) - 1 + reach);
  const int32_t atStart = state.counter;
  if (first > last) {
    state.counter = CounterAfter(atStart, state.period, run.Count());
    return;
  }
  state.counter = CounterAfter(atStart, state.period, first);
  // A dash that started before the walked pixels and still runs starts where it started.
  if (const int64_t started = LastPeriodStart(atStart, state.period, first - 1);
      started >= 0 && InDash(state, state.counter)) {
    backEnd_.MoveTo(run.X(started), run.Y(started));
  }
  for (int64_t i = first; i <= last; ++i) {
    if (state.counter == state.period) {
      state.counter = 0;
      backEnd_.MoveTo(run.X(i), run.Y(i));
    } else if (state.counter == state.dashLength) {
      backEnd_.LineTo(run.X(i), run.Y(i));
    }
    ++state.counter;
  }
  // One that runs on after them ends where it ends; the dashes after it lie wholly outside.
  const int64_t after = last + 1;
  if (const int64_t toEnd = PixelsToDashEnd(state, state.counter); toEnd >= 0 && after + toEnd < run.Count()) {
    backEnd_.LineTo(run.X(after + toEnd), run.Y(after + toEnd));
  }
  state.counter = CounterAfter(state.counter, state.period, run.Count() - after);
  // The dash that reaches the end is drawn when it started before them or among them.
  if (InDash(state, state.counter) && LastPeriodStart(atStart, state.period, run.Count() - 1) <= last) {
    backEnd_.LineTo(x2, y2);
  }
}

void GEPainter::SkipDashedLine(DashState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  state.counter = CounterAfter(state.counter, state.period, PixelRun(x1, y1, x2, y2).Count());
}

void GEPainter::DashedPolygon(DashState& state, const PaintPoint* points, int32_t n) {
  if (state.solid) {
    backEnd_.Polygon(points, n);
    return;
  }
  if (n < 2) return;
  const PaintPen old = SelectPen(PaintPen{true, 0, 0});
  backEnd_.Polygon(points, n);
  SelectPen(old);
  state.counter = state.period;
  for (int32_t i = 1; i <= n; ++i) {
    const PaintPoint& from = points[i - 1];
    const PaintPoint& to = points[i % n];
    DashedLine(state, from.x, from.y, to.x, to.y);
  }
}
