#include "typedialog/compartment_order.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"
#include "typedialog/type_tree_sync.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kOrderError = "Error make_compartType_order";
const char* const kSubOrderError = "Error in make_subCompartment_order";
// The element's own name compartment stays on it whatever the tree says.
const char* const kNameCompartTypeId = "VQ#Name";

// A node's compartment type as it is to be written, with the types of the node's children. The
// style is read for the top level alone, whose types get a compartment on the element.
struct OrderedType {
  T7_Var_2 type{nm(cls::CompartType)};
  T7_Var_2 style{nm(cls::CompartStyle)};
  std::vector<OrderedType> subTypes;
};

enum class Level { Top, Sub };

// Only a compartment type can stand below the root.
bool compartTypeOf(const T7_Var_2& node, T7_Var_2& type) {
  return type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping)) && type.isTypeOf(nm(cls::CompartType));
}

// Reads the nodes below a node into their types, depth first in link order; the first failure
// ends the reading and names its message.
class TreeReading {
 public:
  // The type of the node being read, whose descendants must not show it again.
  bool enter(const T7_Var_2& type) {
    const int32_t id = type.getCurrentObjID();
    if (std::find(path_.begin(), path_.end(), id) != path_.end()) {
      return fail(std::string(kSubOrderError) + ", compartment type \"" + type.getAttrString(nm(attr::CompartType_id)) +
                  "\" lies below itself.");
    }
    path_.push_back(id);
    return true;
  }

  bool readChildren(const T7_Var_2& node, std::vector<OrderedType>& types, Level level) {
    T7_Var_2 child(nm(cls::D_TreeNode));
    if (!child.setFirstByRelation(node, nm(role::D_TreeNode_childNode))) return true;
    do {
      OrderedType& ordered = types.emplace_back();
      if (!compartTypeOf(child, ordered.type)) return fail(level == Level::Top ? kOrderError : kSubOrderError);
      if (level == Level::Top && !ordered.style.setFirstByRelation(ordered.type, nm(role::CompartType_compartStyle))) {
        return fail(kOrderError);
      }
      if (!enter(ordered.type)) return false;
      if (!readChildren(child, ordered.subTypes, Level::Sub)) return false;
      path_.pop_back();
    } while (child.next());
    return true;
  }

  const std::string& failure() const { return failure_; }

 private:
  bool fail(std::string message) {
    failure_ = std::move(message);
    return false;
  }

  std::vector<int32_t> path_;
  std::string failure_;
};

bool isElemType(const T7_Var_2& type) {
  for (const toolmm::Name* typeClass : {&cls::NodeType, &cls::EdgeType, &cls::PortType, &cls::ElemType}) {
    if (type.isTypeOf(nm(*typeClass))) return true;
  }
  return false;
}

// Compartments are replaced only when every one of them can be told apart from the name.
bool everyCompartmentTyped(const T7_Var_2& element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 type(nm(cls::CompartType));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return true;
  do {
    if (!type.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return false;
  } while (compartment.next());
  return true;
}

bool isNameCompartment(const T7_Var_2& compartment) {
  T7_Var_2 type(nm(cls::CompartType));
  type.setFirstByRelation(compartment, nm(role::Compartment_compartType));
  return type.getAttrString(nm(attr::CompartType_id)) == kNameCompartTypeId;
}

void deleteCompartmentsButName(const T7_Var_2& element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return;
  do {
    if (!isNameCompartment(compartment)) compartment.deleteObj();
  } while (compartment.next());
}

// The element's compartments but its name are already, in order, one of each top-level type
// with that type's style: closing a form that changed nothing keeps them, and the project stays
// unchanged.
bool compartmentsFollowTree(const T7_Var_2& element, const std::vector<OrderedType>& topLevel) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 type(nm(cls::CompartType));
  T7_Var_2 style(nm(cls::CompartStyle));
  size_t next = 0;
  if (compartment.setFirstByRelation(element, nm(role::Element_compartment))) {
    do {
      if (isNameCompartment(compartment)) continue;
      type.setFirstByRelation(compartment, nm(role::Compartment_compartType));
      if (next == topLevel.size() || type.getCurrentObjID() != topLevel[next].type.getCurrentObjID()) return false;
      if (!style.setFirstByRelation(compartment, nm(role::Compartment_compartStyle)) ||
          style.getCurrentObjID() != topLevel[next].style.getCurrentObjID()) {
        return false;
      }
      ++next;
    } while (compartment.next());
  }
  return next == topLevel.size();
}

// The kept compartments linked again one after another, so that they follow the name
// compartments, which the form links again last.
void putCompartmentsAfterName(const T7_Var_2& element, size_t kept) {
  T7_Var_2 walk(nm(cls::Compartment));
  for (size_t moved = 0; moved < kept; ++moved) {
    bool found = walk.setFirstByRelation(element, nm(role::Element_compartment));
    while (found && isNameCompartment(walk)) found = walk.next();
    if (!found) return;
    // Held by itself: the walk loses its place with the link.
    T7_Var_2 compartment(nm(cls::Compartment));
    compartment.assign(walk);
    compartment.deleteLink(element, nm(role::Compartment_element));
    addLinkTraced(compartment, element, nm(role::Compartment_element));
  }
}

void addCompartment(const T7_Var_2& element, const OrderedType& ordered) {
  T7_Var_2 compartment(nm(cls::Compartment));
  addObjTraced(compartment, nm(cls::Compartment));
  addLinkTraced(compartment, ordered.type, nm(role::Compartment_compartType));
  addLinkTraced(compartment, ordered.style, nm(role::Compartment_compartStyle));
  addLinkTraced(compartment, element, nm(role::Compartment_element));
}

// Only the links go; the partners stay.
void dropLinks(T7_Var_2& owner, const toolmm::Name& role) {
  T7_Var_2 partner(nm(cls::CompartType));
  if (!partner.setFirstByRelation(owner, nm(role))) return;
  do {
    owner.deleteLink(partner, nm(role));
  } while (partner.next());
}

// Every level's links are dropped before any is made again, so that a type moved from one
// level to another is never owned twice on the way.
void dropSubTypeLinks(OrderedType& ordered) {
  dropLinks(ordered.type, role::CompartType_subCompartType);
  for (OrderedType& subType : ordered.subTypes) dropSubTypeLinks(subType);
}

// A type that stands under several owners shows the same sub-types at each of its nodes; they
// are written once, from its first node.
void linkSubTypes(OrderedType& ordered, std::set<int32_t>& written) {
  if (!written.insert(ordered.type.getCurrentObjID()).second) return;
  for (OrderedType& subType : ordered.subTypes) {
    addLinkTraced(subType.type, ordered.type, nm(role::CompartType_parentCompartType));
    linkSubTypes(subType, written);
  }
}

}  // namespace

extern "C" {

void T7_Func_make_compartType_order() {
  auto trace = TracedProcedure::procedure("make_compartType_order");
  T7_Var_2 root(nm(cls::D_TreeNode));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 element(nm(cls::Element));
  std::vector<OrderedType> topLevel;
  TreeReading reading;
  element.assign(T7_Func_get_active_element());
  trace.step(1, "take the tree");
  trace.step(2, "take the root node");
  trace.step(3, "take the element type");
  if (!findRootNode(root) || !elemType.setFirstByRelation(root, nm(role::D_TreeNode_typeWithMapping)) ||
      !isElemType(elemType) || !everyCompartmentTyped(element)) {
    T7_Func_showMsg(kOrderError);
    return;
  }
  if (!reading.readChildren(root, topLevel, Level::Top)) {
    T7_Func_showMsg(reading.failure());
    return;
  }
  trace.step(4, "drop the element type's compartment type links");
  dropLinks(elemType, role::ElemType_compartType);
  for (OrderedType& ordered : topLevel) dropSubTypeLinks(ordered);
  trace.step(5, "delete the active element's compartments but its name");
  const bool remake = !element.isNull() && !compartmentsFollowTree(element, topLevel);
  if (remake) deleteCompartmentsButName(element);
  if (!element.isNull() && !remake) putCompartmentsAfterName(element, topLevel.size());
  trace.step(6, "a compartment and a link for each child of the root, in the tree's order");
  std::set<int32_t> written;
  for (OrderedType& ordered : topLevel) {
    if (remake) addCompartment(element, ordered);
    addLinkTraced(elemType, ordered.type, nm(role::ElemType_compartType));
    linkSubTypes(ordered, written);
  }
}

void T7_Func_make_subCompartment_order(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::procedure("make_subCompartment_order", {{"treeNode", treeNode}});
  OrderedType ordered;
  TreeReading reading;
  trace.step(1, "take the node's compartment type");
  if (!compartTypeOf(treeNode, ordered.type)) {
    T7_Func_showMsg(kSubOrderError);
    return;
  }
  if (!reading.enter(ordered.type) || !reading.readChildren(treeNode, ordered.subTypes, Level::Sub)) {
    T7_Func_showMsg(reading.failure());
    return;
  }
  std::set<int32_t> written;
  trace.step(2, "drop its sub-compartment type links");
  dropSubTypeLinks(ordered);
  trace.step(3, "link the children's types below it, in the tree's order");
  linkSubTypes(ordered, written);
}

}  // extern "C"
