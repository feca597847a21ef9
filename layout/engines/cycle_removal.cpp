// The greedy ordering after Eades, Lin and Smyth with buckets of vertices by out-degree minus
// in-degree, each a doubly linked list with insertion at its head.
#include "engines/cycle_removal.h"

#include <algorithm>

// Negative counts are treated as zero, which leaves Run with nothing to do.
GreedyCycleRemoval::GreedyCycleRemoval(int32_t n, int32_t m, const int32_t* tails, const int32_t* heads)
    : n_(std::max(n, 0)), m_(std::max(m, 0)), tails_(tails), heads_(heads) {}

// Edge e owns entry e in both arc arrays, so RemoveVertex can take it out of the other end's list
// without a search.
void GreedyCycleRemoval::BuildArcs() {
  vertices_.assign(n_, Vertex{});
  outArcs_.assign(m_, Arc{-1, -1, -1});
  inArcs_.assign(m_, Arc{-1, -1, -1});
  for (int32_t e = 0; e < m_; ++e) {
    const int32_t t = tails_[e], h = heads_[e];
    // Self-loops enter no list and no degree, so they cannot keep a vertex from being a sink or a
    // source.
    if (t == h) continue;
    Vertex& tail = vertices_[t];
    outArcs_[e] = {h, tail.firstOut, -1};
    if (tail.firstOut >= 0) outArcs_[tail.firstOut].previous = e;
    tail.firstOut = e;
    ++tail.outDegree;
    Vertex& head = vertices_[h];
    inArcs_[e] = {t, head.firstIn, -1};
    if (head.firstIn >= 0) inArcs_[head.firstIn].previous = e;
    head.firstIn = e;
    ++head.inDegree;
  }
}

void GreedyCycleRemoval::Unlink(int32_t& first, std::vector<Arc>& arcs, int32_t arc) {
  const Arc& a = arcs[arc];
  if (a.previous >= 0) {
    arcs[a.previous].next = a.next;
  } else {
    first = a.next;
  }
  if (a.next >= 0) arcs[a.next].previous = a.previous;
}

void GreedyCycleRemoval::PutIntoBucket(int32_t v, int32_t bucket) {
  Vertex& vertex = vertices_[v];
  vertex.bucket = bucket;
  vertex.everBucketed = true;
  vertex.previous = -1;
  vertex.next = bucketHeads_[bucket];
  if (vertex.next >= 0) vertices_[vertex.next].previous = v;
  bucketHeads_[bucket] = v;
}

void GreedyCycleRemoval::TakeFromBucket(int32_t v) {
  Vertex& vertex = vertices_[v];
  // Lets Rebucket be called for vertices that are in no bucket yet.
  if (vertex.bucket < 0) return;
  if (vertex.previous >= 0) {
    vertices_[vertex.previous].next = vertex.next;
  } else {
    bucketHeads_[vertex.bucket] = vertex.next;
  }
  if (vertex.next >= 0) vertices_[vertex.next].previous = vertex.previous;
  vertex.bucket = -1;
}

void GreedyCycleRemoval::Rebucket(int32_t v) {
  TakeFromBucket(v);
  const Vertex& vertex = vertices_[v];
  int32_t bucket = sinkBucket_;
  // Tested before the in-degree, so a vertex with no arcs left counts as a sink.
  if (vertex.outDegree == 0) {
    bucket = sinkBucket_;
  } else if (vertex.inDegree == 0) {
    bucket = sourceBucket_;
  } else {
    // Both degrees are at least 1 here, so the index stays strictly between the sink and source
    // buckets. With largest in-degree 3 and largest out-degree 2, out 1 and in 3 give 1, out 2 and
    // in 1 give 4, and the source bucket is 5.
    bucket = vertex.outDegree - vertex.inDegree + deltaOffset_;
    // An upper bound on the filled middle buckets; Run lowers it past empty ones.
    highest_ = std::max(highest_, bucket);
  }
  PutIntoBucket(v, bucket);
}

// Unlinks the vertex from its neighbours' lists, so the remaining lists name only vertices still
// to be placed, and rebuckets neighbours whose degrees changed. The flag toLeft matters for
// successors alone, and a sink has none.
void GreedyCycleRemoval::RemoveVertex(int32_t v, bool toLeft) {
  TakeFromBucket(v);
  Vertex& vertex = vertices_[v];
  vertex.removed = true;
  for (int32_t e = vertex.firstOut; e >= 0; e = outArcs_[e].next) {
    Vertex& successor = vertices_[heads_[e]];
    Unlink(successor.firstIn, inArcs_, e);
    --successor.inDegree;
    if (successor.everBucketed || toLeft) Rebucket(heads_[e]);
  }
  for (int32_t e = vertex.firstIn; e >= 0; e = inArcs_[e].next) {
    Vertex& predecessor = vertices_[tails_[e]];
    Unlink(predecessor.firstOut, outArcs_, e);
    --predecessor.outDegree;
    // A predecessor that was never in a bucket waits for BucketRemainingVertices.
    if (predecessor.everBucketed) Rebucket(tails_[e]);
  }
  vertex.firstOut = vertex.firstIn = -1;
}

bool GreedyCycleRemoval::BucketRemainingVertices() {
  bool any = false;
  for (int32_t v = 0; v < n_; ++v) {
    if (vertices_[v].removed || vertices_[v].bucket >= 0) continue;
    Rebucket(v);
    any = true;
  }
  return any;
}

// Places sinks from the right end and other vertices from the left. In the cycle 0-1-2-0 all three
// share a bucket and vertex 2, put in last, goes first; 1 is then a sink and goes last, with 0
// between them. The order 2, 0, 1 drops only the edge from 1 to 2.
void GreedyCycleRemoval::Run(char* keep) {
  for (int32_t e = 0; e < m_; ++e) keep[e] = tails_[e] != heads_[e] ? 1 : 0;
  BuildArcs();
  int32_t largestIn = 0, largestOut = 0;
  for (const Vertex& vertex : vertices_) {
    largestIn = std::max(largestIn, vertex.inDegree);
    largestOut = std::max(largestOut, vertex.outDegree);
  }
  deltaOffset_ = largestIn;
  sinkBucket_ = 0;
  sourceBucket_ = largestIn + largestOut;
  highest_ = sinkBucket_;
  // The source bucket has the highest index, so this size covers all buckets. Without arcs it
  // coincides with the sink bucket, where every vertex then goes.
  bucketHeads_.assign(sourceBucket_ + 1, -1);
  // Vertices with arcs both ways stay out of the buckets until a neighbour's removal or
  // BucketRemainingVertices brings them in.
  for (int32_t v = 0; v < n_; ++v) {
    if (vertices_[v].outDegree == 0) {
      PutIntoBucket(v, sinkBucket_);
    } else if (vertices_[v].inDegree == 0) {
      PutIntoBucket(v, sourceBucket_);
    }
  }
  std::vector<int32_t> position(n_);
  int32_t left = 0, right = n_ - 1;
  while (left <= right) {
    while (bucketHeads_[sinkBucket_] >= 0) {
      const int32_t v = bucketHeads_[sinkBucket_];
      RemoveVertex(v, false);
      position[v] = right--;
    }
    while (bucketHeads_[sourceBucket_] >= 0) {
      const int32_t v = bucketHeads_[sourceBucket_];
      RemoveVertex(v, true);
      position[v] = left++;
    }
    if (left > right) break;
    while (highest_ >= 0 && bucketHeads_[highest_] < 0) --highest_;
    // No bucket holds anything, so vertices never bucketed are brought in now; if there are none,
    // the ordering ends.
    if (highest_ < 0) {
      highest_ = sinkBucket_;
      if (!BucketRemainingVertices()) break;
      continue;
    }
    const int32_t v = bucketHeads_[highest_];
    RemoveVertex(v, true);
    position[v] = left++;
  }
  // Self-loops were set to 0 at the start and stay so, as their two positions are equal.
  for (int32_t e = 0; e < m_; ++e) {
    if (position[heads_[e]] < position[tails_[e]]) keep[e] = 0;
  }
}
