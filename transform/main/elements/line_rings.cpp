#include "elements/line_rings.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "elements/incomplete_lines.h"
#include "entry/tool_names.h"
#include "platform/directed_rings.h"
#include "t7/message_natives.h"

using t7::T7_Var_2;

namespace t7main {
namespace {

// The project's lines in its order, each with the lines it starts or ends on.
class LineGraph {
 public:
  LineGraph() {
    T7_Var_2 line(nm(cls::Edge));
    if (!line.setFirstToRoot(nm(cls::Edge))) return;
    do {
      indexOf_.emplace(line.getCurrentObjID(), lines_.size());
      lines_.emplace_back(line);
    } while (line.next());
    endsOn_.resize(lines_.size());
    taken_.resize(lines_.size(), false);
    endedOnByATakenLine_.resize(lines_.size(), false);
    for (size_t index = 0; index < lines_.size(); ++index) {
      for (const toolmm::Name& endRole : {role::Edge_start, role::Edge_end}) addEndsOn(index, endRole);
    }
  }

  size_t size() const { return lines_.size(); }
  T7_Var_2& line(size_t index) { return lines_[index]; }

  bool holdsARing() const { return platform::holdsARing(endsOn_); }

  // Takes the line among those that rings are looked for through.
  void take(size_t index) {
    taken_[index] = true;
    for (const size_t target : endsOn_[index]) endedOnByATakenLine_[target] = true;
  }

  // Whether the line, not taken, leads back to itself through the taken lines it ends on. A way
  // back comes in by a taken line ending on it; most lines have none, such as each of a chain
  // taken from its first line, and are answered without walking what lies below them.
  bool closesARing(size_t from) const {
    if (!endedOnByATakenLine_[from]) return endsOnItself(from);
    std::unordered_set<size_t> seen;
    std::vector<size_t> open{from};
    while (!open.empty()) {
      const size_t index = open.back();
      open.pop_back();
      for (const size_t target : endsOn_[index]) {
        if (target == from) return true;
        if (taken_[target] && seen.insert(target).second) open.push_back(target);
      }
    }
    return false;
  }

 private:
  bool endsOnItself(size_t index) const {
    return std::find(endsOn_[index].begin(), endsOn_[index].end(), index) != endsOn_[index].end();
  }

  void addEndsOn(size_t index, const toolmm::Name& endRole) {
    T7_Var_2 end(nm(cls::Element));
    if (!end.setFirstByRelation(lines_[index], nm(endRole))) return;
    do {
      const auto target = indexOf_.find(end.getCurrentObjID());
      if (target != indexOf_.end()) endsOn_[index].push_back(target->second);
    } while (end.next());
  }

  std::vector<T7_Var_2> lines_;
  std::unordered_map<int32_t, size_t> indexOf_;
  std::vector<std::vector<size_t>> endsOn_;
  std::vector<bool> taken_;
  std::vector<bool> endedOnByATakenLine_;
};

std::string leftOutMessage(size_t count) {
  return "Left out " + std::to_string(count) + (count == 1 ? " line" : " lines") +
         " closing a ring of lines ending on lines.";
}

}  // namespace

void LeaveOutLinesClosingRings() {
  LineGraph graph;
  if (!graph.holdsARing()) return;
  std::vector<size_t> closing;
  for (size_t index = 0; index < graph.size(); ++index) {
    if (graph.closesARing(index)) {
      closing.push_back(index);
    } else {
      graph.take(index);
    }
  }
  for (const size_t index : closing) LeaveOutLine(graph.line(index));
  T7_Func_showMsg(leftOutMessage(closing.size()));
  LeaveOutLinesMissingAnEnd();
}

}  // namespace t7main
