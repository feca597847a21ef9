/*
 * Paints one compartment: its picture, its adornment (an edge line, triangle or arrow) and its
 * text. PaintCompartment starts an Areas pair with both rectangles equal; the picture and then the
 * adornment may take room from the text part, and what remains goes to the painter's TextPainter
 * in device units. That order matters, since the text is placed by whatever the earlier steps
 * left. Steps that select a pen or brush put the old one back. DrawCompartmentFrame stands apart
 * and only outlines the rectangle.
 */
#include <cstdlib>
#include <vector>

#include "plano/boxes.h"
#include "plano/lines.h"
#include "plano/painter.h"
#include "plano/symbol_painting.h"

namespace {

enum Adornment : int32_t {
  kUnderLine = 1,
  kBlackTriangle = 2,
  kUpperLine = 3,
  kDirectionArrow = 4,
  kReverseBlackTriangle = 5,
  kReverseDirectionArrow = 6,
};

enum Pointing { kRight, kLeft, kUp, kDown };
enum Placing { kBelow, kAbove, kOnRight, kOnLeft };

// Both tables are indexed by the same three-bit direction and must be changed together: entry 1
// means pointing left and placed above, entry 5 pointing left and placed below.
constexpr Pointing kPointingOf[8] = {kRight, kLeft, kUp, kDown, kRight, kLeft, kUp, kDown};
constexpr Placing kPlacingOf[8] = {kBelow, kAbove, kOnRight, kOnLeft, kAbove, kBelow, kOnLeft, kOnRight};
constexpr int32_t kArrowRoom = 6;
constexpr int32_t kArrowInset = 3;
constexpr int32_t kShaftInset = 4;
constexpr int32_t kHeadLength = 6;
constexpr int32_t kHeadHalfWidth = 3;

Pointing Reversed(Pointing p) {
  switch (p) {
    case kRight: return kLeft;
    case kLeft: return kRight;
    case kUp: return kDown;
    default: return kUp;
  }
}

// The compartment's rectangle and the part of it left for the text.
struct Areas {
  GERect rect;
  GERect text;
};

void DrawPicture(GECompartment& c, GEPainter& painter, Areas& a) {
  if (c.Picture.empty()) return;
  const int32_t w = c.PicWidth, h = c.PicHeight;
  int32_t x = a.rect.left;
  // Pictures on the left or right take their width from the text; any other position centres the
  // picture at the top and pushes the text down by its height.
  if (c.PicPosition == 1) {
    a.text.left += w;
  } else if (c.PicPosition == 2) {
    x = a.rect.right - w;
    a.text.right -= w;
  } else {
    x = (a.rect.left + a.rect.right - w) / 2;
    a.text.top += h;
  }
  painter.DrawPictureStretched(c.Picture, x, a.rect.top, x + w + 2, a.rect.top + h + 2);
}

void Segment(GEPainter& painter, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter.MoveTo(x1, y1);
  painter.LineTo(x2, y2);
}

void DrawEdgeLine(GECompartment& c, GEPainter& painter, const GERect& r, int32_t y) {
  int32_t from = r.left, to = r.right;
  auto* box = dynamic_cast<GEAbstractBox*>(c.GetOwner());
  // In a box, an adjustment of zero or less makes the line span the box between its margins;
  // otherwise it keeps to the compartment's own edges.
  if (box && c.GetAdjustment() <= 0) {
    from = box->X + box->LeftMargin();
    to = box->X + box->Width - box->RightMargin();
  }
  Segment(painter, from, y, to, y);
}

void FillTriangle(GEPainter& painter, std::vector<PaintPoint> points) {
  const PaintPen oldPen = painter.SelectPen(PaintPen{true, 0, 0});
  const PaintBrush oldBrush = painter.SelectBrush(PaintBrush{false, 0});
  painter.Polygon(points.data(), 3);
  painter.SelectBrush(oldBrush);
  painter.SelectPen(oldPen);
}

void DrawTriangle(GEPainter& painter, Areas& a, Pointing pointing, Placing placing, int32_t fontHeight) {
  // The size follows the font, whose height may be negative. A height of -16 gives h = 16, q = 4,
  // b = 12, b15 = 18 and b05 = 6, so a right-pointing triangle has its base at R - 18, its tip at
  // R - 6 and spans T to T + 24.
  const int32_t h = std::abs(fontHeight), q = h / 4, b = h - q;
  const int32_t b15 = b + b / 2, b05 = b / 2;
  const auto [L, T, R, B] = a.rect;
  if (pointing == kRight) return FillTriangle(painter, {{R - b15, T}, {R - b05, T + b}, {R - b15, T + 2 * b}});
  if (pointing == kLeft) {
    a.text.left += 2 * b;
    return FillTriangle(painter, {{L + b15, T}, {L + b05, T + b}, {L + b15, T + 2 * b}});
  }
  const int32_t x = placing == kOnRight ? R - 2 * b : L;
  if (placing != kOnRight) a.text.left += 2 * b;
  if (pointing == kUp) return FillTriangle(painter, {{x, T + b15}, {x + b, T + b05}, {x + 2 * b, T + b15}});
  FillTriangle(painter, {{x, T + b05 + q}, {x + b, T + b15 + q}, {x + 2 * b, T + b05 + q}});
}

void DrawArrow(GEPainter& painter, Areas& a, Pointing pointing, Placing placing) {
  const auto [L, T, R, B] = a.rect;
  PaintPoint tail, tip;
  if (placing == kAbove || placing == kBelow) {
    const int32_t y = placing == kAbove ? T + kShaftInset : B - kShaftInset;
    if (placing == kAbove) a.text.top += kArrowRoom;
    tail = {L + kArrowInset, y};
    tip = {R - kArrowInset, y};
  } else {
    const int32_t x = placing == kOnLeft ? L + kShaftInset : R - kShaftInset;
    if (placing == kOnLeft) a.text.left += kArrowRoom;
    tail = {x, T};
    tip = {x, B};
  }
  // The shaft is first laid left to right or top to bottom. The swap turns it round, and `back`
  // then sends the barbs from the tip towards the tail.
  if (pointing == kLeft || pointing == kUp) std::swap(tail, tip);
  Segment(painter, tail.x, tail.y, tip.x, tip.y);
  const int32_t back = (pointing == kRight || pointing == kDown) ? -kHeadLength : kHeadLength;
  if (placing == kAbove || placing == kBelow) {
    Segment(painter, tip.x, tip.y, tip.x + back, tip.y + kHeadHalfWidth);
    Segment(painter, tip.x, tip.y, tip.x + back, tip.y - kHeadHalfWidth);
  } else {
    Segment(painter, tip.x, tip.y, tip.x + kHeadHalfWidth, tip.y + back);
    Segment(painter, tip.x, tip.y, tip.x - kHeadHalfWidth, tip.y + back);
  }
}

void DrawAdornment(GECompartment& c, GEPainter& painter, Areas& a, int32_t fontHeight) {
  const int32_t code = c.GetShape().GetAdornment();
  // Masking keeps the table index within 0 to 7: a LabelSide of 10 gives 2, pointing up and placed
  // on the right. The reversed codes below flip the pointing but leave the placing.
  const int32_t direction = c.LabelSide & 7;
  const Pointing pointing = kPointingOf[direction];
  const Placing placing = kPlacingOf[direction];
  switch (code) {
    case kUnderLine: return DrawEdgeLine(c, painter, a.rect, a.rect.bottom);
    case kUpperLine: return DrawEdgeLine(c, painter, a.rect, a.rect.top);
    case kBlackTriangle: return DrawTriangle(painter, a, pointing, placing, fontHeight);
    case kReverseBlackTriangle: return DrawTriangle(painter, a, Reversed(pointing), placing, fontHeight);
    case kDirectionArrow: return DrawArrow(painter, a, pointing, placing);
    case kReverseDirectionArrow: return DrawArrow(painter, a, Reversed(pointing), placing);
    default: return;
  }
}

bool RunsUpward(const GECompartment& c) {
  auto* box = dynamic_cast<GEBox*>(c.GetOwner());
  return box && box->GetAlignment() == 2;
}

}  // namespace

void PaintCompartment(GECompartment& c, GEPainter& painter) {
  if (!c.GetOwner() || !c.IsVisible) return;
  Areas a{c.GetRect(), c.GetRect()};
  DrawPicture(c, painter, a);
  // Without text the adornment is skipped as well, and the picture alone is shown.
  if (c.GetText().empty()) return;
  const GEFont* font = c.GetFont() ? c.GetFont() : painter.DefaultFont;
  const int32_t fontHeight = font ? font->Height : 0;
  const int32_t deviceHeight = painter.ScaleLengthY(fontHeight);
  int32_t bkg = 0, line = 0;
  c.GetShape().GetColors(bkg, line);
  const PaintPen oldPen =
      painter.SelectPen(PaintPen{false, painter.ScaleLength(c.GetShape().GetLineWidth()), uint32_t(line)});
  DrawAdornment(c, painter, a, fontHeight);
  painter.SelectPen(oldPen);
  // Text whose height is at most 2 device units, of either sign, is left out, but its adornment
  // has been drawn by then.
  if ((deviceHeight >= -2 && deviceHeight <= 2) || !font || !painter.TextPainter) return;
  GERect device = painter.TransformRect(a.text);
  if (dynamic_cast<GELine*>(c.GetOwner())) device.left += 1;
  painter.TextPainter->PaintText(c, painter, device, *font, deviceHeight, RunsUpward(c));
}

void DrawCompartmentFrame(GECompartment& c, GEPainter& painter, int32_t role) {
  if (c.Width == 0) return;
  const GERect r = c.GetRect();
  painter.DrawFrame(0, 3, 2, r.left, r.top, r.right, r.bottom);
  painter.DrawFrame(1, role, 1, r.left, r.top, r.right, r.bottom);
}
