// The sweep keeps the cross axis as pieces, each owned by the object placed over it last.
#include "compaction/visibility.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace {

constexpr int32_t kEmpty = -1;

// Piecewise owner of the cross axis: a piece runs from its key to the next key.
class CrossCover {
 public:
  CrossCover() { pieces_[INT64_MIN] = kEmpty; }

  // Reports the distinct owners of [low, high) and then owns it.
  void Take(int64_t low, int64_t high, int32_t owner, std::vector<int32_t>& seen) {
    split(low);
    split(high);
    auto first = pieces_.find(low);
    auto last = pieces_.find(high);
    for (auto it = first; it != last; ++it) {
      if (it->second != kEmpty && std::find(seen.begin(), seen.end(), it->second) == seen.end()) {
        seen.push_back(it->second);
      }
    }
    pieces_.erase(std::next(first), last);
    first->second = owner;
    merge(first);
  }

 private:
  void split(int64_t at) {
    auto it = std::prev(pieces_.upper_bound(at));
    if (it->first != at) pieces_[at] = it->second;
  }
  void merge(std::map<int64_t, int32_t>::iterator it) {
    auto next = std::next(it);
    if (next != pieces_.end() && next->second == it->second) pieces_.erase(next);
    if (it != pieces_.begin() && std::prev(it)->second == it->second) pieces_.erase(it);
  }

  std::map<int64_t, int32_t> pieces_;
};

}  // namespace

int32_t VisibilityPairs(int32_t n, const int32_t* position, const int32_t* low, const int32_t* high, int32_t* a,
                        int32_t* b) {
  std::vector<int32_t> order(static_cast<size_t>(std::max(n, 0)));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [position](int32_t u, int32_t v) { return position[u] < position[v]; });
  CrossCover cover;
  std::vector<int32_t> seen;
  int32_t count = 0;
  const int32_t room = 3 * std::max(n, 0);
  for (int32_t object : order) {
    const int64_t from = std::min(low[object], high[object]);
    // A point interval still casts a shadow one unit wide.
    const int64_t to = std::max<int64_t>(std::max(low[object], high[object]), from + 1);
    seen.clear();
    cover.Take(from, to, object, seen);
    for (int32_t before : seen) {
      if (count == room) break;
      a[count] = before;
      b[count] = object;
      ++count;
    }
  }
  return count;
}
