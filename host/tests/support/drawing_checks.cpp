/*
 * Finds what makes a drawn diagram hard to read, by plane geometry on its boxes and lines. Helpers
 * measure distances and crossings; three checks apply them to pairs of lines, to lines against
 * boxes and to arrow heads. Each check appends to one shared fault list, which stays empty for a
 * readable drawing. A line must have at least two points, since its last segment is read without a
 * test.
 */
#include "support/drawing_checks.h"

#include <algorithm>
#include <cmath>

namespace host_testing {
namespace {

// Twice the signed area of the triangle: the sign tells on which side of o-a the point b lies,
// zero that all three are in line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Clamps the foot of the perpendicular to the segment: for p (5,3) and (0,0)-(4,0), t is 20/16,
// cut to 1, so the distance is taken to (4,0).
double distanceToSegment(Point p, Point a, Point b) {
  const double length2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
  if (length2 == 0) return distance(p, a);
  const double t = std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length2, 0.0, 1.0);
  return distance(p, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
}

double distanceToRect(Point p, const Rect& r) {
  const double dx = std::max({r.left - p.x, 0.0, p.x - r.right});
  const double dy = std::max({r.top - p.y, 0.0, p.y - r.bottom});
  return std::hypot(dx, dy);
}

// Segments that merely touch or lie on one line give a zero product and do not count.
bool properlyCross(Point a, Point b, Point c, Point d) {
  return cross(a, b, c) * cross(a, b, d) < 0 && cross(c, d, a) * cross(c, d, b) < 0;
}

// Zero where the segment meets the rectangle.
double segmentToRect(Point a, Point b, const Rect& r) {
  const Point corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
  // A segment wholly inside crosses no side, so its ends are tested before the sides.
  if (distanceToRect(a, r) == 0 || distanceToRect(b, r) == 0) return 0;
  double nearest = std::min(distanceToRect(a, r), distanceToRect(b, r));
  for (int i = 0; i < 4; ++i) {
    if (properlyCross(a, b, corners[i], corners[(i + 1) % 4])) return 0;
    // Without a crossing, the shortest way starts at an end of the segment or at a corner; a
    // corner lying on the segment gives zero here.
    nearest = std::min(nearest, distanceToSegment(corners[i], a, b));
  }
  return nearest;
}

std::string at(Point p) {
  return "(" + std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)) + ")";
}

}  // namespace

std::string describe(const Drawing& d) {
  std::string text;
  for (size_t i = 0; i < d.boxes.size(); ++i) {
    const Rect& r = d.boxes[i];
    text += "box " + std::to_string(i) + ": " + at({r.left, r.top}) + "-" + at({r.right, r.bottom}) + "\n";
  }
  for (size_t i = 0; i < d.lines.size(); ++i) {
    text += "line " + std::to_string(i) + ":";
    for (Point p : d.lines[i].points) text += " " + at(p);
    text += "\n";
  }
  return text;
}

namespace {

// A line keeps a spacing from the boxes it passes; out of its own box, and into it, it reaches
// at least a spacing away from the box before it turns or ends.
void segmentsAlongBoxes(const Drawing& d, Faults& faults) {
  for (size_t i = 0; i < d.lines.size(); ++i) {
    const Line& line = d.lines[i];
    const size_t last = line.points.size() - 1;
    for (size_t k = 1; k <= last; ++k) {
      const Point a = line.points[k - 1], b = line.points[k];
      for (size_t box = 0; box < d.boxes.size(); ++box) {
        const Rect& r = d.boxes[box];
        double apart = segmentToRect(a, b, r);
        // The first segment starts at its own box, so its distance from there says nothing; its
        // far end is measured instead, and for the last segment the near end.
        if (k == 1 && static_cast<int32_t>(box) == line.start) {
          apart = distanceToRect(b, r);
        } else if (k == last && static_cast<int32_t>(box) == line.end) {
          apart = distanceToRect(a, r);
        }
        if (apart < d.spacing) {
          faults.push_back("line " + std::to_string(i) + " runs " + at(a) + "-" + at(b) + " along box " +
                           std::to_string(box));
        }
      }
    }
  }
}

// Where two lines run side by side, each keeps a track of its own, a spacing from the other's; laid
// on each other, which goes where can no longer be read.
void linesSideBySide(const Drawing& d, Faults& faults) {
  for (size_t i = 0; i < d.lines.size(); ++i) {
    for (size_t j = i + 1; j < d.lines.size(); ++j) {
      const std::vector<Point>& p = d.lines[i].points;
      const std::vector<Point>& q = d.lines[j].points;
      for (size_t k = 1; k < p.size(); ++k) {
        for (size_t m = 1; m < q.size(); ++m) {
          const Point a = p[k - 1], b = p[k];
          const double length = distance(a, b);
          // Only exactly parallel segments are compared; a second segment without length passes
          // the cross test but gets low equal to high below.
          if (length == 0 || cross({0, 0}, {b.x - a.x, b.y - a.y}, {q[m].x - q[m - 1].x, q[m].y - q[m - 1].y}) != 0) {
            continue;
          }
          auto along = [&](Point r) { return ((r.x - a.x) * (b.x - a.x) + (r.y - a.y) * (b.y - a.y)) / length; };
          const double low = std::max(0.0, std::min(along(q[m - 1]), along(q[m])));
          const double high = std::min(length, std::max(along(q[m - 1]), along(q[m])));
          // For (0,0)-(100,0) and (60,4)-(150,4), the shared stretch is 60 to 100 and apart is
          // 400/100, or 4; a spacing of 8 makes that a fault, a spacing of 4 does not.
          const double apart = std::abs(cross(a, b, q[m - 1])) / length;
          const std::string pair = "lines " + std::to_string(i) + " and " + std::to_string(j);
          if (high <= low || apart >= d.spacing) continue;
          faults.push_back(apart == 0 ? pair + " share a stretch" : pair + " run " + std::to_string(apart) + " apart");
        }
      }
    }
  }
}

// The box that an arrow head at the line's end covers.
Rect headOf(const Line& line, ArrowHead size) {
  const Point tip = line.points.back();
  const Point from = line.points[line.points.size() - 2];
  // The last two points must differ, as the direction is divided by their distance. A tip at
  // (100,50) reached from (60,50), with length 10 and half width 4, gives the box
  // (90,46)-(100,54).
  const double length = distance(tip, from);
  const double bx = (from.x - tip.x) / length, by = (from.y - tip.y) / length;
  const Point corners[] = {{tip.x + size.length * bx + size.halfWidth * by, tip.y + size.length * by - size.halfWidth * bx},
                           {tip.x + size.length * bx - size.halfWidth * by, tip.y + size.length * by + size.halfWidth * bx}};
  Rect head{tip.x, tip.y, tip.x, tip.y};
  for (Point c : corners) {
    head = {std::min(head.left, c.x), std::min(head.top, c.y), std::max(head.right, c.x), std::max(head.bottom, c.y)};
  }
  return head;
}

// Arrow heads lie apart, and each clear of every box but the one it points at: a head that
// reaches from box to box fills the gap the line crosses.
void crampedHeads(const Drawing& d, Faults& faults) {
  std::vector<Rect> heads;
  for (const Line& line : d.lines) heads.push_back(headOf(line, d.head));
  for (size_t i = 0; i < heads.size(); ++i) {
    for (size_t j = i + 1; j < heads.size(); ++j) {
      const Rect &a = heads[i], &b = heads[j];
      // Heads that share only an edge do not overlap, while a head that just reaches a box does
      // touch it below.
      if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
        faults.push_back("the heads of lines " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
      }
    }
    for (size_t box = 0; box < d.boxes.size(); ++box) {
      const Rect &h = heads[i], &r = d.boxes[box];
      if (static_cast<int32_t>(box) != d.lines[i].end && h.left <= r.right && r.left <= h.right &&
          h.top <= r.bottom && r.top <= h.bottom) {
        faults.push_back("the head of line " + std::to_string(i) + " touches box " + std::to_string(box));
      }
    }
  }
}

}  // namespace

Faults unreadable(const Drawing& d) {
  Faults faults;
  linesSideBySide(d, faults);
  segmentsAlongBoxes(d, faults);
  crampedHeads(d, faults);
  return faults;
}

}  // namespace host_testing
