#include "circles/ring_order.h"

namespace {

// Rounds of moving every item; later rounds gain little.
constexpr int kRounds = 2;

struct Ring {
  explicit Ring(int count) : item(count), place(count), lines(count) {
    for (int i = 0; i < count; ++i) item[i] = place[i] = i;
  }
  std::vector<int> item;   // by place
  std::vector<int> place;  // by item
  std::vector<std::vector<int>> lines;
};

// Change in crossings when u, standing just before v, changes places with it: every pair of
// lines u-a, v-b with four distinct ends crosses afterwards exactly when it did not before.
int swapGain(const Ring& ring, int u, int v) {
  const int count = static_cast<int>(ring.item.size());
  const int origin = ring.place[v];
  const auto after = [&](int x) {
    const int d = ring.place[x] - origin;
    return d < 0 ? d + count : d;
  };
  int pairs = 0;
  int crossing = 0;
  for (int a : ring.lines[u]) {
    if (a == v) continue;
    const int aAfter = after(a);
    for (int b : ring.lines[v]) {
      if (b == u || b == a) continue;
      ++pairs;
      if (aAfter < after(b)) ++crossing;
    }
  }
  return pairs - 2 * crossing;
}

int placeAfter(const Ring& ring, int u) {
  const int next = ring.place[u] + 1;
  return next == static_cast<int>(ring.item.size()) ? 0 : next;
}

void swapForward(Ring& ring, int u) {
  const int at = ring.place[u];
  const int next = placeAfter(ring, u);
  const int v = ring.item[next];
  ring.item[at] = v;
  ring.item[next] = u;
  ring.place[v] = at;
  ring.place[u] = next;
}

// Carries u once round the circle and leaves it where the crossings were fewest (the first
// such place, counted from where it stood); gives how many crossings that removed.
int sift(Ring& ring, int u) {
  const int count = static_cast<int>(ring.item.size());
  int change = 0;
  int best = 0;
  int bestStep = 0;
  for (int step = 1; step < count; ++step) {
    const int v = ring.item[placeAfter(ring, u)];
    change += swapGain(ring, u, v);
    swapForward(ring, u);
    if (change < best) {
      best = change;
      bestStep = step;
    }
  }
  // Having passed every other item, u stands in the order it started from.
  for (int step = 0; step < bestStep; ++step) swapForward(ring, u);
  return -best;
}

}  // namespace

std::vector<int> SiftRingOrder(int count, const std::vector<std::pair<int, int>>& edges) {
  Ring ring(count);
  for (const auto& [a, b] : edges) {
    if (a == b) continue;
    ring.lines[a].push_back(b);
    ring.lines[b].push_back(a);
  }
  if (count < 4 || edges.size() < 2) return ring.item;
  for (int round = 0; round < kRounds; ++round) {
    const std::vector<int> order = ring.item;
    int removed = 0;
    for (int u : order) removed += sift(ring, u);
    if (removed == 0) break;
  }
  return ring.item;
}
