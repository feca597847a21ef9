#include "plano/line_rings.h"

#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "plano/diagram.h"
#include "plano/lines.h"

namespace {

// The lines and the forks as nodes; the nodes joined at a fork share one representative, and
// each representative leads to the representatives of the lines its members end on.
class RingGraph {
 public:
  explicit RingGraph(const std::vector<LineEnds>& lines) {
    for (const LineEnds& line : lines) NodeOf(line.line);
    for (size_t i = 0; i < lines.size(); ++i) {
      for (const GEGraphicalSymbol* end : {lines[i].start, lines[i].end}) {
        if (end && end->IsFork()) Join(i, NodeOf(end));
      }
    }
    leadsTo_.resize(parent_.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      for (const GEGraphicalSymbol* end : {lines[i].start, lines[i].end}) {
        const auto target = end && end->IsLine() ? nodes_.find(end) : nodes_.end();
        if (target != nodes_.end()) leadsTo_[Find(i)].push_back(Find(target->second));
      }
    }
  }

  bool LeadsBack(const GELine* line) {
    const size_t from = Find(nodes_.at(line));
    std::unordered_set<size_t> seen;
    std::vector<size_t> open{from};
    while (!open.empty()) {
      const size_t node = open.back();
      open.pop_back();
      for (const size_t next : leadsTo_[node]) {
        if (next == from) return true;
        if (seen.insert(next).second) open.push_back(next);
      }
    }
    return false;
  }

  // Depth first with an explicit stack: a representative met again while still on the path
  // closes a ring.
  bool AnyRing() {
    enum Mark : uint8_t { kUnseen, kOnPath, kDone };
    std::vector<Mark> marks(parent_.size(), kUnseen);
    for (size_t root = 0; root < parent_.size(); ++root) {
      if (Find(root) != root || marks[root] != kUnseen) continue;
      std::vector<std::pair<size_t, size_t>> path{{root, 0}};
      marks[root] = kOnPath;
      while (!path.empty()) {
        auto& [node, next] = path.back();
        if (next == leadsTo_[node].size()) {
          marks[node] = kDone;
          path.pop_back();
          continue;
        }
        const size_t target = leadsTo_[node][next++];
        if (marks[target] == kOnPath) return true;
        if (marks[target] == kUnseen) {
          marks[target] = kOnPath;
          path.push_back({target, 0});
        }
      }
    }
    return false;
  }

 private:
  size_t NodeOf(const GEGraphicalSymbol* symbol) {
    const auto [entry, added] = nodes_.emplace(symbol, parent_.size());
    if (added) parent_.push_back(parent_.size());
    return entry->second;
  }

  size_t Find(size_t node) {
    while (parent_[node] != node) node = parent_[node] = parent_[parent_[node]];
    return node;
  }

  void Join(size_t a, size_t b) { parent_[Find(a)] = Find(b); }

  // A new line's key is null; no end is.
  std::unordered_map<const GEGraphicalSymbol*, size_t> nodes_;
  std::vector<size_t> parent_;
  std::vector<std::vector<size_t>> leadsTo_;
};

// Whether the line ends on a line or a fork: one that does not lies on no ring, whatever ends
// on it.
bool EndsOnALineOrFork(const LineEnds& line) {
  for (const GEGraphicalSymbol* end : {line.start, line.end}) {
    if (end && (end->IsLine() || end->IsFork())) return true;
  }
  return false;
}

// Whether `line` lies on a ring of `lines` (it is one of them); an end on a line that is not
// one of them leads nowhere.
bool LiesOnARing(const std::vector<LineEnds>& lines, const GELine* line) {
  return RingGraph(lines).LeadsBack(line);
}

}  // namespace

bool HoldsARing(const std::vector<LineEnds>& lines) { return RingGraph(lines).AnyRing(); }

void TakeLinesBreakingRings(const std::vector<LineEnds>& lines,
                            const std::function<std::optional<LineEnds>(size_t)>& closing) {
  if (!HoldsARing(lines)) return;
  std::vector<LineEnds> taken;
  taken.reserve(lines.size());
  for (size_t index = 0; index < lines.size(); ++index) {
    taken.push_back(lines[index]);
    if (!EndsOnALineOrFork(taken.back()) || !LiesOnARing(taken, lines[index].line)) continue;
    if (const std::optional<LineEnds> kept = closing(index)) {
      taken.back() = *kept;
    } else {
      taken.pop_back();
    }
  }
}

bool WouldCloseARing(const GEDiagram& diagram, const GELine* line, const GEGraphicalSymbol* start,
                     const GEGraphicalSymbol* end) {
  if (!EndsOnALineOrFork({line, start, end})) return false;
  std::vector<LineEnds> lines;
  lines.reserve(diagram.Lines().size() + 1);
  for (const auto& other : diagram.Lines()) {
    if (other.get() != line) lines.push_back({other.get(), other->StartBox, other->EndBox});
  }
  lines.push_back({line, start, end});
  return LiesOnARing(lines, line);
}
