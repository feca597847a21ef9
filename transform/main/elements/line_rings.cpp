#include "elements/line_rings.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "elements/incomplete_lines.h"
#include "entry/tool_names.h"
#include "paths/objects.h"
#include "platform/directed_rings.h"
#include "t7/message_natives.h"

using t7::T7_Var_2;

namespace t7main {
namespace {

// The strongly connected parts of a directed graph, by Tarjan's walk with its path in a list of
// its own: every ring lies within one part, so a walk looking for one need not leave it.
std::vector<size_t> partsOf(const std::vector<std::vector<size_t>>& leadsTo) {
  constexpr size_t kUnseen = SIZE_MAX;
  std::vector<size_t> order(leadsTo.size(), kUnseen), low(leadsTo.size()), part(leadsTo.size(), kUnseen);
  std::vector<size_t> open;
  std::vector<std::pair<size_t, size_t>> path;
  size_t seen = 0;
  size_t parts = 0;
  auto enter = [&](size_t node) {
    order[node] = low[node] = seen++;
    open.push_back(node);
    path.push_back({node, 0});
  };
  for (size_t root = 0; root < leadsTo.size(); ++root) {
    if (order[root] == kUnseen) enter(root);
    while (!path.empty()) {
      const size_t node = path.back().first;
      if (path.back().second < leadsTo[node].size()) {
        const size_t target = leadsTo[node][path.back().second++];
        if (order[target] == kUnseen) {
          enter(target);
        } else if (part[target] == kUnseen) {
          low[node] = std::min(low[node], order[target]);
        }
        continue;
      }
      path.pop_back();
      if (!path.empty()) low[path.back().first] = std::min(low[path.back().first], low[node]);
      if (low[node] != order[node]) continue;
      for (size_t member = kUnseen; member != node;) {
        member = open.back();
        open.pop_back();
        part[member] = parts;
      }
      ++parts;
    }
  }
  return part;
}

// The lines that go, each on a cursor of its own.
struct GoingLines {
  std::vector<T7_Var_2> closing;
  std::vector<T7_Var_2> missingAnEnd;
};

// The project's lines in its order, each with the lines it starts or ends on. The lines are
// read in one walk and held by their identifiers: a cursor is made only for a line that goes.
class LineGraph {
 public:
  LineGraph() {
    std::vector<std::vector<int32_t>> endIDs;
    T7_Var_2 line(nm(cls::Edge));
    if (!line.setFirstToRoot(nm(cls::Edge))) return;
    do {
      indexOf_.emplace(line.getCurrentObjID(), endIDs.size());
      std::vector<int32_t>& ends = endIDs.emplace_back();
      const bool hasStart = addEnds(line, role::Edge_start, ends);
      const bool hasEnd = addEnds(line, role::Edge_end, ends);
      lacksAnEnd_.push_back(!hasStart || !hasEnd);
    } while (line.next());
    endsOn_.resize(endIDs.size());
    for (size_t index = 0; index < endIDs.size(); ++index) {
      for (const int32_t end : endIDs[index]) {
        const auto target = indexOf_.find(end);
        if (target != indexOf_.end()) endsOn_[index].push_back(target->second);
      }
    }
    taken_.resize(endsOn_.size(), false);
    endedOnByATakenLine_.resize(endsOn_.size(), false);
    part_ = partsOf(endsOn_);
  }

  size_t size() const { return endsOn_.size(); }

  bool holdsARing() const { return platform::holdsARing(endsOn_); }

  // The lines that go, in the project's order: those closing a ring, and those that lack an end
  // once they went, which lacked one before or were on one.
  GoingLines cursorsOnLinesGoing(const std::vector<bool>& closing) const {
    GoingLines going;
    T7_Var_2 line(nm(cls::Edge));
    if (!line.setFirstToRoot(nm(cls::Edge))) return going;
    do {
      const auto found = indexOf_.find(line.getCurrentObjID());
      if (found == indexOf_.end()) continue;
      const size_t index = found->second;
      if (closing[index]) {
        going.closing.push_back(sameObject(line, nm(cls::Edge)));
      } else if (lacksAnEnd_[index] || endsOnAny(index, closing)) {
        going.missingAnEnd.push_back(sameObject(line, nm(cls::Edge)));
      }
    } while (line.next());
    return going;
  }

  // Takes the line among those that rings are looked for through.
  void take(size_t index) {
    taken_[index] = true;
    for (const size_t target : endsOn_[index]) endedOnByATakenLine_[target] = true;
  }

  // Whether the line, not taken, leads back to itself through the taken lines it ends on. A way
  // back comes in by a taken line ending on it; most lines have none, such as each of a chain
  // taken from its first line, and are answered without walking what lies below them. A way back
  // stays among the lines of the line's part, which all other lines, like a chain it ends on, lie
  // outside.
  bool closesARing(size_t from) const {
    if (!endedOnByATakenLine_[from]) return endsOnItself(from);
    std::unordered_set<size_t> seen;
    std::vector<size_t> open{from};
    while (!open.empty()) {
      const size_t index = open.back();
      open.pop_back();
      for (const size_t target : endsOn_[index]) {
        if (target == from) return true;
        if (taken_[target] && part_[target] == part_[from] && seen.insert(target).second) open.push_back(target);
      }
    }
    return false;
  }

 private:
  // Keeps the objects the line has as that end; answers whether it has any.
  static bool addEnds(const T7_Var_2& line, const toolmm::Name& endRole, std::vector<int32_t>& ends) {
    T7_Var_2 end(nm(cls::Element));
    if (!end.setFirstByRelation(line, nm(endRole))) return false;
    do {
      ends.push_back(end.getCurrentObjID());
    } while (end.next());
    return true;
  }

  bool endsOnItself(size_t index) const {
    return std::find(endsOn_[index].begin(), endsOn_[index].end(), index) != endsOn_[index].end();
  }

  bool endsOnAny(size_t index, const std::vector<bool>& lines) const {
    return std::any_of(endsOn_[index].begin(), endsOn_[index].end(), [&](size_t target) { return lines[target]; });
  }

  std::unordered_map<int32_t, size_t> indexOf_;
  std::vector<std::vector<size_t>> endsOn_;
  std::vector<bool> lacksAnEnd_;
  std::vector<bool> taken_;
  std::vector<bool> endedOnByATakenLine_;
  std::vector<size_t> part_;
};

std::string leftOutMessage(size_t count) {
  return "Left out " + std::to_string(count) + (count == 1 ? " line" : " lines") +
         " closing a ring of lines ending on lines.";
}

}  // namespace

void LeaveOutLinesClosingRings() {
  LineGraph graph;
  if (!graph.holdsARing()) return;
  std::vector<bool> closing(graph.size(), false);
  for (size_t index = 0; index < graph.size(); ++index) {
    if (graph.closesARing(index)) {
      closing[index] = true;
    } else {
      graph.take(index);
    }
  }
  GoingLines going = graph.cursorsOnLinesGoing(closing);
  for (T7_Var_2& line : going.closing) LeaveOutLine(line);
  T7_Func_showMsg(leftOutMessage(going.closing.size()));
  LeaveOutLinesMissingAnEnd(going.missingAnEnd);
}

}  // namespace t7main
