// The order of a block's vertices around its circle. Vertices of two neighbours are peeled off
// one by one, their neighbours joined in their stead, down to a triangle; put back in the reverse
// order, each between the two it was peeled from, they rebuild a cycle, and the outer cycle of a
// block drawable without crossings. The ring is then untangled by moving single vertices.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engines/radial_parts.h"

namespace {

constexpr int32_t kSweeps = 2;

struct Peeled {
  int32_t v;
  int32_t a;
  int32_t b;
};

std::vector<int32_t> peeledRing(int32_t k, const std::vector<std::pair<int32_t, int32_t>>& edges) {
  std::vector<std::set<int32_t>> joined(k);
  for (const auto& [a, b] : edges) {
    joined[a].insert(b);
    joined[b].insert(a);
  }
  std::set<std::pair<size_t, int32_t>> byDegree;
  for (int32_t v = 0; v < k; ++v) byDegree.emplace(joined[v].size(), v);
  std::vector<Peeled> peeled;
  while (byDegree.size() > 3) {
    // The fewest neighbours first; a vertex of more than two keeps only its first two.
    const int32_t v = byDegree.begin()->second;
    byDegree.erase(byDegree.begin());
    // In a block every vertex keeps two; in any other graph one left with fewer goes back beside
    // the neighbour it has.
    const int32_t a = joined[v].empty() ? -1 : *joined[v].begin();
    const int32_t b = joined[v].size() < 2 ? -1 : *std::next(joined[v].begin());
    peeled.push_back({v, a, b});
    for (const int32_t u : joined[v]) {
      byDegree.erase({joined[u].size(), u});
      joined[u].erase(v);
      if (u == a && b >= 0) joined[u].insert(b);
      if (u == b) joined[u].insert(a);
      byDegree.emplace(joined[u].size(), u);
    }
  }
  std::vector<int32_t> next(k, -1);
  std::vector<int32_t> left;
  for (const auto& [degree, v] : byDegree) left.push_back(v);
  for (size_t i = 0; i < left.size(); ++i) next[left[i]] = left[(i + 1) % left.size()];
  for (auto it = peeled.rbegin(); it != peeled.rend(); ++it) {
    const int32_t after = it->b >= 0 && next[it->b] == it->a ? it->b : (it->a >= 0 ? it->a : left.front());
    next[it->v] = next[after];
    next[after] = it->v;
  }
  std::vector<int32_t> ring{left.front()};
  for (int32_t v = next[left.front()]; v != left.front(); v = next[v]) ring.push_back(v);
  return ring;
}

class RingUntangling {
 public:
  RingUntangling(int32_t k, const std::vector<std::pair<int32_t, int32_t>>& edges) : joined_(k), place_(k) {
    for (const auto& [a, b] : edges) {
      joined_[a].push_back(b);
      joined_[b].push_back(a);
    }
  }

  // Each vertex in turn goes to the place in the ring where its chords cross fewest others.
  bool Sweep(std::vector<int32_t>& ring);

 private:
  // How many more crossings v's chords have once v, standing just before u, passes it: the
  // crossings between a chord of v and a chord of u turn into none and the other way round.
  int64_t PassChange(int32_t v, int32_t u) const;

  std::vector<std::vector<int32_t>> joined_;
  std::vector<int32_t> place_;  // in the ring without the vertex that moves
  // By place: how many of the moving vertex's neighbours stand before it; the places do not
  // change while it moves, so the chords of the vertex it passes are counted against these.
  std::vector<int32_t> before_;
};

int64_t RingUntangling::PassChange(int32_t v, int32_t u) const {
  // Chords v-a and u-b cross while v stands just before u when a comes after u and before b, or
  // b comes before u and a does not stand between them; chords that share an end never cross.
  const int32_t from = place_[u];
  const auto chords = static_cast<int32_t>(joined_[v].size());
  const auto at = [this](int32_t place) { return before_[place + 1] - before_[place]; };
  int64_t change = 0;
  for (const int32_t b : joined_[u]) {
    if (b == v) continue;
    const int32_t bt = place_[b];
    const int32_t pairs = chords - at(from) - at(bt);
    const int32_t cross = bt > from ? before_[bt] - before_[from + 1] : before_[bt] + chords - before_[from + 1];
    change += pairs - 2 * cross;
  }
  return change;
}

bool RingUntangling::Sweep(std::vector<int32_t>& ring) {
  bool moved = false;
  const std::vector<int32_t> visit = ring;
  const auto count = static_cast<int32_t>(ring.size()) - 1;
  for (const int32_t v : visit) {
    const auto at = static_cast<int32_t>(std::find(ring.begin(), ring.end(), v) - ring.begin());
    std::vector<int32_t> rest;
    rest.reserve(count);
    for (int32_t i = 1; i <= count; ++i) rest.push_back(ring[(at + i) % (count + 1)]);
    for (int32_t i = 0; i < count; ++i) place_[rest[i]] = i;
    before_.assign(count + 1, 0);
    for (const int32_t a : joined_[v]) ++before_[place_[a] + 1];
    for (int32_t i = 0; i < count; ++i) before_[i + 1] += before_[i];
    // v stands before rest[0]; passing rest[0..j] puts it after rest[j].
    int64_t change = 0, best = 0;
    int32_t bestPassed = -1;
    for (int32_t j = 0; j + 1 < count; ++j) {
      change += PassChange(v, rest[j]);
      if (change < best) {
        best = change;
        bestPassed = j;
      }
    }
    if (bestPassed < 0) continue;
    rest.insert(rest.begin() + bestPassed + 1, v);
    ring = std::move(rest);
    moved = true;
  }
  return moved;
}

}  // namespace

std::vector<int32_t> UntangledRing(int32_t k, const std::vector<std::pair<int32_t, int32_t>>& edges) {
  std::vector<int32_t> ring(k);
  for (int32_t v = 0; v < k; ++v) ring[v] = v;
  if (k < 4) return ring;
  ring = peeledRing(k, edges);
  RingUntangling untangling(k, edges);
  for (int32_t sweep = 0; sweep < kSweeps && untangling.Sweep(ring); ++sweep) {
  }
  return ring;
}
