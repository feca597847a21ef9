// Painting a whole diagram in its painting order, and the rectangles it covers.
#include <climits>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"
#include "plano/painter.h"
#include "plano/symbol_painting.h"

namespace {

// Paint, PaintWithSelection and PaintSimplified give the painter the diagram's default font and
// then draw in layers, later ones covering earlier ones: comments, boxes, lifelines, then lines.
// They start only with boxes the diagram itself owns, because a box inside another is drawn by its
// container. PaintWithSelection limits its boxes, forks and lines to those with a layout object
// and puts the active symbol or the selection beneath the lines. The rectangles come from one
// shared pass over the symbols, and a right edge still at its starting value afterwards means that
// there were none.
bool LiesInDiagram(const GEBox& box, const GEDiagram& diagram) { return box.GetOwner() == &diagram; }

// The line leaves the middle of the bottom edge, rounded down: a box at X 20 with width 101 has it
// at 20 + 50 = 70.
void PaintLifeline(GEBox& box, GEPainter& painter, int32_t bottom) {
  painter.DrawLifeline(box.X + box.Width / 2, box.Y + box.Height, bottom);
}

// A fork is where its lines meet; only its frame, when asked for, is drawn.
void PaintFork(GEFork& fork, GEPainter& painter, bool withFrame) {
  if (!withFrame || !fork.IsVisible) return;
  int32_t bkg = 0, line = 0;
  fork.GetShape().GetColors(bkg, line);
  // Selecting returns the previous pen and brush, which are put back at the end so that the next
  // symbol is not drawn with this frame's settings.
  const PaintPen oldPen = painter.SelectPen(1, 0, uint32_t(line));
  const PaintBrush oldBrush = painter.SelectBrush(PaintBrush{true, 0});
  GERect r;
  fork.GetBounds(r);
  painter.Rectangle(r.left, r.top, r.right, r.bottom);
  painter.SelectBrush(oldBrush);
  painter.SelectPen(oldPen);
}

void PaintCommentSimplified(GEFreeComment& comment, GEPainter& painter) {
  if (!comment.IsVisible) return;
  int32_t bkg = 0, line = 0;
  comment.GetShape().GetColors(bkg, line);
  const PaintPen oldPen = painter.SelectOverviewPen(1, comment.Selected ? 2 : 0, uint32_t(line));
  const PaintBrush oldBrush = painter.SelectBrush(PaintBrush{true, 0});
  painter.Rectangle(comment.X, comment.Y, comment.X + comment.Width, comment.Y + comment.Height);
  painter.SelectBrush(oldBrush);
  painter.SelectPen(oldPen);
}

// Only the outline: the symbols inside stay in sight.
void DashedFrame(GEPainter& painter, const GERect& rect) {
  // The corners are transformed here, so DashedPolygon receives transformed points and not diagram
  // coordinates.
  const GERect d = painter.TransformRect(rect);
  const PaintPoint corners[] = {{d.left, d.top}, {d.right, d.top}, {d.right, d.bottom}, {d.left, d.bottom}};
  const PaintPen oldPen = painter.SelectPen(PaintPen{false, 1, painter.RoleColor(2)});
  const PaintBrush oldBrush = painter.SelectBrush(PaintBrush{true, 0});
  DashState dash = painter.StartDash(4, 4);
  painter.DashedPolygon(dash, corners, 4);
  painter.SelectBrush(oldBrush);
  painter.SelectPen(oldPen);
}

// A symbol drawn again over everything, with its marks; a container brings its contents along,
// so that it never hides them.
void Redraw(GEGraphicalSymbol& symbol, GEPainter& painter) {
  if (symbol.IsLine()) {
    PaintLine(static_cast<GELine&>(symbol), painter);
  } else if (symbol.IsBox()) {
    PaintBoxWithContents(static_cast<GEBox&>(symbol), painter);
  } else if (!symbol.IsFork()) {
    PaintBoxSymbol(static_cast<GEAbstractBox&>(symbol), painter);
  }
  // Comes after the body, which would otherwise cover the marks. For a fork this is the only call
  // made.
  symbol.Paint(painter);
}

}  // namespace

// In a sequence diagram each box that lies in the diagram has its lifeline down to the bottom.
void GEDiagram::PaintLifelines(GEPainter& painter, int32_t bottom, bool mirroredOnly) {
  if (Layout != kSequenceLayout) return;
  for (auto& box : boxes_) {
    // With mirroredOnly set, a box without a layout object gets no lifeline, matching the boxes
    // that PaintWithSelection draws.
    if (LiesInDiagram(*box, *this) && (box->LayoutObject || !mirroredOnly)) PaintLifeline(*box, painter, bottom);
  }
}

// Of clip only the bottom is used, as the end of the lifelines; symbols outside the rectangle are
// still handed to the painter.
void GEDiagram::Paint(GEPainter& painter, const GERect& clip) {
  painter.DefaultFont = &defaultFont_;
  for (auto& comment : freeComments_) PaintBoxSymbol(*comment, painter);
  for (auto& box : boxes_) {
    if (LiesInDiagram(*box, *this)) PaintBoxWithContents(*box, painter);
  }
  PaintLifelines(painter, clip.bottom, false);
  const bool frames = Host().GetOption(oc_ForkFrame) != 0;
  for (auto& fork : forks_) PaintFork(*fork, painter, frames);
  for (auto& line : lines_) PaintLine(*line, painter);
  for (auto& pin : pins_) PaintBoxSymbol(*pin, painter);
}

void GEDiagram::PaintWithSelection(GEPainter& painter, bool noHighlight, const GERect& clip) {
  painter.DefaultFont = &defaultFont_;
  for (auto& comment : freeComments_) PaintBoxSymbol(*comment, painter);
  for (auto& box : boxes_) {
    if (box->LayoutObject && LiesInDiagram(*box, *this)) PaintBoxWithContents(*box, painter);
  }
  PaintLifelines(painter, clip.bottom, true);
  const bool frames = Host().GetOption(oc_ForkFrame) != 0;
  for (auto& fork : forks_) {
    if (fork->LayoutObject) PaintFork(*fork, painter, frames);
  }
  // Drawn before the lines, so that a box painted again does not hide the lines that run over it.
  PaintHighlight(painter, noHighlight);
  for (auto& line : lines_) {
    if (line->LayoutObject) PaintLine(*line, painter);
  }
}

void GEDiagram::PaintHighlight(GEPainter& painter, bool noHighlight) {
  if (active_) {
    // noHighlight holds back only the active symbol; a selection is drawn whatever its value.
    if (!noHighlight) Redraw(*active_, painter);
    return;
  }
  GERect rect;
  if (GetSelectionSize() == 0) return;
  // The frame goes first and the selected symbols over it. A selection whose rectangle has no area
  // gets no frame.
  if (GetSelectionRect(rect)) DashedFrame(painter, rect);
  for (GEFreeComment* comment : selectedComments_) Redraw(*comment, painter);
  for (GEBox* box : selectedBoxes_) Redraw(*box, painter);
  for (GELine* line : selectedLines_) Redraw(*line, painter);
}

// Fork frames and pins have no place in this view.
void GEDiagram::PaintSimplified(GEPainter& painter, int32_t bottom) {
  painter.DefaultFont = &defaultFont_;
  for (auto& comment : freeComments_) PaintCommentSimplified(*comment, painter);
  for (auto& box : boxes_) {
    if (LiesInDiagram(*box, *this)) PaintBoxSimplified(*box, painter);
  }
  PaintLifelines(painter, bottom, false);
  for (auto& line : lines_) PaintLineSimplified(*line, painter);
}

void GEDiagram::AddSymbolsToBounds(GERect& rect) {
  for (auto& box : boxes_) box->AddToBounds(rect);
  for (auto& line : lines_) line->AddToBounds(rect);
  for (auto& fork : forks_) fork->AddToBounds(rect);
  for (auto& comment : freeComments_) comment->AddToBounds(rect);
}

namespace {

// One above INT_MIN, so that it mirrors the INT_MAX used for the left and top edges.
constexpr int32_t kLowest = -INT_MAX;

GERect Widened(const GERect& r, int32_t by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

GERect GEDiagram::GetContentsRect() {
  // Left and top start at 10 rather than INT_MAX, so a diagram whose symbols all lie further in
  // still has its rectangle start at 0 after widening.
  GERect rect{10, 10, kLowest, kLowest};
  AddSymbolsToBounds(rect);
  // Must come before the widening, which would overflow on kLowest. An empty diagram gives {10,
  // 10, 10, 10} and so returns {0, 0, 20, 20}.
  if (rect.right == kLowest) rect.right = rect.bottom = 10;
  return Widened(rect, 10);
}

GERect GEDiagram::GetExtent() {
  GERect rect = GetSymbolsRect();
  // Stands in for an empty diagram, which then returns {10, 10, 30, 30}.
  if (rect.right == kLowest) rect = {20, 20, 20, 20};
  return Widened(rect, 10);
}

// Without symbols the result stays inverted, left above right, so callers have to test for that
// before calculating with it.
GERect GEDiagram::GetSymbolsRect() {
  GERect rect{INT_MAX, INT_MAX, kLowest, kLowest};
  AddSymbolsToBounds(rect);
  return rect;
}
