#include "events/copy_rules.h"

#include <cstdint>
#include <set>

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
    if (T7_Func_is_instance_of_descendant(element, nm(cls::Node))) {
      return collection.isLinked(element, nm(role::Collection_element)) ||
             takes(T7_Func_get_node_container(T7_Var_2(element)));
    }
    if (T7_Func_is_instance_of_descendant(element, nm(cls::Edge))) {
      return takes(T7_Func_get_edge_start_element(T7_Var_2(element))) &&
             takes(T7_Func_get_edge_end_element(T7_Var_2(element)));
    }
    return false;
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
