#pragma once
// Whether a drawn diagram reads as a user reads it: lines on tracks of their own, clear of the
// boxes they pass, and arrow heads apart and clear of the boxes they do not point at. The
// geometry is the control's, read back in diagram units.
#include <cstdint>
#include <string>
#include <vector>

namespace host_testing {

struct Point {
  double x, y;
};

struct Rect {
  double left, top, right, bottom;
};

struct Line {
  std::vector<Point> points;
  int32_t start, end;  // indices of its boxes
};

// The arrow head at each line's end: this long, and this wide to either side.
struct ArrowHead {
  double length, halfWidth;
};

struct Drawing {
  std::vector<Rect> boxes;
  std::vector<Line> lines;
  double spacing;
  ArrowHead head;
};

using Faults = std::vector<std::string>;

// What keeps the drawing from being read, one fault a text; none for a readable drawing.
Faults unreadable(const Drawing& d);
// The boxes and the points of the lines, for a failure's message.
std::string describe(const Drawing& d);

}  // namespace host_testing
