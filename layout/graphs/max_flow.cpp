/*
 * Finds the value and one side of a minimum cut by push-relabel, and builds a cut tree from
 * repeated runs. MaxFlow resets residuals and labels in prepare; run then takes active vertices
 * from the highest bucket, and discharge pushes their excess one label down or hands them to
 * relabel. A vertex that reaches label n_ leaves the buckets with its excess still on it, so the
 * residuals describe a preflow. MarkItemsByGroup reads the labels of the last run and must follow
 * MaxFlow.
 */
#include "graphs/max_flow.h"

#include <algorithm>
#include <new>

#include "darvik/error.h"

namespace {

// The source's supply and the sink's demand: large enough that neither ever runs dry.
constexpr double supply = 1073741823.0;
constexpr int bucketStep = 40;

}  // namespace

racejs::racejs(int n, int m) : n_(n), vertices_(n) { arcs_.reserve(2 * static_cast<size_t>(m)); }

// The pair sits at a and a + 1. The second arc reads vertices_[v].first after the first is linked,
// which keeps both in the chain when u == v.
void racejs::AddEdge(int u, int v, double capacity) {
  const int a = static_cast<int>(arcs_.size());
  arcs_.push_back(Arc{capacity, v, vertices_[u].first, a + 1, capacity});
  vertices_[u].first = a;
  arcs_.push_back(Arc{capacity, u, vertices_[v].first, a, capacity});
  vertices_[v].first = a + 1;
}

double racejs::MaxFlow(int source, int sink) {
  try {
    prepare(source, sink);
    run();
  } catch (const std::bad_alloc&) {
    throw GLayoutError("layout: out of memory for the maximum flow");
  }
  // The sink starts at -supply, so an inflow of 3 leaves 3 - supply here and 3 is returned.
  return vertices_[sink].excess + supply;
}

void racejs::MarkItemsByGroup(uint8_t* marks) const {
  for (int v = 0; v < n_; ++v) {
    marks[v] = vertices_[v].label == n_ ? 1 : 0;
  }
}

void racejs::prepare(int source, int sink) {
  for (Arc& arc : arcs_) arc.residual = arc.capacity;
  buckets_.assign(bucketStep, Bucket{});
  for (int v = 0; v < n_; ++v) {
    Vertex& vertex = vertices_[v];
    vertex.excess = v == source ? supply : (v == sink ? -supply : 0.0);
    vertex.label = 0;
    vertex.current = vertex.first;
    if (vertex.excess > 0) {
      pushActive(v, 0);
    } else {
      addInactive(v, 0);
    }
  }
  highestActive_ = 0;
  highestLabel_ = 0;
}

void racejs::run() {
  while (highestActive_ >= 0) {
    // Fetched anew each round, because discharge may resize buckets_ and leave an older reference
    // dangling.
    Bucket& bucket = buckets_[highestActive_];
    if (bucket.active < 0) {
      --highestActive_;
      continue;
    }
    const int v = bucket.active;
    bucket.active = vertices_[v].next;
    discharge(v);
  }
}

void racejs::discharge(int v) {
  Vertex& vertex = vertices_[v];
  const int d = vertex.label;
  for (int a = vertex.current; a >= 0; a = arcs_[a].next) {
    Arc& arc = arcs_[a];
    Vertex& head = vertices_[arc.head];
    if (arc.residual <= 0 || head.label != d - 1) continue;
    const double delta = std::min(vertex.excess, arc.residual);
    arc.residual -= delta;
    arcs_[arc.reverse].residual += delta;
    vertex.excess -= delta;
    // The sink's excess starts at -supply, so it stays inactive in bucket 0 while its inflow does
    // not exceed supply.
    const bool wasIdle = head.excess <= 0;
    head.excess += delta;
    if (wasIdle && head.excess > 0) {
      // Unlink first: pushActive overwrites the next link that removeInactive reads.
      removeInactive(arc.head, d - 1);
      pushActive(arc.head, d - 1);
    }
    if (vertex.excess == 0) {
      // Arc a may still have residual, so the next discharge at this label resumes at it.
      vertex.current = a;
      if (d < n_) addInactive(v, d);
      return;
    }
  }
  relabel(v, d);
}

void racejs::relabel(int v, int oldLabel) {
  Vertex& vertex = vertices_[v];
  int lowest = n_;
  for (int a = vertex.first; a >= 0; a = arcs_[a].next) {
    if (arcs_[a].residual > 0 && vertices_[arcs_[a].head].label < lowest) {
      lowest = vertices_[arcs_[a].head].label;
      vertex.current = a;
    }
  }
  const int label = lowest + 1;
  if (label >= n_) {
    vertex.label = n_;
  } else {
    vertex.label = label;
    ensureBucket(label);
    pushActive(v, label);
    highestActive_ = std::max(highestActive_, label);
    highestLabel_ = std::max(highestLabel_, label);
  }
  // Bound only after ensureBucket, whose resize can move the buckets. v was popped before its
  // discharge, so it does not count as an occupant.
  const Bucket& old = buckets_[oldLabel];
  if (old.active < 0 && old.inactive < 0) clearGap(oldLabel);
}

// No vertex is left at `label`: none above it can reach the sink any more.
void racejs::clearGap(int label) {
  for (int d = label + 1; d <= highestLabel_; ++d) {
    for (int list : {buckets_[d].active, buckets_[d].inactive}) {
      for (int v = list; v >= 0; v = vertices_[v].next) vertices_[v].label = n_;
    }
    buckets_[d] = Bucket{};
  }
  highestActive_ = label - 1;
  highestLabel_ = label - 1;
}

void racejs::pushActive(int v, int label) {
  vertices_[v].next = buckets_[label].active;
  buckets_[label].active = v;
}

void racejs::addInactive(int v, int label) {
  Vertex& vertex = vertices_[v];
  vertex.previous = -1;
  vertex.next = buckets_[label].inactive;
  if (vertex.next >= 0) vertices_[vertex.next].previous = v;
  buckets_[label].inactive = v;
}

void racejs::removeInactive(int v, int label) {
  const Vertex& vertex = vertices_[v];
  if (vertex.previous >= 0) {
    vertices_[vertex.previous].next = vertex.next;
  } else {
    buckets_[label].inactive = vertex.next;
  }
  if (vertex.next >= 0) vertices_[vertex.next].previous = vertex.previous;
}

void racejs::ensureBucket(int label) {
  while (label >= static_cast<int>(buckets_.size())) buckets_.resize(buckets_.size() + bucketStep);
}

// For edges 0-1 and 1-2, i = 1 marks 1 and 2, which moves 2 below 1; i = 2 then marks only itself,
// giving parent {0, 0, 1} and cut {0, 1, 1}.
void GomoryHuTree(int n, int m, const int* first, const int* second, int* parent, int* cut) {
  racejs network(n, m);
  for (int e = 0; e < m; ++e) network.AddEdge(first[e], second[e], 1.0);
  std::vector<uint8_t> side(n);
  std::fill(parent, parent + n, 0);
  std::fill(cut, cut + n, 0);
  for (int i = 1; i < n; ++i) {
    const int p = parent[i];
    const double flow = network.MaxFlow(i, p);
    cut[i] = static_cast<int>(flow);
    network.MarkItemsByGroup(side.data());
    for (int v = 1; v < n; ++v) {
      if (v != i && parent[v] == p && side[v]) parent[v] = i;
    }
    // When p's parent lies on i's side, i takes p's place and p hangs below it. For p = 0 this
    // never holds: parent[0] is 0, the sink of this run.
    if (side[parent[p]]) {
      parent[i] = parent[p];
      parent[p] = i;
      cut[i] = cut[p];
      cut[p] = static_cast<int>(flow);
    }
  }
}
