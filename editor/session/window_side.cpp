// What the diagrams ask of the window through the session, scrolling to symbols, and window
// positions in diagram units.
#include <algorithm>

#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"

bool GESession::IsShown(const GEDiagram& diagram) const { return window_ && &diagram == active_; }

// Callers always get something to send repaints to: without a window the calls go to noRepaints_,
// so no null check is needed.
RepaintSink& GESession::Window() {
  if (window_) return *window_;
  return noRepaints_;
}

void GESession::RepaintWindow() {
  if (window_) window_->RepaintAll();
}

// The extent is kept even without a window, because SymbolPositionX and SymbolPositionY answer
// from it for id 0.
void GESession::SetDiagramExtent(int32_t, const GERect& rect) {
  extent_ = rect;
  if (window_ && window_->SetExtent(rect) && OverviewOpen()) RepaintOverview();
}

void GESession::ScrollIntoView(const GERect& rect, int32_t margin) {
  if (window_) window_->ScrollRectIntoView(margin, rect);
}

void GESession::ScrollToCurrent() {
  GEGraphicalSymbol* symbol = active_ ? active_->GetActiveSymbol() : nullptr;
  if (!symbol) return;
  GERect bounds;
  symbol->GetBounds(bounds);
  ScrollIntoView(bounds, 50);
}

void GESession::CenterSymbol(int32_t id) {
  auto* symbol = dynamic_cast<GEGraphicalObject*>(FindObject(id));
  if (!symbol || symbol->IsDiagram() || !window_) return;
  GERect bounds;
  symbol->GetBounds(bounds);
  window_->CenterRect(bounds);
  RepaintOverview();
}

namespace {

// Turns a negative id into a client pixel: -5 gives 5. The negation runs in 64 bits because
// INT32_MIN has no positive int32_t; it becomes INT32_MAX.
int32_t PixelOf(int32_t symbolId) { return int32_t(std::min<int64_t>(-int64_t(symbolId), INT32_MAX)); }

}  // namespace

// A negative id asks for the diagram position of a client pixel, which is also left in
// record_.MouseX; 0 asks for the left edge of the extent. An unknown positive id gives 0, which
// may also be a real coordinate.
int32_t GESession::SymbolPositionX(int32_t symbolId) {
  if (symbolId < 0) return record_.MouseX = window_ ? window_->ClientToDiagramX(PixelOf(symbolId)) : 0;
  if (symbolId == 0) return active_ ? extent_.left : 0;
  auto* symbol = dynamic_cast<GEGraphicalObject*>(FindObject(symbolId));
  return symbol ? symbol->X : 0;
}

int32_t GESession::SymbolPositionY(int32_t symbolId) {
  if (symbolId < 0) return record_.MouseY = window_ ? window_->ClientToDiagramY(PixelOf(symbolId)) : 0;
  if (symbolId == 0) return active_ ? extent_.top : 0;
  auto* symbol = dynamic_cast<GEGraphicalObject*>(FindObject(symbolId));
  return symbol ? symbol->Y : 0;
}

// A negative index from CompartmentAt counts as no hit and gives 0, as does a missing window or
// active symbol.
int32_t GESession::CompartmentHit() const {
  GEGraphicalSymbol* symbol = active_ ? active_->GetActiveSymbol() : nullptr;
  if (!symbol || !window_) return 0;
  const int32_t index = symbol->CompartmentAt(window_->MouseX(), window_->MouseY());
  GECompartment* compartment = index >= 0 ? symbol->GetCompartment(index) : nullptr;
  return compartment ? compartment->GetId() : 0;
}
