#include "elements/incomplete_lines.h"

#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "elements/compartment_tree.h"
#include "elements/partner_walk.h"
#include "entry/tool_names.h"
#include "paths/objects.h"
#include "t7/message_natives.h"

using t7::T7_Var_2;

namespace t7main {
namespace {

bool hasPartner(const T7_Var_2& line, const toolmm::Name& endRole) {
  T7_Var_2 end(nm(cls::Element));
  return end.setFirstByRelation(line, nm(endRole));
}

std::vector<T7_Var_2> linesMissingAnEnd() {
  std::vector<T7_Var_2> found;
  T7_Var_2 line(nm(cls::Edge));
  if (!line.setFirstToRoot(nm(cls::Edge))) return found;
  do {
    if (!hasPartner(line, role::Edge_start) || !hasPartner(line, role::Edge_end)) {
      found.push_back(sameObject(line, nm(cls::Edge)));
    }
  } while (line.next());
  return found;
}

// The line with the lines that start or end on it, which lose that end with it, and so on; each
// goes after those on it, once. Answers how many went.
size_t leaveOutWithLinesOnIt(const T7_Var_2& line, std::unordered_set<int32_t>& taken) {
  std::deque<PartnerWalk> open;
  const auto take = [&](const T7_Var_2& taking) {
    const int32_t objID = taking.getCurrentObjID();
    if (objID == t7::badObjID || !taken.insert(objID).second) return;
    open.emplace_back(taking, std::vector{kStartingEdges, kEndingEdges});
  };
  size_t count = 0;
  take(line);
  while (!open.empty()) {
    if (const std::optional<T7_Var_2> onIt = open.back().next()) {
      take(*onIt);
      continue;
    }
    LeaveOutLine(open.back().owner());
    open.pop_back();
    ++count;
  }
  return count;
}

std::string leftOutMessage(size_t count) {
  return "Left out " + std::to_string(count) + (count == 1 ? " line" : " lines") + " with a missing end.";
}

}  // namespace

void LeaveOutLine(T7_Var_2& line) {
  T7_Func_delete_subcompartments(T7_Var_2(line), nm(cls::Compartment), nm(role::Element_compartment), false);
  line.deleteObj();
}

void LeaveOutLinesMissingAnEnd() { LeaveOutLinesMissingAnEnd(linesMissingAnEnd()); }

// A line that ended on a line left out loses that end in turn: the lines on each line left out
// are found from it, not by walking all lines again.
void LeaveOutLinesMissingAnEnd(const std::vector<T7_Var_2>& missingAnEnd) {
  std::unordered_set<int32_t> taken;
  size_t count = 0;
  for (const T7_Var_2& line : missingAnEnd) count += leaveOutWithLinesOnIt(line, taken);
  if (count > 0) T7_Func_showMsg(leftOutMessage(count));
}

}  // namespace t7main
