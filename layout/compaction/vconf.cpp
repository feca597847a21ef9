// Variables, separation pairs and write-back of one compaction pass.
#include "compaction/vconf.h"

#include <algorithm>
#include <numeric>

#include "compaction/segment_order.h"
#include "compaction/visibility.h"
#include "darvik/diagram.h"

namespace {

GNode* nodeAt(const GDiagram& d, int32_t i) { return static_cast<GNode*>(d.nodes->Get(i)); }
GSupport* supportAt(const GDiagram& d, int32_t i) { return static_cast<GSupport*>(d.supports->Get(i)); }

// Saturates instead of wrapping: callers add in 64 bits, and a sum past INT32_MAX becomes
// INT32_MAX, so a range at the edge of the coordinates keeps its order.
int32_t clampToInt(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// The constructor drops every path that fails here, which is why the later steps may read the
// first two points and both end nodes without checking them again.
bool IsCompactable(const GPath* path) {
  return path->shape == pathtype::rectilinear && path->points.size() >= 2 && path->invalid == 0 &&
         path->startNode != nullptr && path->endNode != nullptr;
}

namespace {

// Does for labels what PassAxis does for rectangles. A length may be negative, for a label that
// reaches from its position toward smaller values, and in the horizontal pass the height is 0, so
// a label counts there only at its own y.
struct LabelAxis {
  const PassAxis& axis;
  int32_t Pos(const GLabel* l) const { return axis.vertical ? l->y : l->x; }
  int32_t Cross(const GLabel* l) const { return axis.vertical ? l->x : l->y; }
  int32_t Length(const GLabel* l) const { return axis.vertical ? l->h : l->l; }
  int32_t Height(const GLabel* l) const { return axis.vertical ? l->l : 0; }
  void PutPos(GLabel* l, int32_t v) const { (axis.vertical ? l->y : l->x) = v; }
};

const GPath* pathOf(const GLabel* label) { return static_cast<const GPath*>(label->owner); }

// The label's segment as its two points, or false when the label names no segment of its path.
bool segmentOf(const GLabel* label, GPoint& first, GPoint& second) {
  const GPath* path = pathOf(label);
  // A label's segment index s names points s and s + 1, while segment variables are numbered by
  // their later point; the same stretch is therefore s here and s + 1 there.
  const int32_t s = label->GetSegInd();
  if (path == nullptr || s < 0 || s + 1 >= path->GetPointCount()) return false;
  first = path->points[s];
  second = path->points[s + 1];
  return true;
}

// The value 255 has every bit set but counts as no flag at all, so it has to be ruled out before
// the bit is tested.
bool labelFlagged(const GLabel* label, uint8_t bit) {
  const auto flags = static_cast<uint8_t>(label->adjustment);
  return flags != 255 && (flags & bit) != 0;
}

// 0 for labels at the start of a segment running forward or the end of one running back, 2 for
// the opposite, 1 for the free ones; the group is ordered so.
int32_t sideCode(const GLabel* label, const PassAxis& axis) {
  GPoint a;
  GPoint b;
  segmentOf(label, a, b);
  const bool start = labelFlagged(label, 1);
  const bool end = labelFlagged(label, 2);
  if (axis.Pos(a) == axis.Pos(b) || (!start && !end)) return 1;
  const bool forward = axis.Pos(b) > axis.Pos(a);
  // The start flag wins when both are set. On a segment from 10 to 50 a start label gives 0 and an
  // end label 2; on one from 50 to 10 the two are swapped.
  return (start && forward) || (!start && end && !forward) ? 0 : 2;
}

}  // namespace

// A label without a valid segment gives false before the unset points are compared.
bool LabelSegmentAlong(const GLabel* label, const PassAxis& axis) {
  GPoint a;
  GPoint b;
  return segmentOf(label, a, b) && axis.Cross(a) == axis.Cross(b);
}

// Lays the variables out in blocks: labels of the first group, two edges per node, supports, path
// segments, labels of the second group. The stored offsets mark where the blocks begin, and all
// later index arithmetic rests on them, so a block must not be moved or added to afterwards.
// Representatives are flattened only once all blocks exist.
GVconf::GVconf(GDiagram& diagram, int32_t pass, bool withLabels)
    : axis{pass != 0}, diagram_(diagram), half_(diagram.delta / 2) {
  diagram_.workspace.vertical = pass;
  std::vector<GLabel*> groups[2];
  for (int32_t i = 0; i < diagram_.pathList->Count() && withLabels; ++i) {
    auto* path = static_cast<GPath*>(diagram_.pathList->Get(i));
    if (!IsCompactable(path)) continue;
    for (GLabel* label : path->labels) {
      GPoint a;
      GPoint b;
      if (!segmentOf(label, a, b)) continue;
      const LabelAxis la{axis};
      // On a segment across the axis the sign of the length decides: a label reaching toward
      // smaller positions joins the first group. On other segments it joins the first group when
      // it sits at the larger end, so on a segment from 10 to 50 a label at 50 does and one at 10
      // does not.
      const bool first = axis.Pos(a) == axis.Pos(b) ? la.Length(label) < 0
                                                    : la.Pos(label) == std::max(axis.Pos(a), axis.Pos(b));
      groups[first ? 0 : 1].push_back(label);
    }
  }
  AddLabels(groups[0]);
  firstNode_ = static_cast<int32_t>(variables.size());
  AddNodes();
  supportOffset_ = static_cast<int32_t>(variables.size());
  AddSupports();
  segmentOffset_ = static_cast<int32_t>(variables.size());
  for (int32_t i = 0; i < diagram_.pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(diagram_.pathList->Get(i));
    if (!IsCompactable(path)) continue;
    const std::vector<GPoint>& p = path->points;
    const GPoint& first = p[0];
    const GPoint& last = p.back();
    EligiblePath eligible{path, false, false};
    // Notes which edge of the box an end lying along the axis touches, while the old geometry
    // still tells: with a box at 100 of length 40, an end at 140 is far and one at 100 is not.
    // MakeDiagramfromVconf puts the end back on that edge.
    if (axis.Cross(first) == axis.Cross(p[1])) eligible.startFar = axis.Pos(first) != axis.Pos(path->startNode->rect);
    if (axis.Cross(last) == axis.Cross(p[p.size() - 2])) eligible.endFar = axis.Pos(last) != axis.Pos(path->endNode->rect);
    paths_.push_back(eligible);
    AddSegments(eligible);
  }
  secondLabels_ = static_cast<int32_t>(variables.size());
  AddLabels(groups[1]);
  // AddLabels pads this list only up to its own last label; the variables after it need their null
  // entries too, since the list is read at every variable index.
  labels_.resize(variables.size(), nullptr);
  FlattenClasses();
  GCompactionWorkspace& w = diagram_.workspace;
  w.columnCount = firstNode_;
  w.supportOffset = supportOffset_;
  w.coordinates.resize(variables.size());
  for (size_t v = 0; v < variables.size(); ++v) w.coordinates[v] = variables[v].position;
}

// The stable sort keeps labels with equal side codes in path order. Their variable order is also
// the order in which MainRelations hands them to the sweep.
void GVconf::AddLabels(const std::vector<GLabel*>& group) {
  std::vector<GLabel*> ordered = group;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [this](const GLabel* a, const GLabel* b) { return sideCode(a, axis) < sideCode(b, axis); });
  const LabelAxis la{axis};
  for (GLabel* label : ordered) {
    int64_t low = la.Cross(label);
    int64_t high = low + la.Height(label);
    if (low > high) std::swap(low, high);
    // In the horizontal pass a label on a horizontal segment would have an empty range. One unit
    // toward the side it stands on gives it an extent: y 50 with a negative h covers 49 to 50,
    // otherwise 50 to 51.
    if (!axis.vertical && LabelSegmentAlong(label, axis)) (label->h < 0 ? low : high) += label->h < 0 ? -1 : 1;
    Variable v{la.Pos(label), clampToInt(low), clampToInt(high), label->index, label->GetSegInd()};
    variables.push_back(v);
    labels_.resize(variables.size(), nullptr);
    labels_.back() = label;
  }
}

// Gives each node two neighbouring variables, first the edge at its position and then the one at
// position plus length, so the far edge is always NodeVariable(i) + 1.
void GVconf::AddNodes() {
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    const GRectangle& r = nodeAt(diagram_, i)->rect;
    int32_t low = axis.Cross(r);
    int32_t high = clampToInt(int64_t{low} + axis.Height(r));
    // Half the spacing on each side makes boxes closer than a full spacing across the axis overlap
    // in range: with spacing 20, a box from 100 to 140 covers 90 to 150. A box without height
    // keeps its bare range.
    if (low < high) {
      low = clampToInt(int64_t{low} - half_);
      high = clampToInt(int64_t{high} + half_);
    }
    variables.push_back({axis.Pos(r), low, high, i});
    variables.push_back({clampToInt(int64_t{axis.Pos(r)} + axis.Length(r)), low, high, i});
  }
}

void GVconf::AddSupports() {
  for (int32_t i = 0; i < diagram_.supports->Count(); ++i) {
    const GRectangle& r = supportAt(diagram_, i)->rect;
    variables.push_back({axis.Pos(r), clampToInt(int64_t{axis.Cross(r)} - half_),
                         clampToInt(int64_t{axis.Cross(r)} + axis.Height(r) + half_), i});
  }
}

// Makes one variable for each stretch that lies across the axis, so both its points move together.
// Stretches along the axis get none; their points move with the neighbouring stretches or with the
// end boxes.
void GVconf::AddSegments(const EligiblePath& eligible) {
  GPath* path = eligible.path;
  const std::vector<GPoint>& p = path->points;
  const int32_t lastIndex = static_cast<int32_t>(p.size()) - 1;
  for (int32_t k = 1; k <= lastIndex; ++k) {
    if (axis.Pos(p[k - 1]) != axis.Pos(p[k])) continue;
    // With a spacing of 20, an inner stretch from 40 to 100 covers 30 to 110; as the first of
    // several stretches it covers 40 to 110. A stretch of equal points counts as rising.
    const bool rising = axis.Cross(p[k - 1]) <= axis.Cross(p[k]);
    int64_t low = std::min(axis.Cross(p[k - 1]), axis.Cross(p[k]));
    int64_t high = std::max(axis.Cross(p[k - 1]), axis.Cross(p[k]));
    // Bends reach out by half the spacing, the path's own ends do not.
    if (k - 1 > 0) (rising ? low : high) += rising ? -half_ : half_;
    if (k < lastIndex) (rising ? high : low) += rising ? half_ : -half_;
    Variable v{axis.Pos(p[k]), clampToInt(low), clampToInt(high), path->index, k};
    const int32_t self = static_cast<int32_t>(variables.size());
    variables.push_back(v);
    // A stretch that ends at a node only records the node, but one that ends at a support must
    // share the support's position and joins its class. A path with a single stretch passes both
    // this test and the next.
    if (k == 1) {
      if (path->startNode->kind == ObjectKind::node) variables[self].startNode = path->startNode->index;
      else JoinClass(self, SupportVariable(path->startNode->index));
    }
    if (k == lastIndex) {
      if (path->endNode->kind == ObjectKind::node) variables[self].endNode = path->endNode->index;
      else JoinClass(self, SupportVariable(path->endNode->index));
    }
  }
}

// The first support becomes the segment's representative. When a segment joins two supports, the
// one with the higher index is pointed at the lower: with supports 15 and then 12, the segment
// points to 15 and 15 to 12, until FlattenClasses leads both to 12.
void GVconf::JoinClass(int32_t v, int32_t supportVariable) {
  int32_t& rep = variables[v].representative;
  if (rep < 0) {
    rep = supportVariable;
    return;
  }
  const int32_t low = std::min(rep, supportVariable);
  const int32_t high = std::max(rep, supportVariable);
  if (low != high) variables[high].representative = low;
}

// Replaces each chain of representatives by its last member, so that one look finds the variable
// that stands for a class. The step count bounds the walk should a chain run in a circle. A
// variable that ends up standing for itself goes back to -1, the mark for having no
// representative.
void GVconf::FlattenClasses() {
  for (Variable& v : variables) {
    int32_t root = v.representative;
    int32_t steps = 0;
    while (root >= 0 && variables[root].representative >= 0 && steps++ < static_cast<int32_t>(variables.size())) {
      root = variables[root].representative;
    }
    v.representative = root;
  }
  for (size_t i = 0; i < variables.size(); ++i) {
    if (variables[i].representative == static_cast<int32_t>(i)) variables[i].representative = -1;
  }
}

std::vector<int32_t> GVconf::Representatives() const {
  std::vector<int32_t> map(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) map[i] = variables[i].representative;
  return map;
}

// The ranges come in separately from the variables because MainRelations widens those of supports
// for the segments they hold. The order of the objects is passed on as given; the callers sort
// with care so that objects at one position arrive in the wanted order.
void GVconf::AddSweep(const std::vector<int32_t>& objects, const std::vector<int32_t>& low,
                      const std::vector<int32_t>& high) {
  const auto n = static_cast<int32_t>(objects.size());
  std::vector<int32_t> position(objects.size());
  std::vector<int32_t> kinds(objects.size());
  for (int32_t i = 0; i < n; ++i) {
    position[i] = variables[objects[i]].position;
    kinds[i] = LabelOf(objects[i]) != nullptr ? kVisibilityLabel : kVisibilityObject;
  }
  std::vector<int32_t> a(3 * objects.size());
  std::vector<int32_t> b(3 * objects.size());
  const int32_t count = VisibilityPairs(n, position.data(), low.data(), high.data(), a.data(), b.data(), kinds.data());
  // The sweep answers with places in the object list, which are translated back to variable
  // indices here. The gap of -1 means not yet decided, and CalcBasicConstraints has to replace it
  // before a solve.
  for (int32_t k = 0; k < count; ++k) pairs.push_back({objects[a[k]], objects[b[k]], -1.0});
}

// Starts from an empty list, so a repeated call does not double the pairs; their gaps are open
// again afterwards.
void GVconf::MakeObstGraph() {
  pairs.clear();
  MainRelations();
  SonRelations();
}

namespace {

// A father of length 0 has both edges at one position, so positions cannot show that its content
// lies between them. Such content stays out of the main sweep, and SonRelations ties it to the
// father instead.
bool fatherOpen(const GBaseNode* object, const PassAxis& axis) {
  return object->father == nullptr || axis.Length(object->father->rect) != 0;
}

}  // namespace

void GVconf::MainRelations() {
  std::vector<int32_t> objects;
  std::vector<int32_t> low;
  std::vector<int32_t> high;
  auto take = [&](int32_t v) {
    objects.push_back(v);
    low.push_back(variables[v].low);
    high.push_back(variables[v].high);
  };
  for (int32_t v = 0; v < firstNode_; ++v) take(v);
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    if (!fatherOpen(nodeAt(diagram_, i), axis)) continue;
    take(NodeVariable(i));
    take(NodeVariable(i) + 1);
  }
  // Holds each support's place in the object list, with -1 for those left out of the sweep.
  // Supports must be taken before segments, since the loop over segments looks their places up.
  std::vector<int32_t> supportSlot(static_cast<size_t>(segmentOffset_ - supportOffset_), -1);
  for (int32_t v : SupportsInSweepOrder()) {
    if (!fatherOpen(supportAt(diagram_, variables[v].owner), axis)) continue;
    supportSlot[v - supportOffset_] = static_cast<int32_t>(objects.size());
    take(v);
  }
  for (int32_t v : SegmentsInSweepOrder()) {
    const int32_t rep = variables[v].representative;
    // A segment held by a support is not swept on its own, because the two are one position; the
    // support's range grows to cover it. A support over 90 to 110 with a segment over 100 to 200
    // is swept as 90 to 200. If the support was left out, the segment is taken itself.
    if (rep >= supportOffset_ && rep < segmentOffset_ && supportSlot[rep - supportOffset_] >= 0) {
      const int32_t slot = supportSlot[rep - supportOffset_];
      low[slot] = std::min(low[slot], variables[v].low);
      high[slot] = std::max(high[slot], variables[v].high);
      continue;
    }
    take(v);
  }
  for (int32_t v = secondLabels_; v < static_cast<int32_t>(variables.size()); ++v) take(v);
  AddSweep(objects, low, high);
}

// Sorts by position, then by lower end of the range; supports equal in both keep their index
// order, which makes the result deterministic.
std::vector<int32_t> GVconf::SupportsInSweepOrder() const {
  std::vector<int32_t> ordered(static_cast<size_t>(segmentOffset_ - supportOffset_));
  std::iota(ordered.begin(), ordered.end(), supportOffset_);
  std::stable_sort(ordered.begin(), ordered.end(), [this](int32_t u, int32_t v) {
    const Variable& x = variables[u];
    const Variable& y = variables[v];
    return x.position != y.position ? x.position < y.position : x.low < y.low;
  });
  return ordered;
}

// Sorts by position first and then settles each run of segments at the same position by where
// their paths part. A segment alone at its position skips that step and the walks along its path.
std::vector<int32_t> GVconf::SegmentsInSweepOrder() const {
  std::vector<int32_t> ordered(static_cast<size_t>(secondLabels_ - segmentOffset_));
  std::iota(ordered.begin(), ordered.end(), segmentOffset_);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [this](int32_t u, int32_t v) { return variables[u].position < variables[v].position; });
  std::vector<SegmentCourse> courses;
  std::vector<int32_t> tie;
  for (auto from = ordered.begin(); from != ordered.end();) {
    const int32_t position = variables[*from].position;
    const auto to = std::find_if(from, ordered.end(), [&](int32_t v) { return variables[v].position != position; });
    if (to - from < 2) {
      from = to;
      continue;
    }
    courses.clear();
    tie.clear();
    for (auto v = from; v != to; ++v) {
      const auto* path = static_cast<const GPath*>(diagram_.pathList->Get(variables[*v].owner));
      courses.emplace_back(PathSegment{path, variables[*v].segment}, axis);
      // The tie is sorted as places within this run, because the courses are indexed from 0 for
      // each run.
      tie.push_back(static_cast<int32_t>(tie.size()));
    }
    TieOrder(
        tie, [&](int32_t i) { return courses[i].Range(); },
        [&](int32_t i, int32_t j) { return SegmentGoesFirst(courses[i], courses[j]); });
    // The run is overwritten in place, so its old content must be copied first: variables 30, 31,
    // 32 with tie order 2, 0, 1 become 32, 30, 31. Writing also moves the iterator to the start of
    // the next run.
    const std::vector<int32_t> variablesOfTie(from, to);
    for (const int32_t i : tie) *from++ = variablesOfTie[i];
  }
  return ordered;
}

// Relates what the main sweep left out. The sons of each node of length 0 are swept among
// themselves, and then every such son is held between its father's two edges, so the father opens
// up as far as its content needs.
void GVconf::SonRelations() {
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    GNode* node = nodeAt(diagram_, i);
    if (axis.Length(node->rect) != 0 || node->sons.empty()) continue;
    std::vector<int32_t> objects;
    std::vector<int32_t> low;
    std::vector<int32_t> high;
    for (GBaseNode* son : node->sons) {
      const int32_t first = son->kind == ObjectKind::node ? NodeVariable(son->index) : SupportVariable(son->index);
      const int32_t count = son->kind == ObjectKind::node ? 2 : 1;
      for (int32_t v = first; v < first + count; ++v) {
        objects.push_back(v);
        low.push_back(variables[v].low);
        high.push_back(variables[v].high);
      }
    }
    AddSweep(objects, low, high);
  }
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    GNode* node = nodeAt(diagram_, i);
    if (node->father == nullptr || fatherOpen(node, axis)) continue;
    // A node son needs one pair at each side, father's near edge to son's near edge and son's far
    // edge to father's far edge; a support has one variable, which takes part in both pairs below.
    pairs.push_back({NodeVariable(node->father->index), NodeVariable(i), -1.0});
    pairs.push_back({NodeVariable(i) + 1, NodeVariable(node->father->index) + 1, -1.0});
  }
  for (int32_t i = 0; i < diagram_.supports->Count(); ++i) {
    GSupport* support = supportAt(diagram_, i);
    if (support->father == nullptr || fatherOpen(support, axis)) continue;
    pairs.push_back({NodeVariable(support->father->index), SupportVariable(i), -1.0});
    pairs.push_back({SupportVariable(i), NodeVariable(support->father->index) + 1, -1.0});
  }
}

// Decides the gap of every pair, and has to run after MakeObstGraph. Labels and node lengths come
// first, then container margins, then the plain spacing for whatever is still undecided; crossed
// gaps come last because they only raise a finished value.
void GVconf::CalcBasicConstraints() {
  std::vector<bool> hasOwnPair(static_cast<size_t>(diagram_.nodes->Count()), false);
  const bool withLabels = firstNode_ > 0 || secondLabels_ < static_cast<int32_t>(variables.size());
  for (Pair& p : pairs) {
    p.c = -1.0;
    const GLabel* a = LabelOf(p.a);
    const GLabel* b = LabelOf(p.b);
    const LabelAxis la{axis};
    if (a != nullptr) {
      // A label takes room in the gap only when it reaches into it: the first with a positive
      // length, the second with a negative one. Lengths 30 and -20 need 50, and LabelGap comes on
      // top.
      p.c = std::max(la.Length(a), 0);
      if (b != nullptr && la.Length(b) < 0) p.c -= la.Length(b);
      p.c += LabelGap(a, p.b);
    } else if (b != nullptr) {
      p.c = std::max(-la.Length(b), 0) + LabelGap(b, p.a);
    }
    if (IsOwnPair(p)) {
      p.c = nodeAt(diagram_, NodeOf(p.a))->M();
      hasOwnPair[NodeOf(p.a)] = true;
    }
  }
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    // A node whose edges were not paired directly still needs a lower bound on its length, or it
    // could shrink below it; the flag avoids a second pair for the others.
    if (hasOwnPair[i]) continue;
    const GNode* node = nodeAt(diagram_, i);
    const int32_t length = withLabels ? node->M() : std::max(node->M(), node->ActualLength());
    pairs.push_back({NodeVariable(i), NodeVariable(i) + 1, static_cast<double>(length)});
  }
  for (Pair& p : pairs) {
    if (!IsOwnPair(p)) ApplyMargins(p);
    // Catches the -1 of undecided gaps, and the negated test catches a value that is not a number
    // as well.
    if (!(p.c >= 0)) p.c = diagram_.delta;
  }
  if (diagram_.crossedGapsWidened || diagram_.mode == layoutMode::matrix) WidenCrossedGaps();
}

// The gap between two boxes that a line crosses straight from one to the other is as wide as
// one the line would cross with a bend, a spacing on either side of its track: its arrow head
// then leaves the line showing behind it instead of filling the gap from box to box.
void GVconf::WidenCrossedGaps() {
  std::vector<std::pair<int32_t, int32_t>> crossed;  // the nodes before and after each gap
  for (const EligiblePath& eligible : paths_) {
    const GPath* path = eligible.path;
    const std::vector<GPoint>& p = path->points;
    // Only a path of two points along the axis between two nodes crosses its gap straight; bends,
    // supports as ends and paths of no extent are passed over.
    if (p.size() != 2 || path->startNode->kind != ObjectKind::node || path->endNode->kind != ObjectKind::node ||
        axis.Cross(p[0]) != axis.Cross(p[1]) || axis.Pos(p[0]) == axis.Pos(p[1])) {
      continue;
    }
    const bool forward = axis.Pos(p[0]) < axis.Pos(p[1]);
    const int32_t start = path->startNode->index, end = path->endNode->index;
    // Nodes are stored in order of position, not of the path's direction, because a pair always
    // runs from the earlier edge to the later one.
    crossed.emplace_back(forward ? start : end, forward ? end : start);
  }
  if (crossed.empty()) return;
  // The binary search below needs this order.
  std::sort(crossed.begin(), crossed.end());
  for (Pair& p : pairs) {
    if (!IsRightEdge(p.a) || !IsLeftEdge(p.b)) continue;
    if (std::binary_search(crossed.begin(), crossed.end(), std::pair{NodeOf(p.a), NodeOf(p.b)})) {
      // With a spacing of 20 the gap becomes at least 40; a gap already wider, through a margin
      // for instance, is kept.
      p.c = std::max(p.c, 2.0 * diagram_.delta);
    }
  }
}

// Space between a label and the variable beside it: none to its own segment, the label-node
// distance to another label or an end node of its path, the spacing otherwise.
double GVconf::LabelGap(const GLabel* label, int32_t other) const {
  const GPath* path = pathOf(label);
  if (const GLabel* next = LabelOf(other)) {
    // A next label of negative length reaches back toward this one, and then the label-node
    // distance separates them; otherwise the plain spacing does.
    return LabelAxis{axis}.Length(next) < 0 ? diagram_.labelNodeDelta : diagram_.delta;
  }
  // The added 1 turns the label's segment index into the number of the segment variable.
  if (IsSegment(other) && variables[other].owner == path->index && variables[other].segment == label->GetSegInd() + 1) {
    return 0;
  }
  const int32_t node = NodeOf(other);
  if (node >= 0 && (path->startNode == nodeAt(diagram_, node) || path->endNode == nodeAt(diagram_, node))) {
    return diagram_.labelNodeDelta;
  }
  return diagram_.delta;
}

// A pair that ties content to its container keeps the container's margin besides the spacing.
void GVconf::ApplyMargins(Pair& p) const {
  // A pair that starts at a left edge runs into that node, and one that ends at a right edge runs
  // out of it; these are the pairs between a container and its content. When both hold, the margin
  // of the first is used.
  const bool leftEdge = IsLeftEdge(p.a);
  const bool rightEdge = IsRightEdge(p.b);
  if (!leftEdge && !rightEdge) return;
  const Variable& x = variables[p.a];
  const Variable& y = variables[p.b];
  // Takes off the half spacing that widened the ranges, to see whether the bare extents meet. A
  // range that was never widened can turn inside out by this and is then counted as meeting.
  const int64_t xl = int64_t{x.low} + half_, xh = int64_t{x.high} - half_;
  const int64_t yl = int64_t{y.low} + half_, yh = int64_t{y.high} - half_;
  const bool meet = xl > xh || yl > yh || (xl <= yh && yl <= xh);
  if (!meet) return;
  const GNode* node = nodeAt(diagram_, leftEdge ? NodeOf(p.a) : NodeOf(p.b));
  const int32_t margin = leftEdge ? (axis.vertical ? node->topMargin : node->leftMargin)
                                  : (axis.vertical ? node->bottomMargin : node->rightMargin);
  // The spacing already in a decided gap is removed before the larger of spacing and margin goes
  // in, so it is not counted twice: a gap of 50 with spacing 20 and margin 35 becomes 35 + 30 =
  // 65. An undecided -1 adds nothing and gives 35.
  const double reduced = p.c > 0 ? p.c - diagram_.delta : p.c;
  p.c = std::max(diagram_.delta, margin) + std::max(reduced, 0.0);
}

// Writes the solved positions back, one value per variable in the constructor's order. Nodes and
// supports go first because path ends are placed on their new rectangles, and labels go last
// because they read the new path points.
void GVconf::MakeDiagramfromVconf(const std::vector<int32_t>& values) {
  for (int32_t i = 0; i < diagram_.nodes->Count(); ++i) {
    GRectangle& r = nodeAt(diagram_, i)->rect;
    axis.PutPos(r, values[NodeVariable(i)]);
    axis.PutLength(r, clampToInt(int64_t{values[NodeVariable(i) + 1]} - values[NodeVariable(i)]));
  }
  for (int32_t i = 0; i < diagram_.supports->Count(); ++i) {
    GRectangle& r = supportAt(diagram_, i)->rect;
    axis.PutPos(r, values[SupportVariable(i)]);
    axis.PutLength(r, 0);
  }
  // Runs through the segment variables in step with the paths, in the order AddSegments made them.
  int32_t next = segmentOffset_;
  for (const EligiblePath& eligible : paths_) {
    std::vector<GPoint>& p = eligible.path->points;
    auto endPosition = [this](const GBaseNode* end, bool far) {
      return clampToInt(int64_t{axis.Pos(end->rect)} + (far ? axis.Length(end->rect) : 0));
    };
    if (axis.Cross(p[0]) == axis.Cross(p[1])) axis.PutPos(p[0], endPosition(eligible.path->startNode, eligible.startFar));
    for (size_t k = 1; k < p.size(); ++k) {
      // A stretch without a variable is recognised by its number and not by comparing positions,
      // since the points before it have already been moved.
      if (next >= static_cast<int32_t>(variables.size()) || variables[next].owner != eligible.path->index ||
          variables[next].segment != static_cast<int32_t>(k)) {
        continue;
      }
      axis.PutPos(p[k - 1], values[next]);
      axis.PutPos(p[k], values[next]);
      ++next;
    }
    const size_t last = p.size() - 1;
    // An end that lies along the axis belongs to no segment variable, so it follows the edge of
    // its box noted in the constructor.
    if (axis.Cross(p[last]) == axis.Cross(p[last - 1])) {
      axis.PutPos(p[last], endPosition(eligible.path->endNode, eligible.endFar));
    }
  }
  for (size_t v = 0; v < variables.size(); ++v) {
    GLabel* label = labels_[v];
    if (label == nullptr) continue;
    GPoint a;
    GPoint b;
    segmentOf(label, a, b);
    // A label on a segment across the axis takes the segment's new position and ignores its own
    // solved value, so the two cannot drift apart; other labels take their value. The segment
    // lookup cannot fail here, as the constructor admitted only labels that have one.
    LabelAxis{axis}.PutPos(label, axis.Pos(a) == axis.Pos(b) ? axis.Pos(a) : values[v]);
  }
}
