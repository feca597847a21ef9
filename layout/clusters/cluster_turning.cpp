/*
 * Turns the outer ring of each cluster so that its members face the vertices they are joined to,
 * without overlapping. Places are stored relative to the parent cluster, so moving a cluster
 * carries everything inside it, and absolute places are summed on demand. The edges are first
 * sorted into three arc graphs, which needs the finished hierarchy; the settling passes then read
 * them while walking the cluster tree, upward or downward. At each cluster a turn sets the
 * directions and weights that the spreading after it relies on.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "clusters/cluster_layout.h"

// Vertices take the first n_ entries of radius_ and clusters follow, so the range leaves cluster
// discs out.
double clusterLayout::largestVertexRadius() const {
  return n_ > 0 ? *std::max_element(radius_.begin(), radius_.begin() + n_) : 0;
}

// A vertex at 3 in a cluster at 10 under a root at 0 gives 13. The walk ends at the root, whose
// parent is negative.
double clusterLayout::absoluteX(int x) const {
  double sum = 0;
  for (; x >= 0; x = clusterParent_[x]) sum += relativeX_[x];
  return sum;
}

double clusterLayout::absoluteY(int x) const {
  double sum = 0;
  for (; x >= 0; x = clusterParent_[x]) sum += relativeY_[x];
  return sum;
}

int clusterLayout::depth(int x) const {
  int d = 0;
  for (; clusterParent_[x] >= 0; x = clusterParent_[x]) ++d;
  return d;
}

// Both ends step to their parents first, so the answer is a cluster even when a equals b. That
// step keeps the depth difference, so da and db still tell which side has to climb further.
int clusterLayout::lowestCommonCluster(int a, int b) const {
  int da = depth(a);
  int db = depth(b);
  a = clusterParent_[a];
  b = clusterParent_[b];
  for (; da > db; --da) a = clusterParent_[a];
  for (; db > da; --db) b = clusterParent_[b];
  while (a != b) {
    a = clusterParent_[a];
    b = clusterParent_[b];
  }
  return a;
}

// Climbs from x to the direct member of the cluster that holds it; x must lie below the cluster,
// or the walk runs past the root.
int clusterLayout::memberOf(int cluster, int x) const {
  while (clusterParent_[x] != cluster) x = clusterParent_[x];
  return x;
}

// Which of the three attraction graphs an arc u -> v inside `cluster` belongs to depends on
// whether it pulls toward the cluster's first inner member.
void clusterLayout::addArc(int cluster, int u, int v) {
  const ArrayList<int>& inner = clusters_[cluster].inner;
  // With an empty inner ring the hub is -1, which no member equals, so the first two cases drop
  // out.
  const int hub = inner.Count() > 0 ? inner.Get(0) : -1;
  if (memberOf(cluster, u) == hub) {
    attractB_->addArc(u, v);
  } else if (memberOf(cluster, v) == hub) {
    attractA_->addArc(u, v);
  } else if (clusterParent_[u] == cluster) {
    attractC_->addArc(u, v);
  } else {
    attractB_->addArc(u, v);
  }
}

void clusterLayout::addAttraction(const int* first, const int* second) {
  attractA_ = std::make_unique<funcmin::TGraph>(nodeCount_, 4 * m_ + 1);
  attractB_ = std::make_unique<funcmin::TGraph>(nodeCount_, 4 * m_ + 1);
  attractC_ = std::make_unique<funcmin::TGraph>(nodeCount_, 4 * m_ + 1);
  for (int e = 0; e < m_; ++e) {
    const int a = first[e];
    const int b = second[e];
    if (a == b) continue;
    const int c = lowestCommonCluster(a, b);
    addArc(c, a, b);
    addArc(c, b, a);
    // Nested clusters holding one end are pulled to the other end too. With a in P, and P and b
    // both directly in c, the arcs are a to b, b to a and P to b.
    for (int u = clusterParent_[a]; u != c; u = clusterParent_[u]) addArc(c, u, b);
    for (int u = clusterParent_[b]; u != c; u = clusterParent_[u]) addArc(c, u, a);
  }
}

// Every outer member moves onto the outer ring toward the blend of where its arcs lead and where
// it stands; all move at once.
void clusterLayout::turn(int cluster, const std::vector<funcmin::TGraph*>& graphs) {
  const Cluster& record = clusters_[cluster];
  const double centreX = absoluteX(cluster);
  const double centreY = absoluteY(cluster);
  std::vector<std::pair<double, double>> moved;
  for (int v : record.outer) {
    double sumX = 0, sumY = 0;
    int k = 0;
    for (const funcmin::TGraph* g : graphs) {
      for (int a = g->head[v]; a >= 0; a = g->arcs[a].next) {
        sumX += absoluteX(g->arcs[a].to);
        sumY += absoluteY(g->arcs[a].to);
        ++k;
      }
    }
    // The spreading that follows reads this count, so it reflects only the graphs passed to this
    // turn.
    weight_[v] = k;
    sumX += absoluteX(v) * k * blend_;
    sumY += absoluteY(v) * k * blend_;
    const int g = static_cast<int>(k + k * blend_);
    // Stays as it is for a member without arcs, or when the target is so near the centre that it
    // gives no direction.
    std::pair<double, double> place{relativeX_[v], relativeY_[v]};
    if (g > 0) {
      const double tx = sumX / g - centreX;
      const double ty = sumY / g - centreY;
      const double distance = std::hypot(tx, ty);
      // With an outer radius of 10 and a target at (3, 4) from the centre, the distance is 5 and
      // the place (6, 8).
      if (distance > 0.0001) place = {record.outerRadius * tx / distance, record.outerRadius * ty / distance};
    }
    moved.push_back(place);
  }
  // Written only after the loop, since arcs may lead to members of this same ring, whose old
  // places must still be readable.
  for (int i = 0; i < record.outer.Count(); ++i) {
    relativeX_[record.outer.Get(i)] = moved[i].first;
    relativeY_[record.outer.Get(i)] = moved[i].second;
  }
}

// The outer members in angle order (equal angles by their place in the ring) take spans that do
// not overlap, as near as their weights allow to where they stand.
void clusterLayout::spread(int cluster) {
  const Cluster& record = clusters_[cluster];
  std::vector<int> members(record.outer.begin(), record.outer.end());
  if (members.empty()) return;
  std::vector<double> angle;
  for (int v : members) angle.push_back(std::atan2(relativeY_[v], relativeX_[v]));
  std::vector<int> order(members.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&angle](int a, int b) { return angle[a] < angle[b]; });
  std::vector<double> spans, wanted, weights;
  for (int i : order) {
    const int v = members[i];
    spans.push_back(span_[v]);
    // Spans are placed by their starts: an angle of 1.0 with a span of 0.4 asks for 0.8, and half
    // the span is added back afterwards.
    wanted.push_back(angle[i] - span_[v] / 2);
    // The floor keeps a member without arcs at a positive weight, yet lets it give way to one with
    // arcs, which weighs at least 1.
    weights.push_back(std::max(weight_[v], 0.1));
  }
  const std::vector<double> starts = PlaceIntervals(spans, wanted, weights);
  for (size_t k = 0; k < order.size(); ++k) {
    const int v = members[order[k]];
    const double a = starts[k] + spans[k] / 2;
    relativeX_[v] = record.outerRadius * std::cos(a);
    relativeY_[v] = record.outerRadius * std::sin(a);
  }
}

void clusterLayout::turnAndSpread(int cluster, const std::vector<funcmin::TGraph*>& graphs) {
  turn(cluster, graphs);
  spread(cluster);
}

// Nested clusters settle first, so this cluster turns by where its vertices ended up.
void clusterLayout::settleBottomUp(int cluster) {
  const Cluster& record = clusters_[cluster];
  for (const ArrayList<int>* ring : {&record.inner, &record.outer}) {
    for (int member : *ring) {
      if (member >= n_) settleBottomUp(member);
    }
  }
  turnAndSpread(cluster, {attractA_.get()});
  turnAndSpread(cluster, {attractA_.get(), attractC_.get()});
}

// The cluster turns before its nested clusters, so they aim from their new absolute places; it
// turns again afterwards because their vertices have moved.
void clusterLayout::settleTopDown(int cluster) {
  turnAndSpread(cluster, {attractB_.get()});
  turnAndSpread(cluster, {attractB_.get(), attractC_.get()});
  const Cluster& record = clusters_[cluster];
  for (const ArrayList<int>* ring : {&record.inner, &record.outer}) {
    for (int member : *ring) {
      if (member >= n_) settleTopDown(member);
    }
  }
  turnAndSpread(cluster, {attractA_.get()});
  turnAndSpread(cluster, {attractA_.get(), attractC_.get()});
}
