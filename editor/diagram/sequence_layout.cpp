// The editor's own sequence layout: boxes are lifelines side by side, lines are messages below
// them in the order of the numbers their first compartments start with.
#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

#include "plano/boxes.h"
#include "plano/coordinate_range.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

namespace {

constexpr int32_t kLifelineGap = 200;
constexpr int32_t kMargin = 10;

// Digits are read up to the first other character, so "12: reply" gives 12. A line with no
// compartment, or a text that starts with no digit, gives 0 and so sorts ahead of the lines
// numbered from 1.
int32_t LeadingNumber(const GELine& line) {
  const GECompartment* first = line.GetCompartment(0);
  if (!first) return 0;
  int64_t number = 0;
  for (const char16_t c : first->GetText()) {
    if (c < u'0' || c > u'9') break;
    // The cap is applied at every digit: number never exceeds 2147483647 before it is multiplied
    // by ten, so a digit run of any length stays within 64 bits and the final cast loses nothing.
    number = std::min<int64_t>(number * 10 + (c - u'0'), std::numeric_limits<int32_t>::max());
  }
  return int32_t(number);
}

int32_t CentreX(const GEGraphicalSymbol& s) { return s.X + s.Width / 2; }

// A line from the box to itself counts once, since the two tests are joined into one true or
// false.
int32_t MessageCount(const GEDiagram& diagram, const GEBox& box) {
  int32_t count = 0;
  for (auto& line : diagram.Lines()) count += line->StartBox == &box || line->EndBox == &box;
  return count;
}

// A message needs a box at both ends and a compartment; other lines keep their points.
bool IsMessage(const GELine& line) {
  return line.StartBox && line.EndBox && line.StartBox->IsBox() && line.EndBox->IsBox() &&
         line.GetCompartmentCount() > 0;
}

// The running places add up without bound: they are summed in 64 bits, and what lies beyond the
// coordinate range is placed at its edge.
void PlaceMessage(GELine& line, int64_t& y, GEDiagram& diagram) {
  // y moves down by the heights of all compartments first, which leaves room for the labels above
  // the line. An existing first point can only push it further down: from y 50 with one
  // compartment 15 high the line goes to 65, but to 90 if its first point was there. The next
  // message continues from that y.
  for (int32_t k = 0; k < line.GetCompartmentCount(); ++k) y += line.GetCompartment(k)->Height;
  if (line.Points().Count() > 0) y = std::max<int64_t>(y, line.Points().At(0).y);
  const int32_t a = ClampedToCoordinateRange(y);
  const GEGraphicalSymbol& start = *line.StartBox;
  const GEGraphicalSymbol& end = *line.EndBox;
  const int32_t cx = CentreX(start);
  int64_t labelX = start.X + start.Width;
  // A message from a box to itself is drawn as an open loop, 40 to the right and 20 down from the
  // lifeline.
  if (&start == &end) {
    const int32_t xy[] = {cx, a, cx + 40, a, cx + 40, a + 20, cx, a + 20};
    line.Points().ClearPoints(4);
    line.SetPoints(4, xy);
  } else {
    const int32_t ex = CentreX(end);
    const int32_t xy[] = {cx, a, ex, a};
    line.Points().ClearPoints(2);
    line.SetPoints(2, xy);
    // Labels begin at the right edge of whichever box has its centre further left, so a message
    // pointing left is labelled from its end box.
    if (ex < cx) labelX = end.X + end.Width;
  }
  for (int32_t k = 0; k < line.GetCompartmentCount(); ++k) {
    GECompartment& c = *line.GetCompartment(k);
    // Each label's bottom edge rests on the line, and the labels follow one another to the right.
    c.Y = a - c.Height;
    c.X = SpanPartInCoordinateRange(labelX, c.Width);
    labelX += c.Width;
  }
  if (line.Flags != 0) diagram.SetModified(true);
  line.Flags = 0;
}

}  // namespace

// An X of 0 marks a box as not yet placed. Boxes with another X keep it, and the new ones go to
// the right of them all.
void GEDiagram::PlaceSequence() {
  int64_t x = kMargin;
  int32_t top = kMargin;
  std::vector<GEBox*> unplaced;
  for (auto& box : boxes_) {
    top = std::max(top, box->Height);
    if (box->X != 0) {
      x = std::max<int64_t>(x, box->X + box->Width);
    } else {
      unplaced.push_back(box.get());
    }
  }
  if (!unplaced.empty()) {
    std::vector<int32_t> counts;
    for (GEBox* box : unplaced) counts.push_back(MessageCount(*this, *box));
    std::vector<int32_t> order(unplaced.size());
    std::iota(order.begin(), order.end(), 0);
    // The ascending order is walked backwards, so the box with the most lines comes leftmost.
    // Equal counts come out reversed: counts 1, 3, 3 place the third box, then the second, then
    // the first.
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return counts[a] < counts[b]; });
    for (auto i = order.rbegin(); i != order.rend(); ++i) {
      GEBox& box = *unplaced[*i];
      box.X = SpanPartInCoordinateRange(x, box.Width);
      x += box.Width + kLifelineGap;
    }
  }
  for (auto& box : boxes_) {
    if (box->Flags == 0) continue;
    box->Flags = 0;
    modified_ = true;
    box->Y = 0;
  }
  for (auto& comment : freeComments_) {
    if (comment->Flags == 0) continue;
    comment->Flags = 0;
    modified_ = true;
    if (IsShown()) comment->Invalidate(Host().Window());
  }
  // Messages start below the tallest box: with heights 40 and 60, y starts at 70.
  int64_t y = top + kMargin;
  // The sort must precede the placing, as y only runs downwards. Being stable, it leaves lines
  // with the same number in their present order.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const auto& a, const auto& b) { return LeadingNumber(*a) < LeadingNumber(*b); });
  for (auto& line : lines_) {
    if (IsMessage(*line)) PlaceMessage(*line, y, *this);
  }
}

bool GEDiagram::SortLinesByFirstY() {
  const int32_t n = GetLineCount();
  std::vector<int32_t> order(size_t(n), 0), keys(size_t(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    order[size_t(i)] = i;
    const PointCollection& points = lines_[size_t(i)]->Points();
    keys[size_t(i)] = points.Count() > 0 ? points.At(0).y : 0;
  }
  // When SortByKeys returns false, lines_ is left as it was. Otherwise order must name each index
  // exactly once, because the lines are moved out of lines_ one by one.
  if (!SortByKeys(n, order.data(), keys.data())) return false;
  std::vector<std::unique_ptr<GELine>> sorted;
  sorted.reserve(size_t(n));
  for (const int32_t index : order) sorted.push_back(std::move(lines_[size_t(index)]));
  lines_ = std::move(sorted);
  return true;
}
