/*
 * Lays out an organisation chart given as plain arrays, numbering the nodes 0 to N - 1 and the
 * supports from N on. Layout turns the edges into one father per object and insists on a single
 * root that reaches everything. The old coordinates serve only to order sons and choose their
 * sides. The objects then arrange themselves from the bottom up, asking the tree for their sons,
 * and placeFrom turns their offsets into positions from the top down. The steps share per-object
 * vectors and must keep their order: keys need fathers, son lists need keys and sides, and objects
 * need the lists.
 */
#include "trees/org_tree.h"

#include <algorithm>
#include <numeric>

#include "darvik/error.h"
#include "engines/input_checks.h"

namespace {

// Frames add up sizes and gaps; magnitudes beyond what the engines accept are refused.
bool sizesInRange(int gap, int N, int S, const int* x, const int* y, const int* w, const int* h, const int* sx,
                  const int* sy) {
  // The checks report by throwing, while Layout promises a plain false. No edges are passed,
  // because buildFathers tests their ends itself.
  try {
    const int32_t* nodeArrays[] = {x, y, w, h};
    const int32_t* supportArrays[] = {sx, sy};
    CheckLayoutInput(N, 0, nullptr, nullptr, nodeArrays, 4);
    CheckLayoutInput(S, 0, nullptr, nullptr, supportArrays, 2);
    CheckGap(gap);
  } catch (const GLayoutError&) {
    return false;
  }
  return true;
}

}  // namespace

OrgTree::~OrgTree() = default;

bool OrgTree::Layout(int gap, int N, int S, int E, int* x, int* y, int* w, int* h, int* sx, int* sy,
                     int* vertical, int* from, int* to) {
  if (N <= 0 || S < 0 || E < 0 || !sizesInRange(gap, N, S, x, y, w, h, sx, sy)) return false;
  count_ = N + S;
  nodeCount_ = N;
  // Integer division: a gap of 15 gives 7, so objects end up 14 apart.
  m_ = gap / 2;
  if (!buildFathers(E, from, to, vertical)) return false;
  const int root = findRoot();
  if (root < 0 || !reachesAll(root)) return false;
  computeKeys(x, y, w, h, sx, sy);
  orderSons();
  createObjects(w, h);
  OrgBaseNode& top = *objects_[root];
  const bool arranged = top.Arrange();
  // The coordinates are written only after success, so a refused chart keeps its old ones. With N
  // = 3, object 4 goes to sx[1] and sy[1].
  if (arranged) {
    top.absoluteX = 0;
    top.absoluteY = 0;
    placeFrom(top);
    for (int i = 0; i < count_; ++i) {
      const OrgBaseNode& object = *objects_[i];
      (i < N ? x : sx)[i < N ? i : i - N] = object.absoluteX;
      (i < N ? y : sy)[i < N ? i : i - N] = object.absoluteY;
    }
  }
  objects_.clear();
  return arranged;
}

// Only edges with a support at one end count; every object has at most one father.
bool OrgTree::buildFathers(int E, const int* from, const int* to, const int* vertical) {
  father_.assign(count_, -1);
  supportSons_.assign(count_, 0);
  vertical_.assign(count_, 0);
  for (int i = nodeCount_; i < count_; ++i) vertical_[i] = vertical[i - nodeCount_] != 0;
  for (int e = 0; e < E; ++e) {
    const int f = from[e];
    const int s = to[e];
    if (f < 0 || s < 0 || f >= count_ || s >= count_) return false;
    if (f < nodeCount_ && s < nodeCount_) continue;
    // A second edge to the same son is refused, even if it repeats the first.
    if (father_[s] >= 0) return false;
    father_[s] = f;
    if (vertical_[f] && s >= nodeCount_) ++supportSons_[f];
  }
  return true;
}

// The one object without a father, which must be a node; -1 otherwise.
int OrgTree::findRoot() const {
  int root = -1;
  for (int i = 0; i < count_; ++i) {
    if (father_[i] >= 0) continue;
    if (root >= 0 || i >= nodeCount_) return -1;
    root = i;
  }
  return root;
}

// Fathers that run in a circle never reach the root; arranging them would never end.
bool OrgTree::reachesAll(int root) const {
  std::vector<char> reached(count_, 0);
  reached[root] = 1;
  for (int i = 0; i < count_; ++i) {
    std::vector<int> path;
    int at = i;
    // Climbs until it meets an object known to reach the root. In a circle the path outgrows the
    // number of objects, which ends the loop on an unmarked one.
    while (!reached[at] && static_cast<int>(path.size()) <= count_) {
      path.push_back(at);
      at = father_[at];
    }
    if (!reached[at]) return false;
    // Marking the whole path means no later climb repeats it.
    for (int object : path) reached[object] = 1;
  }
  return true;
}

void OrgTree::computeKeys(const int* x, const int* y, const int* w, const int* h, const int* sx, const int* sy) {
  keys_.assign(count_, 0);
  sides_.assign(count_, 0);
  for (int s = 0; s < count_; ++s) {
    const int f = father_[s];
    if (f < 0) continue;
    const bool sonIsNode = s < nodeCount_;
    const int k = s - nodeCount_;
    if (f < nodeCount_) {
      // Edges between nodes were skipped, so a node's son is a support and k is not negative.
      keys_[s] = sx[k];
    } else if (!vertical_[f]) {
      keys_[s] = sonIsNode ? (x[s] + w[s]) / 2 : sx[k];
    } else if (sonIsNode) {
      keys_[s] = (y[s] + h[s]) / 2;
      sides_[s] = 2;
    } else {
      keys_[s] = sy[k];
      // The sole support below a vertical one continues the trunk (3). Otherwise, with the father
      // at 100, a son at 150 goes right (2) and one at 40 or 100 goes left (1).
      sides_[s] = supportSons_[f] == 1 ? 3 : (sx[f - nodeCount_] < sx[k] ? 2 : 1);
    }
  }
}

// Sons by ascending key, equal keys by object number; left-side sons first, a continuation
// leaves the list.
void OrgTree::orderSons() {
  std::vector<int> order(count_);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return keys_[a] < keys_[b]; });
  std::stable_partition(order.begin(), order.end(), [this](int s) { return sides_[s] == 1; });
  continuation_.assign(count_, -1);
  std::vector<int> listed(count_, 0);
  std::vector<int> leftCount(count_, 0);
  for (int s = 0; s < count_; ++s) {
    const int f = father_[s];
    if (f < 0) continue;
    if (sides_[s] == 3) {
      continuation_[f] = s;
    } else {
      ++listed[f];
      if (sides_[s] == 1) ++leftCount[f];
    }
  }
  sonStart_.assign(count_, 0);
  // The sons of all fathers share one array, a slice each: counts of 2, 0 and 3 give the starts 0,
  // 2 and 2.
  for (int i = 1; i < count_; ++i) sonStart_[i] = sonStart_[i - 1] + listed[i - 1];
  sonEnd_ = sonStart_;
  sonLeftEnd_.resize(count_);
  for (int i = 0; i < count_; ++i) sonLeftEnd_[i] = sonStart_[i] + leftCount[i];
  sons_.assign(count_, -1);
  for (int s : order) {
    const int f = father_[s];
    // sonEnd_ begins at the start of the slice and moves on with each son, so it finishes one past
    // the last.
    if (f >= 0 && sides_[s] != 3) sons_[sonEnd_[f]++] = s;
  }
}

void OrgTree::createObjects(const int* w, const int* h) {
  objects_.clear();
  for (int i = 0; i < count_; ++i) {
    if (i < nodeCount_) {
      objects_.push_back(std::make_unique<OrgNode>(*this, i, w[i], h[i], m_));
    } else if (vertical_[i]) {
      objects_.push_back(std::make_unique<OrgVSupport>(*this, i, m_));
    } else {
      objects_.push_back(std::make_unique<OrgHSupport>(*this, i, m_));
    }
  }
  // A second loop is needed because a continuation may have a higher number than its father and
  // not exist during the first.
  for (int i = 0; i < count_; ++i) {
    if (continuation_[i] >= 0) static_cast<OrgVSupport&>(*objects_[i]).continuation = objects_[continuation_[i]].get();
  }
}

void OrgTree::placeFrom(OrgBaseNode& object) {
  std::vector<OrgBaseNode*> below = Sons(object.number);
  // Sons leaves the continuation out, so without this line its whole branch would never be placed.
  if (continuation_[object.number] >= 0) below.push_back(objects_[continuation_[object.number]].get());
  for (OrgBaseNode* son : below) {
    // Offsets are subtracted: a father at 100 and an offset of -30 put the son at 130.
    son->absoluteX = object.absoluteX - son->relativeX;
    son->absoluteY = object.absoluteY - son->relativeY;
    placeFrom(*son);
  }
}

// The pointers stay owned by objects_ and are valid only until Layout clears it.
std::vector<OrgBaseNode*> OrgTree::sonsBetween(int begin, int end) const {
  std::vector<OrgBaseNode*> result;
  for (int i = begin; i < end; ++i) result.push_back(objects_[sons_[i]].get());
  return result;
}

std::vector<OrgBaseNode*> OrgTree::LeftSons(int object) const {
  return sonsBetween(sonStart_[object], sonLeftEnd_[object]);
}
std::vector<OrgBaseNode*> OrgTree::RightSons(int object) const {
  return sonsBetween(sonLeftEnd_[object], sonEnd_[object]);
}
std::vector<OrgBaseNode*> OrgTree::Sons(int object) const { return sonsBetween(sonStart_[object], sonEnd_[object]); }
