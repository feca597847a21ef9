#include "elements/line_rings.h"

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
    for (size_t index = 0; index < lines_.size(); ++index) {
      for (const toolmm::Name& endRole : {role::Edge_start, role::Edge_end}) addEndsOn(index, endRole);
    }
  }

  size_t size() const { return lines_.size(); }
  T7_Var_2& line(size_t index) { return lines_[index]; }
  bool endsOnALine(size_t index) const { return !endsOn_[index].empty(); }

  bool holdsARing() const { return platform::holdsARing(endsOn_); }

  // Whether the line leads back to itself through the taken lines it ends on.
  bool leadsBack(size_t from, const std::vector<bool>& taken) const {
    std::unordered_set<size_t> seen;
    std::vector<size_t> open{from};
    while (!open.empty()) {
      const size_t index = open.back();
      open.pop_back();
      for (const size_t target : endsOn_[index]) {
        if (target == from) return true;
        if (taken[target] && seen.insert(target).second) open.push_back(target);
      }
    }
    return false;
  }

 private:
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
};

std::string leftOutMessage(size_t count) {
  return "Left out " + std::to_string(count) + (count == 1 ? " line" : " lines") +
         " closing a ring of lines ending on lines.";
}

}  // namespace

void LeaveOutLinesClosingRings() {
  LineGraph graph;
  if (!graph.holdsARing()) return;
  std::vector<bool> taken(graph.size(), false);
  std::vector<size_t> closing;
  for (size_t index = 0; index < graph.size(); ++index) {
    taken[index] = true;
    if (!graph.endsOnALine(index) || !graph.leadsBack(index, taken)) continue;
    taken[index] = false;
    closing.push_back(index);
  }
  for (const size_t index : closing) LeaveOutLine(graph.line(index));
  T7_Func_showMsg(leftOutMessage(closing.size()));
  LeaveOutLinesMissingAnEnd();
}

}  // namespace t7main
