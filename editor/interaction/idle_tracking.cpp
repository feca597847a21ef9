// The idle mouse: the cursor for what lies under it, and the report of the symbol it is over.
#include "interaction/cursor_pixmaps.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/symbol_painting.h"

namespace {

// Answered when the active symbol is not under the mouse: the symbols below are looked at.
constexpr int32_t kNotHit = -1000;

// A fork supplies its own bounds; other symbols get theirs from position and size, so X = 10 and
// Width = 30 give left 10 and right 40.
GERect BoundsOf(GEGraphicalSymbol& symbol) {
  if (symbol.IsFork()) {
    GERect bounds;
    symbol.GetBounds(bounds);
    return bounds;
  }
  return {symbol.X, symbol.Y, symbol.X + symbol.Width, symbol.Y + symbol.Height};
}

}  // namespace

int32_t GESession::TrackMouse(int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  if (!diagram || !window_) return cr_Default;
  int32_t cursor = kNotHit;
  if (GEGraphicalSymbol* symbol = diagram->GetActiveSymbol()) {
    cursor = symbol->IsLine() ? TrackActiveLine(*static_cast<GELine*>(symbol), x, y) : TrackActiveBox(*symbol, x, y);
  }
  // The hover report may have made the host switch diagrams, so the symbols below are searched
  // only while the same one is active.
  if (cursor == kNotHit && active_ == diagram) cursor = TrackUnderPoint(x, y);
  if (cursor != kNotHit) return cursor;
  switch (PageBorderNear(x, y)) {
    case 16:
      return cr_SizeNS;
    case 4:
      return cr_SizeWE;
    default:
      return cr_Default;
  }
}

int32_t GESession::LinkCursor(GEGraphicalSymbol& symbol, int32_t x, int32_t y, int32_t otherwise) const {
  return window_->LinkIndexAt(symbol, symbol.CompartmentAt(x, y), x, y) > 0 ? cr_MoveLink : otherwise;
}

// BorderTest gives 0 outside, 1 inside and border flags on an edge. Compartments are tried only
// when the point misses the symbol itself, which covers labels lying outside it.
int32_t GESession::TrackActiveBox(GEGraphicalSymbol& symbol, int32_t x, int32_t y) {
  int32_t flags = BorderTest(BoundsOf(symbol), x, y);
  if (flags != 0) {
    ReportHovered(&symbol);
  } else if (const int32_t index = symbol.CompartmentAt(x, y); index >= 0) {
    flags = BorderTest(symbol.GetCompartment(index)->GetRect(), x, y);
  }
  if (flags == 0) return kNotHit;
  if (flags == 1) return LinkCursor(symbol, x, y, cr_Move);
  return BorderCursor(flags);
}

int32_t GESession::TrackActiveLine(GELine& line, int32_t x, int32_t y) {
  int32_t index = 0;
  const int32_t hit = LineHitTest(line, x, y, false, index);
  if (hit == kHitNothing) return kNotHit;
  ReportHovered(&line);
  switch (hit) {
    case kHitFirstPoint:
    case kHitLastPoint:
      return cr_NewLine;
    case kHitInnerPoint:
      return cr_HandPoint;
    case kHitSegment: {
      // The segment's index is that of its first point: (10, 10) to (10, 50) gives dx = 0 and so
      // the WE arrow.
      const GPoint& a = line.Points().At(index);
      const GPoint& b = line.Points().At(index + 1);
      return SegmentCursor(b.x - a.x, b.y - a.y);
    }
    case kHitCompartment: {
      GERect label = line.GetCompartment(index)->GetRect();
      // Shrinks only the local copy. Top and bottom edges count as inside below, since a label is
      // resized in width only; even a corner such as 20 gets the WE arrow.
      --label.bottom;
      const int32_t flags = BorderTest(label, x, y);
      if (flags == 0) return cr_Default;
      if (flags == 1 || flags == 8 || flags == 16) {
        return window_->LinkIndexAt(line, index, x, y) > 0 ? cr_MoveLink : cr_Move;
      }
      return cr_SizeWE;
    }
    case kHitFirstPointAtFork:
    case kHitLastPointAtFork:
      return cr_Move;
    default:
      return cr_Default;
  }
}

int32_t GESession::TrackUnderPoint(int32_t x, int32_t y) {
  GEDiagram* diagram = active_;
  if (GEBox* box = diagram->SymbolAt(x, y)) {
    ReportHovered(box);
    return LinkCursor(*box, x, y, kNotHit);
  }
  if (GELine* line = diagram->LineAt(x, y, nullptr)) {
    ReportHovered(line);
  } else if (hoveredId_ != 0) {
    // Clearing the id first makes leaving a symbol reported once, with an all-zero record; further
    // moves over empty space stay silent.
    hoveredId_ = 0;
    GECallbackRecord record{0, 0, 0, 0};
    FireCallback(cbt_MouseOverSymbol, record);
  }
  return kNotHit;
}

void GESession::ReportHovered(GEGraphicalObject* symbol) {
  if (symbol->GetId() == hoveredId_) return;
  // Stored before the callback, so tracking that runs during it does not report the same symbol
  // again. The local record leaves record_ untouched for an operation in progress.
  hoveredId_ = symbol->GetId();
  GECallbackRecord record{0, 0, 0, symbol->GetOwnNumber()};
  FireCallback(cbt_MouseOverSymbol, record);
}
