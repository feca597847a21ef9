#include "elements/incomplete_lines.h"

#include <string>
#include <vector>

#include "elements/compartment_tree.h"
#include "entry/tool_names.h"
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
    if (hasPartner(line, role::Edge_start) && hasPartner(line, role::Edge_end)) continue;
    T7_Var_2 held(nm(cls::Edge));
    held.setFirstToRoot(nm(cls::Edge));
    held.assign(line);
    found.push_back(held);
  } while (line.next());
  return found;
}

std::string leftOutMessage(size_t count) {
  return "Left out " + std::to_string(count) + (count == 1 ? " line" : " lines") + " with a missing end.";
}

}  // namespace

// A line that ended on a line left out loses that end in turn, so the walk goes on until no
// line misses one.
void LeaveOutLinesMissingAnEnd() {
  size_t count = 0;
  for (std::vector<T7_Var_2> found = linesMissingAnEnd(); !found.empty(); found = linesMissingAnEnd()) {
    for (T7_Var_2& line : found) {
      T7_Func_delete_subcompartments(T7_Var_2(line), nm(cls::Compartment), nm(role::Element_compartment), false);
      line.deleteObj();
    }
    count += found.size();
  }
  if (count > 0) T7_Func_showMsg(leftOutMessage(count));
}

}  // namespace t7main
