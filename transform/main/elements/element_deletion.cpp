#include "elements/element_deletion.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "elements/partner_walk.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "events/line_meanings.h"
#include "occurrences/definitions.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kDefaultDeletion = "default_delete_element";

const PartnerRole kPorts{nm(cls::Port), nm(role::Node_port)};
// Boxes are placed in a container by the component role; the child role is walked as well, for
// the tools whose data nests boxes that way.
const PartnerRole kChildren{nm(cls::Node), nm(role::Node_child)};
const PartnerRole kComponents{nm(cls::Node), nm(role::Node_component)};

// Lines end on lines, and a stored model may nest boxes deep, so a cascade keeps its elements in
// a list of its own rather than on the stack. An element whose default deletion began in the
// outermost cascade (or in one that a type's own procedure starts within it) is not begun again,
// so a ring of lines ends. A type's own procedure is asked each time, as it always was: it may
// delete what leads back to its element and then be asked to delete that element plainly.
std::unordered_set<int32_t>* gBegun = nullptr;

class BegunScope {
 public:
  BegunScope() {
    if (gBegun == nullptr) gBegun = &own_.emplace();
  }
  ~BegunScope() {
    if (own_) gBegun = nullptr;
  }
  BegunScope(const BegunScope&) = delete;
  BegunScope& operator=(const BegunScope&) = delete;

  static void begin(const T7_Var_2& element) { gBegun->insert(element.getCurrentObjID()); }
  static bool begun(const T7_Var_2& element) {
    const int32_t objID = element.getCurrentObjID();
    return objID != t7::badObjID && gBegun->contains(objID);
  }

 private:
  std::optional<std::unordered_set<int32_t>> own_;
};

// One element's deletion under way: the walk over its dependants and, for the default
// deletion, its own removal after them.
class Deletion {
 public:
  Deletion(const T7_Var_2& owner, std::vector<PartnerRole> roles, bool removesOwner)
      : dependants_(owner, std::move(roles)), removesOwner_(removesOwner) {}

  std::optional<T7_Var_2> nextDependant() { return dependants_.next(); }

  void finish() {
    if (removesOwner_) removeOwner(dependants_.owner());
  }

 private:
  // The common end of the default deletion, once the dependants are gone.
  static void removeOwner(T7_Var_2& owner) {
    T7_Var_2 elemType(nm(cls::ElemType));
    elemType.assign(T7_Func_get_elemType(T7_Var_2(owner)));
    T7_Func_disconnect_occurrence_from_definition(T7_Var_2(owner));
    // A line's domain is named by the texts on it (the role names of an association), so its
    // hook runs while the compartments are still there.
    const bool isLine = elemType.isTypeOf(nm(cls::EdgeType));
    if (isLine) T7_Func_element_delete_transformations(T7_Var_2(owner));
    T7_Func_delete_subcompartments(T7_Var_2(owner), nm(cls::Compartment), nm(role::Element_compartment), true);
    if (!isLine) T7_Func_element_delete_transformations(T7_Var_2(owner));
    owner.deleteObj();
  }

  PartnerWalk dependants_;
  bool removesOwner_;
};

// The default deletion of the element by the class of its type: none for a type of another
// class than the three.
std::unique_ptr<Deletion> defaultDeletionOf(const T7_Var_2& element) {
  BegunScope::begin(element);
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.assign(T7_Func_get_elemType(T7_Var_2(element)));
  if (elemType.isTypeOf(nm(cls::NodeType))) {
    return std::make_unique<Deletion>(
        element, std::vector<PartnerRole>{kPorts, kChildren, kComponents, kStartingEdges, kEndingEdges}, true);
  }
  if (!elemType.isTypeOf(nm(cls::EdgeType)) && !elemType.isTypeOf(nm(cls::PortType))) return nullptr;
  return std::make_unique<Deletion>(element, std::vector<PartnerRole>{kStartingEdges, kEndingEdges}, true);
}

// delete_element's choice: the element's own type's procedure runs at once (it may start
// cascades of its own); the default deletion is handed back to the caller's list.
std::unique_ptr<Deletion> deletionThroughType(const T7_Var_2& element) {
  if (BegunScope::begun(element)) return nullptr;
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.assign(T7_Func_get_elemType(T7_Var_2(element)));
  // Only the element's own type is asked: a supertype's procedure does not take over. A type
  // that names the default deletion itself, as the box types drawn in a tool definition do, is
  // deleted in this list too: its call by name would start a list of its own a level deeper.
  const std::string procedure = elemType.getAttrByObjType(nm(attr::ElemType_procDeleteElement));
  if (procedure.empty() || procedure == kDefaultDeletion) return defaultDeletionOf(element);
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), nm(attr::ElemType_procDeleteElement));
  return nullptr;
}

// Depth first, in the order the recursive procedures would take: a dependant's own dependants
// go before the next dependant of its owner.
void runCascade(std::unique_ptr<Deletion> first) {
  std::deque<std::unique_ptr<Deletion>> open;
  if (first) open.push_back(std::move(first));
  while (!open.empty()) {
    if (std::optional<T7_Var_2> dependant = open.back()->nextDependant()) {
      if (std::unique_ptr<Deletion> deletion = deletionThroughType(*dependant)) open.push_back(std::move(deletion));
      continue;
    }
    const std::unique_ptr<Deletion> done = std::move(open.back());
    open.pop_back();
    done->finish();
  }
}

void deleteDependants(const T7_Var_2& owner, std::vector<PartnerRole> roles) {
  const BegunScope scope;
  runCascade(std::make_unique<Deletion>(owner, std::move(roles), false));
}

}  // namespace

extern "C" {

void T7_Func_default_delete_element(T7_Var_2& element) {
  const BegunScope scope;
  runCascade(defaultDeletionOf(element));
}

void T7_Func_element_delete_transformations(T7_Var_2 element) { T7_Func_element_domain_delete(T7_Var_2(element)); }

void T7_Func_element_domain_delete(T7_Var_2 element) {
  if (const MeaningGoes goes = unnamedMeaningDeletionOf(element)) {
    goes(element);
    return;
  }
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), nm(attr::ElemType_procDeleteElementDomain));
}

void T7_Func_delete_element(T7_Var_2 element) {
  const BegunScope scope;
  runCascade(deletionThroughType(element));
}

void T7_Func_delete_connected_edges(T7_Var_2 element) { deleteDependants(element, {kStartingEdges, kEndingEdges}); }

void T7_Func_delete_connected_ports(T7_Var_2 node) { deleteDependants(node, {kPorts}); }

void T7_Func_delete_contained_nodes(T7_Var_2 node) { deleteDependants(node, {kChildren, kComponents}); }

}  // extern "C"
