#pragma once
// What the object model asks of the editor's window and text drawing. The window and the
// painter implement these; tests use a recording sink and a fixed-metrics layout.
#include <cstdint>

#include "plano/export.h"

class GECompartment;
class GELine;
class GEPainter;  // the drawing context of one painting pass

// A rectangle by its edges, in diagram units.
struct GERect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const GERect&) const = default;
};

inline GERect UnionOf(const GERect& a, const GERect& b) {
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// Repaint requests in diagram coordinates; the window converts them with its zoom and scroll.
class PLANO_API RepaintSink {
 public:
  virtual ~RepaintSink() = default;
  // The rectangle widened by `margin` on every side.
  virtual void RepaintRect(const GERect& rect, int32_t margin, bool erase) = 0;
  // The rectangle of a segment widened by the zoomed pen width.
  virtual void RepaintSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth) = 0;
  // A ring of `width` units around the rectangle.
  virtual void RepaintRing(const GERect& rect, int32_t width) = 0;
};

// Lays a compartment's text out for a width: sets the compartment's Width (what the text
// needs within the given one) and Height, sets its change flags to 1 when the height changed,
// and answers the width; an invisible compartment gets 0 by 0.
class PLANO_API TextLayout {
 public:
  virtual ~TextLayout() = default;
  virtual int32_t LayOut(GECompartment& compartment, int32_t width) = 0;
  // The same for a line label, with room for the line's adornment.
  virtual int32_t LayOutLineLabel(GECompartment& compartment, int32_t width) = 0;
};
