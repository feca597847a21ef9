// Reading the layout library's rectangles and routes back into the editor objects. The shown
// diagram compares and repaints what moved; a diagram that is not shown takes every value.
#include <vector>

#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

namespace {

// Copies positions and sizes from the layout objects into the boxes, pins, labels and lines,
// clearing their change flags on the way. GEDiagram::ReadBack runs it over the boxes first and the
// lines next, then takes the fork positions itself and clips every line's ends to the shapes. In a
// shown diagram an object's old place is repainted before its fields are overwritten and its new
// place after, so that order has to stay.
class ReadBackPass {
 public:
  ReadBackPass(GEDiagram& diagram, bool shown) : diagram_(diagram), shown_(shown) {}

  void ReadBox(GEBox& box) {
    // The caller has checked that LayoutObject is not null.
    const GRectangle r = static_cast<GNode*>(box.LayoutObject)->GetRect();
    if (Take(box, r)) {
      const int32_t oldWidth = box.Width;
      box.X = r.x;
      box.Y = r.y;
      // Compartments get the difference, not the new width: from 80 to 100 they are passed 20.
      if (r.l != oldWidth) box.WidenCompartments(r.l - oldWidth);
      box.Width = r.l;
      box.Height = r.h;
      Repaint(box, false);
    }
    // Pins and labels are read even if the box kept its rectangle, since they can move by
    // themselves.
    for (int32_t i = 0; i < box.GetPinCount(); ++i) ReadPin(*box.GetPin(i));
    ReadNodeLabels(box);
  }

  void ReadLine(GELine& line) {
    GPath* path = line.GetPath();
    const int32_t n = path->GetPointCount();
    const GPoint* points = path->GetPoint();
    // The stored ends may have been clipped to the shapes by an earlier pass, so the unclipped
    // StartPoint and EndPoint take part in the comparison.
    if (!shown_ || line.Points().DiffersFrom(points, n, line.StartPoint, line.EndPoint)) {
      const bool changed = line.Flags != 0;
      // The old route has to be repainted before ClearPoints drops it. A line with its flags set
      // gets only the new route repainted here.
      if (!changed) Repaint(line);
      std::vector<int32_t> xy;
      xy.reserve(size_t(n) * 2);
      for (int32_t i = 0; i < n; ++i) {
        xy.push_back(points[i].x);
        xy.push_back(points[i].y);
      }
      line.Points().ClearPoints(n);
      // The count is in points, not in numbers: three points arrive as six values, x before y.
      line.SetPoints(n, xy.data());
      Repaint(line);
    } else if (n > 0) {
      // Clipped again from the route's own ends, as a route read anew would be; an empty route
      // leaves the line as empty as it is.
      line.Points().SetPoint(0, line.StartPoint.x, line.StartPoint.y);
      line.Points().SetPoint(n - 1, line.EndPoint.x, line.EndPoint.y);
    }
    line.Flags = 0;
    for (int32_t k = 0; k < line.GetCompartmentCount(); ++k) ReadPathLabel(*line.GetCompartment(k), *path);
  }

 private:
  // Whether the object takes the rectangle; clears its flags.
  bool Take(GEGraphicalObject& object, const GRectangle& r) {
    if (!shown_) {
      object.Flags = 0;
      return true;
    }
    if (object.Flags != 0) {
      object.Flags = 0;
    } else if (object.X == r.x && object.Y == r.y && object.Width == r.l && object.Height == r.h) {
      return false;
    }
    Repaint(object, true);
    return true;
  }

  void Repaint(GEGraphicalObject& object, bool erase) {
    if (shown_) {
      diagram_.Host().Window().RepaintRect({object.X, object.Y, object.X + object.Width, object.Y + object.Height}, 5,
                                           erase);
    }
  }

  void Repaint(GELine& line) {
    if (shown_) line.Invalidate(diagram_.Host().Window());
  }

  void ReadPin(GEPin& pin) {
    auto* connector = static_cast<GConnector*>(pin.LayoutObject);
    if (!connector) return;
    const GRectangle r = connector->BoundingRect();
    // Taken whether or not the rectangle changed: a pin that stays put on a resized box can have a
    // new proportional place.
    pin.RX = connector->getProportionalX();
    pin.RY = connector->getProportionalY();
    if (Take(pin, r)) {
      pin.X = r.x;
      pin.Y = r.y;
      pin.Width = r.l;
      pin.Height = r.h;
      Repaint(pin, false);
    }
    ReadNodeLabels(pin);
  }

  void ReadNodeLabels(GEGraphicalSymbol& symbol) {
    for (int32_t k = 0; k < symbol.GetCompartmentCount(); ++k) {
      GECompartment& c = *symbol.GetCompartment(k);
      c.Flags = 0;
      GBaseLabel* label = c.GetLabel();
      // Only the position is compared and taken; the compartment keeps its size.
      if (!label || (shown_ && label->x == c.X && label->y == c.Y)) continue;
      Repaint(c, true);
      c.X = label->x;
      c.Y = label->y;
      Repaint(c, false);
    }
  }

  void ReadPathLabel(GECompartment& c, GPath& path) {
    c.Flags = 0;
    auto* label = static_cast<GLabel*>(c.GetLabel());
    if (!label || (shown_ && label->x == c.X && label->y == c.Y)) return;
    Repaint(c, true);
    c.X = label->x;
    c.Y = label->y;
    PointCollection points;
    for (int32_t i = 0; i < path.GetPointCount(); ++i) points.AddPoint(path.points[i].x, path.points[i].y);
    // Works on the route's own points, before clipping, and comes before the repaint so that the
    // final place is the one repainted.
    c.SnapToLineEnd(points);
    Repaint(c, false);
    const int32_t segment = label->GetSegInd();
    // A segment needs a point after it: with four points only 0, 1 and 2 pass.
    if (segment >= 0 && segment + 1 < path.GetPointCount()) {
      const GPoint a = path.points[segment], b = path.points[segment + 1];
      c.SetSideFromSegment(a.x - b.x, a.y - b.y);
    }
  }

  GEDiagram& diagram_;
  bool shown_;
};

}  // namespace

void GEDiagram::ReadBack(bool shown) {
  // A failed layout step may have left doubled lengths behind: the editor keeps its geometry.
  if (mirrorBroken_) return;
  ReadBackPass pass(*this, shown);
  for (auto& box : boxes_) {
    if (box->LayoutObject) pass.ReadBox(*box);
  }
  for (auto& line : lines_) {
    if (line->LayoutObject) pass.ReadLine(*line);
  }
  for (auto& fork : forks_) {
    auto* support = static_cast<GSupport*>(fork->LayoutObject);
    if (!support) continue;
    // A fork takes only its position; its size is not read and nothing is repainted for it here.
    fork->Flags = 0;
    fork->X = support->rect.x;
    fork->Y = support->rect.y;
  }
  // Has to be last, as it needs the final place of every box and the unclipped ends that ReadLine
  // put back.
  for (auto& line : lines_) line->ClipEndsToShapes();
}
