// Dash patterns walked pixel by pixel, so that the pattern runs on around bends and stays in
// phase where a part of the line lies outside the painted area.
#include <algorithm>
#include <cstdlib>

#include "platform/muldiv.h"
#include "plano/painter.h"

namespace {

// Visits every pixel from the start to the one before the end.
template <typename Step>
void WalkPixels(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Step step) {
  const int32_t dx = x2 - x1;
  const int32_t dy = y2 - y1;
  const int32_t n = std::max(std::abs(dx), std::abs(dy));
  for (int32_t i = 0; i < n; ++i) step(x1 + platform::MulDiv(i, dx, n), y1 + platform::MulDiv(i, dy, n));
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

void GEPainter::DashedLine(DashState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  backEnd_.MoveTo(x1, y1);
  if (state.solid) {
    backEnd_.LineTo(x2, y2);
    return;
  }
  WalkPixels(x1, y1, x2, y2, [&](int32_t x, int32_t y) {
    if (state.counter == state.period) {
      state.counter = 0;
      backEnd_.MoveTo(x, y);
    } else if (state.counter == state.dashLength) {
      backEnd_.LineTo(x, y);
    }
    ++state.counter;
  });
  if (state.dashLength >= state.counter) backEnd_.LineTo(x2, y2);
}

void GEPainter::SkipDashedLine(DashState& state, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  WalkPixels(x1, y1, x2, y2, [&](int32_t, int32_t) {
    if (state.counter == state.period) state.counter = 0;
    ++state.counter;
  });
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
