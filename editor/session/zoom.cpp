// Screen zoom, print zoom and the page layout behind the page border.
#include <algorithm>

#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"

namespace {

constexpr int32_t kZoomStep = 200;

// The largest zoom at which the rectangle fits the client area; 0 when either is empty.
int32_t FittingZoom(const GERect& contents, int32_t clientWidth, int32_t clientHeight) {
  // Widened before subtracting, since the distance between two int32_t edges can exceed int32_t.
  const int64_t width = int64_t(contents.right) - contents.left;
  const int64_t height = int64_t(contents.bottom) - contents.top;
  if (width <= 0 || height <= 0 || clientWidth <= 0 || clientHeight <= 0) return 0;
  // The tighter direction decides. Contents of 2000 by 500 in a client area of 1000 by 500 give
  // 500 and 1000, so the zoom is 500; 1000 means one unit per pixel.
  const int64_t zoom = std::min(1000 * int64_t(clientWidth) / width, 1000 * int64_t(clientHeight) / height);
  return int32_t(std::min<int64_t>(zoom, INT32_MAX));
}

// Operations -1, 0 and 1 step down, reset and step up; 50 to 9998 is taken as the zoom itself, and
// other values leave it alone. Stepping down stops at 100: 300 gives 100, and so does 299.
int32_t NextPrintZoom(int32_t zoom, int32_t operation) {
  switch (operation) {
    case -1: return zoom >= 300 ? zoom - kZoomStep : 100;
    case 0: return 1000;
    case 1: return zoom + kZoomStep;
    default: return operation >= 50 && operation <= 9998 ? operation : zoom;
  }
}

}  // namespace

// Works out the zoom without setting it. Besides the codes that NextPrintZoom knows, -2 fits the
// contents into the viewport, and direct values start at 10 instead of 50.
int32_t GESession::NextZoom(GEDiagram& diagram, int32_t operation) const {
  const int32_t zoom = diagram.GetScreenZoom();
  switch (operation) {
    case -2: {
      const int32_t fitting = window_ ? FittingZoom(diagram.GetContentsRect(), window_->viewport()->width(),
                                                    window_->viewport()->height())
                                      : 0;
      // An empty diagram or window gives no zoom to fit: the zoom stays.
      return fitting > 0 ? fitting : zoom;
    }
    case -1: return std::max(zoom - kZoomStep, 100);
    case 0: return 1000;
    case 1: return zoom + kZoomStep;
    default: return operation >= 10 && operation <= 9998 ? operation : zoom;
  }
}

void GESession::SetDiagramZoom(GEDiagram* diagram, int32_t operation, bool fromOverview) {
  if (!diagram) return;
  const int32_t zoom = NextZoom(*diagram, operation);
  // An unchanged zoom ends here, so neither the window nor the callback hears of it.
  if (zoom == diagram->GetScreenZoom()) return;
  // A diagram that is not active just remembers its zoom; the window shows another one and must
  // not change.
  if (diagram != active_) return diagram->SetScreenZoom(zoom);
  diagram->SetScreenZoom(zoom);
  if (!window_) return;
  // A zoom that comes from the overview is reported through the callback and does not repaint the
  // overview; the other path repaints it and keeps the active symbol in place.
  if (fromOverview) {
    window_->SetZoom(zoom);
    GECallbackRecord record{0, zoom, 0, kPresetYes};
    FireCallback(cbt_ChangedZoom, record);
    return;
  }
  ApplyZoomToWindow(zoom);
  RepaintOverview();
}

// Keeps the active symbol where it was in the window, as far as the scroll range allows.
void GESession::ApplyZoomToWindow(int32_t zoom) {
  // Needs both active_ and window_; SetDiagramZoom has checked them.
  GEGraphicalSymbol* symbol = active_->GetActiveSymbol();
  if (!symbol) return window_->SetZoom(zoom);
  GERect bounds;
  symbol->GetBounds(bounds);
  // The client position must be taken before SetZoom, which changes what DiagramToClientX returns.
  const int32_t x = window_->DiagramToClientX(bounds.left);
  const int32_t y = window_->DiagramToClientY(bounds.top);
  window_->SetZoom(zoom);
  // The scroll position moves by as much as the zoom shifted the symbol. If its left edge was at
  // 80 and is now at 260 with Hpos at 100, the new Hpos is 280.
  window_->SetHpos(std::max(0, window_->DiagramToClientX(bounds.left) + window_->Hpos() - x));
  window_->SetVpos(std::max(0, window_->DiagramToClientY(bounds.top) + window_->Vpos() - y));
}

int32_t GESession::GetDiagramZoom(GEDiagram* diagram) const { return diagram ? diagram->GetScreenZoom() : 1000; }

void GESession::SetPrintZoom(GEDiagram* diagram, int32_t operation) {
  if (!diagram) return;
  diagram->SetPrintZoom(NextPrintZoom(diagram->GetPrintZoom(), operation));
  if (diagram == active_) ComputePageLayout();
}

void GESession::FitPrintZoom(int32_t width, int32_t height) {
  if (!active_) return;
  // With a width of 0, the height is not a size but an operation code for NextPrintZoom.
  if (width == 0) return SetPrintZoom(active_, height);
  if (width == pageWidth_ && height == pageHeight_) return;
  const int64_t zoom = active_->GetPrintZoom();
  // A page dragged to nothing has no size to fit.
  if (width == pageWidth_ ? height == 0 : width == 0) return;
  // A larger page on the diagram means a smaller print zoom, so the ratio is old size over new. A
  // page 800 wide dragged to 400 at zoom 1000 gives 2000. The height counts only when the width is
  // unchanged.
  const int64_t fitted = width == pageWidth_ ? zoom * pageHeight_ / height : zoom * pageWidth_ / width;
  active_->SetPrintZoom(int32_t(std::clamp<int64_t>(fitted, 50, 9999)));
  ComputePageLayout();
}

// False means there is no printer or it gave no page size; the old page size then stays. The
// window is repainted only when the size really changed.
bool GESession::ComputePageLayout() {
  int32_t width = 0, height = 0;
  const int32_t zoom = active_ ? active_->GetPrintZoom() : 1000;
  if (!printer_ || !printer_->PageSize(zoom, width, height)) return false;
  if (width == pageWidth_ && height == pageHeight_) return true;
  pageWidth_ = width;
  pageHeight_ = height;
  RepaintWindow();
  return true;
}

void GESession::SetPrinter(std::unique_ptr<GEPrinter> printer) { printer_ = std::move(printer); }

void GESession::PrintDiagram(GEDiagram* diagram) {
  if (!diagram || !printer_) return;
  printer_->Print(*diagram, diagram->GetPrintZoom(), diagram->GetContentsRect(), GetPicturePath());
  ComputePageLayout();
}
