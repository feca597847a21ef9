#include "events/copy_rules.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "elements/deferred_steps.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/cursor_natives.h"

using t7::T7_Var_2;

namespace t7main {

namespace {

class CopyRules {
 public:
  explicit CopyRules(const T7_Var_2& collection) : collection(collection) {}

  bool takes(const T7_Var_2& element) {
    if (element.isNull()) return false;
    const int32_t id = element.getCurrentObjID();
    if (!onTheWay.insert(id).second) return false;
    const bool taken = takesByClass(element);
    onTheWay.erase(id);
    return taken;
  }

 private:
  bool takesByClass(const T7_Var_2& element) {
    if (T7_Func_is_instance_of_descendant(element, nm(cls::Port))) return takes(T7_Func_get_port_node(T7_Var_2(element)));
    if (T7_Func_is_instance_of_descendant(element, nm(cls::Node))) return takesNode(element);
    if (T7_Func_is_instance_of_descendant(element, nm(cls::Edge))) {
      return takes(T7_Func_get_edge_start_element(T7_Var_2(element))) &&
             takes(T7_Func_get_edge_end_element(T7_Var_2(element)));
    }
    return false;
  }

  // Up the chain of containers to a selected one, a step at a time: a nesting however deep costs
  // no call per level. Each step holds the container as found; an assignment would look it up
  // among all nodes.
  bool takesNode(const T7_Var_2& node) {
    std::optional<T7_Var_2> at(std::in_place, node);
    std::vector<int32_t> passed;
    bool taken = false;
    for (;;) {
      if (collection.isLinked(*at, nm(role::Collection_element))) {
        taken = true;
        break;
      }
      at.emplace(T7_Func_get_node_container(T7_Var_2(*at)));
      if (at->isNull() || !onTheWay.insert(at->getCurrentObjID()).second) break;
      passed.push_back(at->getCurrentObjID());
    }
    for (const int32_t id : passed) onTheWay.erase(id);
    return taken;
  }

  const T7_Var_2& collection;
  // The elements whose answer waits on the present question.
  std::set<int32_t> onTheWay;
};

}  // namespace

bool isTakenByCopy(const T7_Var_2& element, const T7_Var_2& collection) {
  return CopyRules(collection).takes(element);
}

T7_Var_2 diagramOfClipboardStep() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.assign(T7_Func_get_deferred_step_diagram());
  if (diagram.isNull()) diagram.assign(T7_Func_get_current_diagram());
  return diagram;
}

T7_Var_2 newCopyOf(const toolmm::Name& className, T7_Var_2& original, T7_Var_2& holder,
                   const toolmm::Name& holderRole) {
  T7_Var_2 copy(nm(className));
  copy.addObj(nm(className));
  original.addLink(copy, nm(role::Element_copy));
  holder.addLink(copy, nm(holderRole));
  return copy;
}

}  // namespace t7main
