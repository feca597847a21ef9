#include "plano/line_rings.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "plano/diagram.h"
#include "plano/line_end_index.h"
#include "plano/lines.h"
#include "platform/directed_rings.h"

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

  // Only the representatives lead anywhere: the other nodes close no ring.
  bool AnyRing() const { return platform::holdsARing(leadsTo_); }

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

  std::unordered_map<const GEGraphicalSymbol*, size_t> nodes_;
  std::vector<size_t> parent_;
  std::vector<std::vector<size_t>> leadsTo_;
};

// The lines among which a ring is looked for. They hold none: each is asked about one more
// line, or one line with new ends, that is not among them.
class LineSet {
 public:
  virtual ~LineSet() = default;
  // The ends of one of them; none for a line that is not one of them, which leads nowhere.
  virtual std::optional<LineEnds> EndsOf(const GEGraphicalSymbol* line) = 0;
  // Those with an end on the fork.
  virtual const std::vector<const GELine*>& LinesAt(const GEGraphicalSymbol* fork) = 0;
  // Whether any of them ends on the line.
  virtual bool AnyEndsOn(const GELine* line) = 0;
};

// A walk from a line along the links to the lines it ends on, one unit at a time: a fork, the
// lines with an end on it and the forks at those lines' other ends make one unit.
class RingWalk {
 public:
  RingWalk(LineSet& lines, const LineEnds& line) : lines_(lines), line_(line) {
    for (const GEGraphicalSymbol* end : {line.start, line.end}) {
      if (end && end->IsFork() && end != forks_[0]) (forks_[0] ? forks_[1] : forks_[0]) = end;
    }
  }

  bool HasForks() const { return forks_[0] != nullptr; }

  // The line's unit is its forks' units joined with it. As the lines held no ring, a ring
  // through it leaves that unit by the line's ends on lines, or from one fork's unit towards
  // the other's or towards a line ending on the line (`enteredByALine`), and comes back.
  bool ClosesARing(bool enteredByALine) {
    for (const GEGraphicalSymbol* end : {line_.start, line_.end}) {
      if (end && end->IsLine()) targets_.push_back(end);
    }
    const bool joinsUnits = forks_[1] || enteredByALine;
    if (!joinsUnits && targets_.empty()) return false;
    if (!enteredByALine && !MayBeEnteredAgain()) return false;
    if (joinsUnits) {
      for (const GEGraphicalSymbol* fork : forks_) {
        if (fork && !units_.count(fork)) Enter(fork);
      }
    }
    while (!targets_.empty()) {
      const GEGraphicalSymbol* target = targets_.back();
      targets_.pop_back();
      if (target == line_.line) return true;
      if (const auto unit = units_.find(target); unit != units_.end()) {
        if (unit->second) return true;
      } else if (lines_.EndsOf(target) && Enter(target)) {
        return true;
      }
    }
    return false;
  }

 private:
  // A unit of more members than this (a fork of many branches) is left to the walk, which
  // seldom comes near it, rather than looked through before every walk.
  static constexpr size_t kLargestUnitLookedThrough = 64;

  // Whether a ring could come back into the line's unit: the line ends on one of its lines (the
  // targets before any walk), or some line does. A new branch of a new fork makes a unit that
  // nothing ends on, which spares the walk down whatever its other end is on.
  bool MayBeEnteredAgain() {
    // Few members are met, so that a list serves.
    std::vector<const GEGraphicalSymbol*> open, met;
    auto isMet = [&](const GEGraphicalSymbol* member) { return std::find(met.begin(), met.end(), member) != met.end(); };
    auto meet = [&](const GEGraphicalSymbol* member) {
      if (met.size() > kLargestUnitLookedThrough || isMet(member)) return;
      met.push_back(member);
      open.push_back(member);
    };
    for (const GEGraphicalSymbol* fork : forks_) {
      if (fork) meet(fork);
    }
    while (!open.empty()) {
      if (met.size() > kLargestUnitLookedThrough) return true;
      const GEGraphicalSymbol* member = open.back();
      open.pop_back();
      if (member->IsFork()) {
        for (const GELine* line : lines_.LinesAt(member)) meet(line);
        continue;
      }
      if (lines_.AnyEndsOn(static_cast<const GELine*>(member))) return true;
      const std::optional<LineEnds> ends = lines_.EndsOf(member);
      for (const GEGraphicalSymbol* end : {ends->start, ends->end}) {
        if (end && end->IsFork()) meet(end);
      }
    }
    return std::any_of(targets_.begin(), targets_.end(), isMet);
  }

  // Notes every member of the unit with whether the unit holds one of the line's forks, which
  // it answers, and keeps the lines its members end on as targets.
  bool Enter(const GEGraphicalSymbol* first) {
    std::vector<const GEGraphicalSymbol*> members{first}, open{first};
    std::unordered_set<const GEGraphicalSymbol*> met{first};
    auto meet = [&](const GEGraphicalSymbol* member) {
      if (!met.insert(member).second) return;
      members.push_back(member);
      open.push_back(member);
    };
    bool holdsAFork = false;
    while (!open.empty()) {
      const GEGraphicalSymbol* member = open.back();
      open.pop_back();
      if (member->IsFork()) {
        holdsAFork = holdsAFork || member == forks_[0] || member == forks_[1];
        for (const GELine* line : lines_.LinesAt(member)) meet(line);
        continue;
      }
      const std::optional<LineEnds> ends = lines_.EndsOf(member);
      for (const GEGraphicalSymbol* end : {ends->start, ends->end}) {
        if (end && end->IsFork()) meet(end);
        if (end && end->IsLine()) targets_.push_back(end);
      }
    }
    for (const GEGraphicalSymbol* member : members) units_.emplace(member, holdsAFork);
    return holdsAFork;
  }

  LineSet& lines_;
  const LineEnds line_;
  std::array<const GEGraphicalSymbol*, 2> forks_{};
  // Each member of the units entered, with whether its unit holds one of the line's forks.
  std::unordered_map<const GEGraphicalSymbol*, bool> units_;
  std::vector<const GEGraphicalSymbol*> targets_;
};

// Whether the line ends on a line or a fork: one that does not lies on no ring, whatever ends
// on it.
bool EndsOnALineOrFork(const LineEnds& line) {
  for (const GEGraphicalSymbol* end : {line.start, line.end}) {
    if (end && (end->IsLine() || end->IsFork())) return true;
  }
  return false;
}

// Whether `line`, not one of `lines`, would lie on a ring with them. A line without forks that
// nothing else ends on is its unit alone, which no walk enters again.
bool LiesOnARing(LineSet& lines, const LineEnds& line) {
  if (line.line && (line.start == line.line || line.end == line.line)) return true;
  if (!EndsOnALineOrFork(line)) return false;
  RingWalk walk(lines, line);
  const bool enteredByALine = line.line && lines.AnyEndsOn(line.line);
  if (!walk.HasForks() && !enteredByALine) return false;
  return walk.ClosesARing(enteredByALine);
}

// The lines taken so far by a read.
class TakenLines : public LineSet {
 public:
  void Take(const LineEnds& line) {
    ends_.emplace(line.line, line);
    for (const GEGraphicalSymbol* end : {line.start, line.end}) {
      if (end && end->IsFork()) atFork_[end].push_back(line.line);
      if (end && end->IsLine()) endedOn_.insert(end);
    }
  }

  std::optional<LineEnds> EndsOf(const GEGraphicalSymbol* line) override {
    const auto found = ends_.find(line);
    if (found == ends_.end()) return std::nullopt;
    return found->second;
  }

  const std::vector<const GELine*>& LinesAt(const GEGraphicalSymbol* fork) override { return atFork_[fork]; }

  bool AnyEndsOn(const GELine* line) override { return endedOn_.count(line) != 0; }

 private:
  std::unordered_map<const GEGraphicalSymbol*, LineEnds> ends_;
  std::unordered_map<const GEGraphicalSymbol*, std::vector<const GELine*>> atFork_;
  std::unordered_set<const GEGraphicalSymbol*> endedOn_;
};

// A diagram's lines but the one asked about, found through the diagram's index of line ends.
class DiagramLines : public LineSet {
 public:
  DiagramLines(const GEDiagram& diagram, const GELine* apart) : diagram_(diagram), apart_(apart) {}

  std::optional<LineEnds> EndsOf(const GEGraphicalSymbol* line) override {
    const auto* held = static_cast<const GELine*>(line);
    return LineEnds{held, held->StartBox, held->EndBox};
  }

  const std::vector<const GELine*>& LinesAt(const GEGraphicalSymbol* fork) override {
    const std::vector<const GELine*>& at = diagram_.LinesOn(fork);
    if (!apart_ || std::find(at.begin(), at.end(), apart_) == at.end()) return at;
    const auto [entry, added] = atForkApart_.try_emplace(fork);
    if (added) std::copy_if(at.begin(), at.end(), std::back_inserter(entry->second), [&](const GELine* line) { return line != apart_; });
    return entry->second;
  }

  bool AnyEndsOn(const GELine* line) override {
    const std::vector<const GELine*>& on = diagram_.LinesOn(line);
    return std::any_of(on.begin(), on.end(), [&](const GELine* other) { return other != apart_; });
  }

 private:
  const GEDiagram& diagram_;
  const GELine* apart_;
  // The lines at the forks of the line asked about, but it.
  std::unordered_map<const GEGraphicalSymbol*, std::vector<const GELine*>> atForkApart_;
};

}  // namespace

bool HoldsARing(const std::vector<LineEnds>& lines) { return RingGraph(lines).AnyRing(); }

void TakeLinesBreakingRings(const std::vector<LineEnds>& lines,
                            const std::function<std::optional<LineEnds>(size_t)>& closing) {
  if (!HoldsARing(lines)) return;
  TakenLines taken;
  for (size_t index = 0; index < lines.size(); ++index) {
    if (!LiesOnARing(taken, lines[index])) {
      taken.Take(lines[index]);
    } else if (const std::optional<LineEnds> kept = closing(index)) {
      taken.Take(*kept);
    }
  }
}

bool WouldCloseARing(const GEDiagram& diagram, const GELine* line, const GEGraphicalSymbol* start,
                     const GEGraphicalSymbol* end) {
  CheckLineEndIndex(diagram, "a ring check");
  DiagramLines lines(diagram, line);
  return LiesOnARing(lines, {line, start, end});
}
