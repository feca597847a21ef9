// Compartments are made, moved and removed here; what a value change sets off is in
// compartment_values.cpp. Work on an occurrence goes to its definition.
#include "elements/compartment_tree.h"

#include <deque>
#include <optional>
#include <vector>

#include "elements/compartment_styles.h"
#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "elements/partner_walk.h"
#include "elements/property_side.h"
#include "elements/tree_traversal.h"
#include "entry/tool_names.h"
#include "occurrences/definition_compartments.h"
#include "t7/cursor_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kDirect = "direct";
const char* const kUp = "up";

// Null for an instance that is not an occurrence. The public functions below test for this to
// decide whether the work goes to the definition or stays with the instance.
T7_Var_2 definitionOf(const T7_Var_2& instance) {
  T7_Var_2 definition;
  definition.setFirstByRelation(instance, nm(role::Compartment_definition));
  return definition;
}

// Null for a root compartment, which hangs on the element instead of on another compartment.
T7_Var_2 parentCompartmentOf(const T7_Var_2& compartment) {
  T7_Var_2 parent(nm(cls::Compartment));
  parent.setFirstByRelation(compartment, nm(role::Compartment_parentCompartment));
  return parent;
}

void composeParentOf(const T7_Var_2& compartment) {
  const T7_Var_2 parent = parentCompartmentOf(compartment);
  if (!parent.isNull()) T7_Func_compose(parent, kUp);
}

PartnerRole subCompartments() { return {nm(cls::Compartment), nm(role::Compartment_subCompartment)}; }

// The end of a compartment's deletion, once its sub-compartments are gone.
void deleteEmptiedCompartment(T7_Var_2& compartment, bool withTransformations) {
  if (withTransformations) {
    const std::string value = compartment.getAttrString(nm(attr::Compartment_value));
    // The default composition joins the inputs of the sub-compartments and skips empty ones, so
    // emptying the input takes this compartment out of its parent's text while it is still linked.
    // With the delimiter "," the inputs "a" and "b" give "a,b", and "a" once the second is
    // emptied.
    compartment.setAttrString(nm(attr::Compartment_input), "");
    // A leaf whose compose procedure keeps its own value does not reach its parent that way; the
    // parent is composed again without the emptied input all the same.
    if (T7_Func_compose(compartment, kUp) == value) composeParentOf(compartment);
    // The type's delete hook is reached through the compartment, so it has to run before the
    // object goes.
    T7_Func_compartment_delete_transformations(compartment);
  }
  compartment.deleteObj();
}

// Every compartment of the type t that the clone holds goes back to the instance, one only
// for a type that is not multiple.
void bringBack(const T7_Var_2& clone, const T7_Var_2& instance, const T7_Var_2& t) {
  // The loop relies on each relink taking the child off the clone, so that the next lookup finds
  // another one or null. For a type that is not multiple, a second compartment stays on the clone
  // and is moved with the rest.
  const bool multiple = T7_Func_is_multiple_compartType(T7_Var_2(t));
  for (;;) {
    T7_Var_2 child = T7_Func_get_compartment_by_type(T7_Var_2(clone), T7_Var_2(t));
    if (child.isNull()) return;
    T7_Func_relink_compartment_from_to(child, T7_Var_2(clone), T7_Var_2(instance));
    if (!multiple) return;
  }
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_create_compartment(T7_Var_2 parent, T7_Var_2 compartType) {
  if (!definitionOf(parent).isNull()) return T7_Func_create_definition_compartment(parent, compartType);
  return T7_Func_create_compartment_helper(parent, compartType);
}

// The link to the type comes before the start value, which is looked up through it. The value is
// set with "direct" because there are no sub-compartments yet to spread it into. Once they exist,
// the composition gathers their inputs: with the default procedure and the delimiter ",",
// sub-compartments showing "a" and "b" give the value "a,b". Neither step composes the parent, so
// a caller that adds to a finished parent has to see to that itself.
T7_Var_2 T7_Func_create_compartment_helper(T7_Var_2 parent, T7_Var_2 compartType) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.addObj(nm(cls::Compartment));
  compartment.setAttrBool(nm(attr::Compartment_isInvisible),
                          T7_Func_StrToBool(compartType.getAttrString(nm(attr::CompartType_toBeInvisible))));
  compartment.addLink(compartType, nm(role::Compartment_compartType));
  compartment.setAttrBool(nm(attr::Compartment_is_update_in_progress), false);
  T7_Func_link_compartment_to_parent(compartment, parent);
  T7_Func_apply_default_compartStyle(compartment);
  T7_Func_set_compartment_value_helper(compartment, T7_Func_get_compartment_input_default_value(compartment),
                                       kDirect);
  T7_Func_create_subcompartments(compartment, compartType, nm(cls::CompartType),
                                 nm(role::CompartType_subCompartType));
  T7_Func_compose(compartment, kDirect);
  T7_Func_update_styles_from_compartment(compartment, false);
  // The create hook comes last, when the value, the sub-tree and the styles are in place.
  T7_Func_compartment_created_transformations(compartment);
  return compartment;
}

// Calls the creation helper, which calls back here for the next level, so the recursion follows
// the type tree. A chain of sub-types has to end or reach a multiple type for it to stop.
void T7_Func_create_subcompartments(T7_Var_2 instance, T7_Var_2 type, std::string, std::string role) {
  T7_Var_2 subType(nm(cls::CompartType));
  if (!subType.setFirstByRelation(type, role)) return;
loop:
  if (!T7_Func_is_multiple_compartType(subType)) T7_Func_create_compartment_helper(instance, subType);
  if (subType.next()) goto loop;
}

// The role is asked of the parent because that may be an element or another compartment.
void T7_Func_link_compartment_to_parent(T7_Var_2 compartment, T7_Var_2 parent) {
  parent.addLink(compartment, childRoleOf(parent));
}

void T7_Func_reconnect_compartment_to_parent(T7_Var_2 compartment) {
  const T7_Var_2 definition = definitionOf(compartment);
  if (!definition.isNull()) {
    T7_Func_reconnect_compartment_definition_to_parent(definition);
    return;
  }
  T7_Func_reconnect_compartment_to_parent_helper(compartment);
}

// A root compartment is found by its element and a nested one by its parent compartment. With
// neither link nothing is moved.
void T7_Func_reconnect_compartment_to_parent_helper(T7_Var_2 compartment) {
  const T7_Var_2 element = T7_Func_get_compartment_element(compartment);
  if (!element.isNull()) {
    T7_Func_reconnect(compartment, element, nm(role::Compartment_element));
    return;
  }
  const T7_Var_2 parent = parentCompartmentOf(compartment);
  if (!parent.isNull()) T7_Func_reconnect(compartment, parent, nm(role::Compartment_parentCompartment));
}

void T7_Func_reorder_presentation_instance_children(T7_Var_2 instance) {
  const T7_Var_2 definition = definitionOf(instance);
  if (!definition.isNull()) {
    T7_Func_reorder_definition_children(definition);
    return;
  }
  T7_Func_reorder_presentation_instance_children_helper(instance);
}

// The children are parked on a clone and fetched back type by type, so the order of the types
// becomes the order of the children: with types A, B and children b, a the instance ends up with
// a, b.
void T7_Func_reorder_presentation_instance_children_helper(T7_Var_2 instance) {
  T7_Var_2 clone = T7_Func_relink_to_clone(instance);
  const T7_Var_2 type = T7_Func_get_presentationElement_type(instance);
  T7_Var_2 t(nm(cls::CompartType));
  T7_Var_2 rest(nm(cls::Compartment));
  const std::string cloneRole = childRoleOf(clone);
  if (!t.setFirstByRelation(type, childRoleOf(type))) goto Rest;
types:
  bringBack(clone, instance, t);
  if (t.next()) goto types;
// What is left has a type outside the list or is a surplus one of a single type. It goes behind
// the ordered children, and has to be moved before the clone is deleted or it would lose its place
// in the tree.
Rest:
  while (rest.setFirstByRelation(clone, cloneRole)) T7_Func_relink_compartment_from_to(rest, clone, instance);
  clone.deleteObj();
}

void T7_Func_delete_compartment(T7_Var_2 compartment) {
  const T7_Var_2 definition = definitionOf(compartment);
  if (!definition.isNull()) {
    T7_Func_delete_definition_compartment(definition);
    return;
  }
  T7_Func_delete_compartment_helper(compartment, true);
}

// The sub-compartments go first, while this compartment still exists for them to compose into.
void T7_Func_delete_compartment_helper(T7_Var_2 compartment, bool withTransformations) {
  T7_Func_delete_subcompartments(compartment, nm(cls::Compartment), nm(role::Compartment_subCompartment),
                                 withTransformations);
  deleteEmptiedCompartment(compartment, withTransformations);
}

// A stored model may nest compartments deep: the compartments whose sub-compartments are going
// wait in a list of their own, not on the stack, each deleted after its sub-compartments.
void T7_Func_delete_subcompartments(T7_Var_2 instance, std::string, std::string childRole, bool withTransformations) {
  // A deque leaves the open walks where they are when another is added at the end.
  std::deque<PartnerWalk> open;
  // The first walk uses the role passed in, since the instance may be an element; the deeper ones
  // go over sub-compartments.
  open.emplace_back(instance, std::vector<PartnerRole>{{nm(cls::Compartment), childRole}});
  while (true) {
    if (const std::optional<T7_Var_2> child = open.back().next()) {
      open.emplace_back(*child, std::vector<PartnerRole>{subCompartments()});
      continue;
    }
    // The first walk belongs to the instance itself, which is left for the caller to delete. For
    // an instance r with child c and grandchild g, g is deleted, then c, and the function returns
    // with r still there.
    if (open.size() == 1) return;
    // The owner is held by the walk, so it is deleted before the walk is dropped. The walk below
    // then has to step on from a child that no longer exists.
    deleteEmptiedCompartment(open.back().owner(), withTransformations);
    open.pop_back();
  }
}

T7_Var_2 T7_Func_get_compartment_root_compartment(T7_Var_2 compartment) {
  const T7_Var_2 parent = parentCompartmentOf(compartment);
  if (parent.isNull()) return compartment;
  return T7_Func_get_compartment_root_compartment(parent);
}

// Just the root compartment is linked to the element, so the way up has to be finished before the
// element is asked for.
T7_Var_2 T7_Func_get_compartment_parent_element(T7_Var_2 compartment) {
  return T7_Func_get_compartment_element(T7_Func_get_compartment_root_compartment(compartment));
}

T7_Var_2 T7_Func_get_root(T7_Var_2 instance) {
  if (T7_Func_is_instance_of_descendant(instance, nm(cls::Element))) return instance;
  return T7_Func_get_compartment_parent_element(instance);
}

}  // extern "C"
