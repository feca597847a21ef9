// Stand-in: the traced presentation-tree helpers come later; until then the traversal values
// are given untraced.
#include <string>
#include <vector>

#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "seams/pending.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// One row of the table: an instance of one of the classes has its tree children in childType,
// reached along childRole.
struct TraversalValues {
  std::vector<std::string> classes;
  std::string childType;
  std::string childRole;
};

// Built on the first call and then shared, so callers get a reference that stays valid.
const std::vector<TraversalValues>& traversalTable() {
  static const std::vector<TraversalValues> table = {
      {{nm(cls::Compartment)}, nm(cls::Compartment), nm(role::Compartment_subCompartment)},
      {{nm(cls::Node), nm(cls::Edge), nm(cls::Element), nm(cls::Port)}, nm(cls::Compartment),
       nm(role::Element_compartment)},
      {{nm(cls::NodeType), nm(cls::EdgeType), nm(cls::ElemType), nm(cls::PortType)}, nm(cls::CompartType),
       nm(role::ElemType_compartType)},
      {{nm(cls::CompartType)}, nm(cls::CompartType), nm(role::CompartType_subCompartType)},
  };
  return table;
}

}  // namespace

extern "C" void T7_Func_set_tree_traversal_values(T7_Var_2 instance, std::string& childType, std::string& childRole) {
  // The first row that fits decides. A Node, for example, misses the Compartment row and matches
  // the second, which gives Compartment as child type and Element_compartment as role.
  for (const TraversalValues& values : traversalTable()) {
    for (const std::string& className : values.classes) {
      if (!instance.isTypeOf(className)) continue;
      childType = values.childType;
      childRole = values.childRole;
      return;
    }
  }
  // Both output strings keep what the caller put in them when no row fits.
  T7_Func_log("UnknowTreeNodeType");
}
