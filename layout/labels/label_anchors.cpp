// The normalisation that follows keeps one edge of each label on its segment: the edge is
// marked by a negative size, which then means that x (or y) is the right (or bottom) edge.
#include <algorithm>

#include "labels/rectilinear_labels.h"

namespace labels {

namespace {

void flipWidth(LabelRecord& l) {
  l.x += l.w;
  l.w = -l.w;
}

void flipHeight(LabelRecord& l) {
  l.y += l.h;
  l.h = -l.h;
}

LabelRecord anchored(LabelRecord l, const UsedSegment& s, int32_t delta) {
  const bool vertical = s.Vertical();
  if (l.anchorFar) vertical ? flipHeight(l) : flipWidth(l);
  if (vertical) {
    if (l.x < s.a.x && l.w > 0) flipWidth(l);
    if (l.y < std::min(s.a.y, s.b.y) + delta / 2 && l.h > 0) flipHeight(l);
  } else {
    if (l.y < s.a.y && l.h > 0) flipHeight(l);
    if (l.x < std::min(s.a.x, s.b.x) + delta / 2 && l.w > 0) flipWidth(l);
  }
  return l;
}

}  // namespace

void WriteAnchored(const RectilinearLayout& layout, int32_t delta) {
  for (const LabelRecord& record : layout.labels) {
    const PathRecord& path = layout.paths[static_cast<size_t>(record.path)];
    const LabelRecord l = anchored(record, path.segments[static_cast<size_t>(record.segment)], delta);
    GLabel* label = record.label;
    label->x = l.x;
    label->y = l.y;
    label->l = l.w;
    label->h = l.h;
    label->segment = record.segment + path.leftOut;
  }
}

void ReleaseAnchors(const RectilinearLayout& layout) {
  for (const LabelRecord& record : layout.labels) {
    GLabel* label = record.label;
    if (label->l < 0) {
      label->l = -label->l;
      label->x -= label->l;
    }
    if (label->h < 0) {
      label->h = -label->h;
      label->y -= label->h;
    }
    label->x += 1;
    label->y += 1;
    label->l -= 2;
    label->h -= 2;
  }
}

}  // namespace labels
