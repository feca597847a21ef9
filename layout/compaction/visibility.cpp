// The cross axis is kept as pieces, each owned by the object placed over it last.
#include "compaction/visibility.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "search/piece_tree.h"

int32_t VisibilityPairs(int32_t n, const int32_t* position, const int32_t* low, const int32_t* high, int32_t* a,
                        int32_t* b, const int32_t* kinds) {
  std::vector<int32_t> order(static_cast<size_t>(std::max(n, 0)));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [position](int32_t u, int32_t v) { return position[u] < position[v]; });
  AVLTree cover;
  std::vector<int32_t> seen;
  std::vector<int32_t> reported;
  int32_t count = 0;
  const int32_t room = 3 * std::max(n, 0);
  for (int32_t object : order) {
    const int32_t kind = kinds != nullptr && kinds[object] == kVisibilityLabel ? kVisibilityLabel : kVisibilityObject;
    cover.QueryRange(std::min(low[object], high[object]), std::max(low[object], high[object]), object, kind, seen);
    // An object seen over several of its pieces is paired once.
    reported.clear();
    for (int32_t before : seen) {
      if (count == room) break;
      if (std::find(reported.begin(), reported.end(), before) != reported.end()) continue;
      reported.push_back(before);
      a[count] = before;
      b[count] = object;
      ++count;
    }
  }
  return count;
}
