#include "circles/ring_order.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace {

// Rounds of moving every item; later rounds gain little, and on a large ring cost much.
constexpr int kRounds = 2;
// A ring of up to this many items is cheap to sift: it gets more rounds, and further tries from
// shuffled orders (a fixed seed), of which the one with the fewest crossings is kept.
constexpr int kSmallRing = 200;
constexpr int kSmallRingRounds = 4;
constexpr int kTries = 16;

struct Ring {
  explicit Ring(int count) : item(count), place(count), lines(count) {
    for (int i = 0; i < count; ++i) item[i] = place[i] = i;
  }
  void reorder(const std::vector<int>& order) {
    item = order;
    for (size_t i = 0; i < item.size(); ++i) place[item[i]] = static_cast<int>(i);
  }
  std::vector<int> item;   // by place
  std::vector<int> place;  // by item
  std::vector<std::vector<int>> lines;
};

// One item carried round the circle. The others keep their cyclic order while it passes them,
// so their places in that order, and how many of the item's neighbours stand before each place,
// are counted once; the change at each step is then a sum over the passed item's lines alone.
class Carry {
 public:
  Carry(const Ring& ring, int u)
      : u_(u), start_(ring.place[u]), neighbours_(static_cast<int>(ring.lines[u].size())) {
    const int count = static_cast<int>(ring.item.size());
    others_.resize(count - 1);
    passed_.assign(count, 0);
    for (int i = 0; i + 1 < count; ++i) {
      others_[i] = ring.item[(start_ + 1 + i) % count];
      passed_[others_[i]] = i;
    }
    before_.assign(count, 0);
    for (int a : ring.lines[u]) ++before_[passed_[a] + 1];
    for (int i = 1; i < count; ++i) before_[i] += before_[i - 1];
  }

  // The other items in the order u meets them.
  const std::vector<int>& Others() const { return others_; }

  // Change in crossings when u, standing just before v, changes places with it: every pair of
  // lines u-a, v-b with four distinct ends crosses afterwards exactly when it did not before,
  // and they cross before it when a comes between v and b going on from v.
  int SwapGain(const Ring& ring, int v) const {
    const int from = passed_[v];
    int gain = 0;
    for (int b : ring.lines[v]) {
      if (b == u_) continue;
      const int to = passed_[b];
      const int pairs = neighbours_ - At(from) - At(to);
      const int between = to > from ? before_[to] - before_[from + 1] : neighbours_ - before_[from + 1] + before_[to];
      gain += pairs - 2 * between;
    }
    return gain;
  }

  // Where the exchanges of the whole way round and then of `passed` more steps leave the items:
  // every other item one place back, the first `passed` of them two, and u just after those.
  void Leave(Ring& ring, int passed) const {
    const int count = static_cast<int>(ring.item.size());
    const auto put = [&ring, count](int item, int at) {
      at = (at + count) % count;
      ring.item[at] = item;
      ring.place[item] = at;
    };
    for (int i = 0; i + 1 < count; ++i) put(others_[i], start_ + i - (i < passed ? 1 : 0));
    put(u_, start_ - 1 + passed);
  }

 private:
  int At(int place) const { return before_[place + 1] - before_[place]; }

  int u_;
  int start_;
  int neighbours_;
  std::vector<int> others_;
  std::vector<int> passed_;  // by item: its place among the others, counted from just after u
  std::vector<int> before_;  // by place among the others: u's neighbours standing before it
};

// Carries u once round the circle and leaves it where the crossings were fewest (the first
// such place, counted from where it stood); gives how many crossings that removed.
int sift(Ring& ring, int u) {
  const Carry carry(ring, u);
  const std::vector<int>& others = carry.Others();
  int change = 0;
  int best = 0;
  int bestStep = 0;
  for (int step = 1; step <= static_cast<int>(others.size()); ++step) {
    change += carry.SwapGain(ring, others[step - 1]);
    if (change < best) {
      best = change;
      bestStep = step;
    }
  }
  carry.Leave(ring, bestStep);
  return -best;
}

void siftRounds(Ring& ring, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    const std::vector<int> order = ring.item;
    int removed = 0;
    for (int u : order) removed += sift(ring, u);
    if (removed == 0) break;
  }
}

int crossings(const Ring& ring, const std::vector<std::pair<int, int>>& edges) {
  int count = 0;
  for (size_t e = 0; e < edges.size(); ++e) {
    const int a = std::min(ring.place[edges[e].first], ring.place[edges[e].second]);
    const int b = std::max(ring.place[edges[e].first], ring.place[edges[e].second]);
    for (size_t f = e + 1; f < edges.size(); ++f) {
      const int x = ring.place[edges[f].first];
      const int y = ring.place[edges[f].second];
      if (x == a || x == b || y == a || y == b) continue;
      if ((x > a && x < b) != (y > a && y < b)) ++count;
    }
  }
  return count;
}

}  // namespace

std::vector<int> SiftRingOrder(int count, const std::vector<std::pair<int, int>>& edges) {
  Ring ring(count);
  std::vector<std::pair<int, int>> lines;
  for (const auto& [a, b] : edges) {
    if (a == b) continue;
    ring.lines[a].push_back(b);
    ring.lines[b].push_back(a);
    lines.emplace_back(a, b);
  }
  if (count < 4 || lines.size() < 2) return ring.item;
  if (count > kSmallRing) {
    siftRounds(ring, kRounds);
    return ring.item;
  }
  siftRounds(ring, kSmallRingRounds);
  int fewest = crossings(ring, lines);
  std::vector<int> best = ring.item;
  std::mt19937 random(static_cast<uint32_t>(count));
  for (int attempt = 0; attempt < kTries && fewest > 0; ++attempt) {
    std::vector<int> order = best;
    std::shuffle(order.begin(), order.end(), random);
    ring.reorder(order);
    siftRounds(ring, kSmallRingRounds);
    const int found = crossings(ring, lines);
    if (found < fewest) {
      fewest = found;
      best = ring.item;
    }
  }
  return best;
}
