/*
 * Paints boxes and pins with their fill, border, picture and compartments, in full or as
 * simplified shapes. PaintBoxSymbol handles one symbol and leaves its outline to DrawBoxShape; the
 * two box entry points send a whole nest of boxes through EachBoxDepthFirst, so that contents land
 * on top of the box that holds them. GEGraphicalSymbol::Paint adds only the selection marks.
 */
#include <cstdlib>
#include <vector>

#include "paint/box_shapes.h"
#include "plano/boxes.h"
#include "plano/symbol_painting.h"

namespace {

// Touching edges count as meeting: a symbol whose bottom is 10 is painted for a clip that starts
// at 10.
bool Meets(const GEGraphicalObject& symbol, const GERect& clip) {
  return !(symbol.Y + symbol.Height < clip.top || clip.bottom < symbol.Y || symbol.X + symbol.Width < clip.left ||
           clip.right < symbol.X);
}

bool Meets(const GERect& r, const GERect& clip) {
  return !(r.bottom < clip.top || clip.bottom < r.top || r.right < clip.left || clip.right < r.left);
}

GERect RectOf(const GEGraphicalObject& symbol) {
  return {symbol.X, symbol.Y, symbol.X + symbol.Width, symbol.Y + symbol.Height};
}

void PaintCompartments(GEGraphicalSymbol& symbol, GEPainter& painter) {
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) PaintCompartment(*symbol.GetCompartment(i), painter);
}

// Compartments placed by the layout library may lie outside their symbol.
void PaintOutlyingCompartments(GEGraphicalSymbol& symbol, GEPainter& painter) {
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    GECompartment& c = *symbol.GetCompartment(i);
    if (c.LayoutObject && Meets(c.GetRect(), painter.GetClipRect())) PaintCompartment(c, painter);
  }
}

PaintBrush FillOf(const GEGraphicalSymbol& symbol, const GEPainter& painter) {
  const GEShape& shape = symbol.GetShape();
  // A shape without background stays hollow in each paint mode, since this test comes first.
  // Black-and-white printing then puts white under symbols that have compartments; one without
  // them keeps its own colour.
  if ((shape.GetShapeStyle() & kStyleNoBackground) != 0) return {true, 0};
  if (painter.GetMode() == kPaintPrintBlackWhite && symbol.GetCompartmentCount() > 0) return {false, 0xFFFFFF};
  int32_t bkg = 0, line = 0;
  shape.GetColors(bkg, line);
  return {false, uint32_t(bkg)};
}

void DrawShape(GEGraphicalSymbol& symbol, GEPainter& painter, const PaintPen& pen) {
  // The old pen and brush are put back afterwards, so one symbol's colours do not carry over into
  // what is drawn next.
  const PaintPen oldPen = painter.SelectPen(pen);
  const PaintBrush oldBrush = painter.SelectBrush(FillOf(symbol, painter));
  DrawBoxShape(painter, symbol.GetShape(), RectOf(symbol));
  painter.SelectBrush(oldBrush);
  painter.SelectPen(oldPen);
}

}  // namespace

void PaintBoxSymbol(GEAbstractBox& symbol, GEPainter& painter) {
  if (!symbol.IsVisible) return;
  if (!Meets(symbol, painter.GetClipRect())) return PaintOutlyingCompartments(symbol, painter);
  const GEShape& shape = symbol.GetShape();
  const bool hasPicture = !symbol.Picture.empty();
  const GERect r = RectOf(symbol);
  // PicStyle above 1 draws the shape and sets the picture on it at PicPosition; other values
  // stretch the picture over the whole rectangle in place of the shape.
  if (!hasPicture || symbol.PicStyle > 1) {
    int32_t bkg = 0, line = 0;
    shape.GetColors(bkg, line);
    const bool noBorder = (shape.GetShapeStyle() & kStyleNoBorder) != 0;
    DrawShape(symbol, painter, noBorder ? PaintPen{true, 0, 0}
                                        : PaintPen{false, painter.ScaleLength(shape.GetLineWidth()), uint32_t(line)});
    if (hasPicture) painter.DrawPictureAt(symbol.Picture, symbol.PicPosition, r.left, r.top, r.right, r.bottom);
  } else {
    painter.DrawPictureStretched(symbol.Picture, r.left, r.top, r.right, r.bottom);
  }
  // With PicStyle 0 the picture stands alone and compartments are not painted; with 1 they go over
  // it.
  if (!(hasPicture && symbol.PicStyle == 0)) PaintCompartments(symbol, painter);
}

namespace {

// The box, then each box inside it after its father, depth first from a work list: boxes nested
// however deep cost no stack.
template <typename PaintOne>
void EachBoxDepthFirst(GEBox& box, PaintOne paintOne) {
  paintOne(box);
  // The list is popped from its end, so children are pushed in reverse. If the box holds A and B,
  // and A holds C, the paint order is box, A, C, B.
  std::vector<GEBox*> boxes(box.ContainedBoxes().rbegin(), box.ContainedBoxes().rend());
  while (!boxes.empty()) {
    GEBox& next = *boxes.back();
    boxes.pop_back();
    paintOne(next);
    boxes.insert(boxes.end(), next.ContainedBoxes().rbegin(), next.ContainedBoxes().rend());
  }
}

void PaintBoxAndPins(GEBox& box, GEPainter& painter) {
  PaintBoxSymbol(box, painter);
  // Pins follow their own box and precede the boxes nested in it.
  for (int32_t i = 0; i < box.GetPinCount(); ++i) PaintBoxSymbol(*box.GetPin(i), painter);
}

void PaintBoxShapeSimplified(GEBox& box, GEPainter& painter) {
  // An invisible box skips only its own shape; the walk still reaches the boxes inside it.
  if (box.IsVisible) {
    const GEShape& shape = box.GetShape();
    int32_t bkg = 0, line = 0;
    shape.GetColors(bkg, line);
    // An active box passes 1 even if it is selected too, a selected one 2, others 0; a shape
    // without border ignores this state.
    const PaintPen oldPen = (shape.GetShapeStyle() & kStyleNoBorder) != 0
                                ? painter.SelectPen(PaintPen{true, 0, 0})
                                : painter.SelectOverviewPen(shape.GetLineWidth(), box.Active ? 1 : box.Selected ? 2 : 0,
                                                            uint32_t(line));
    const bool noFill = (shape.GetShapeStyle() & kStyleNoBackground) != 0;
    const PaintBrush oldBrush = painter.SelectBrush(noFill ? PaintBrush{true, 0} : PaintBrush{false, uint32_t(bkg)});
    DrawBoxShape(painter, shape, RectOf(box));
    painter.SelectBrush(oldBrush);
    painter.SelectPen(oldPen);
  }
}

}  // namespace

void PaintBoxWithContents(GEBox& box, GEPainter& painter) {
  EachBoxDepthFirst(box, [&](GEBox& next) { PaintBoxAndPins(next, painter); });
}

void PaintBoxSimplified(GEBox& box, GEPainter& painter) {
  EachBoxDepthFirst(box, [&](GEBox& next) { PaintBoxShapeSimplified(next, painter); });
}

// The marks of an active or selected box, pin or free comment.
void GEGraphicalSymbol::Paint(GEPainter& painter) {
  if (!Active && !Selected) return;
  painter.DrawFrame(3, 3, 3, X, Y, X + Width, Y + Height);
  painter.DrawFrame(4, Selected ? 2 : 1, 1, X, Y, X + Width, Y + Height);
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    GECompartment& c = *GetCompartment(i);
    if (c.GetAdjustment() > 0) DrawCompartmentFrame(c, painter, Active ? 1 : 2);
  }
}
