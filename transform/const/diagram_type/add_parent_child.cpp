// The class box type becomes a child of the domain box type. Both are sought among the element
// types of the first diagram type "diagramTypeDiagram" only.
#include "const/procedures.h"
#include "root/writes.h"
#include "t7/message_natives.h"

using namespace t7const;
using t7::T7_Var_2;

namespace {

// The element type with the id in the first diagram-type diagram; null when there is none.
T7_Var_2 seekInDiagramTypeDiagram(const std::string& id) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 elemType(nm(cls::NodeType));
  if (!diagramType.setFirstToRoot(nm(cls::GraphDiagramType))) return elemType;
  while (diagramType.getAttrString(nm(attr::GraphDiagramType_id)) != "diagramTypeDiagram") {
    if (!diagramType.next()) return elemType;
  }
  if (!elemType.setFirstByRelation(diagramType, nm(role::GraphDiagramType_elemType))) return elemType;
  while (elemType.getAttrString(nm(attr::ElemType_id)) != id) {
    if (!elemType.next()) return elemType;
  }
  return elemType;
}

}  // namespace

extern "C" {

void T7_Func_add_parent_child() {
  T7_Var_2 parent = T7_Func_get_parent("domain");
  T7_Func_add_child(T7_Var_2(parent), "class");
}

T7_Var_2 T7_Func_get_parent(std::string id) {
  T7_Var_2 parent = seekInDiagramTypeDiagram(id);
  if (parent.isNull()) T7_Func_showMsg("Error in get_parent");
  return parent;
}

void T7_Func_add_child(T7_Var_2 parent, std::string id) {
  T7_Var_2 child = seekInDiagramTypeDiagram(id);
  if (child.isNull()) {
    T7_Func_showMsg("Error in add_child");
    return;
  }
  child.addLink(parent, nm(role::NodeType_parentType));
}

}  // extern "C"
