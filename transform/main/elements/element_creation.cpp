/*
 * Creates nodes and edges in a diagram and answers whether the tool definition lets a node stand
 * at a given place. Adding a node runs the multiplicity test, then the container test, and creates
 * it only when both pass. Nodes and edges are built in the same stages: object, flags and type
 * link, then diagram and style, then compartments, hooks and definition. The type link has to come
 * early, because the style and hook steps are handed the element alone. The two walks over
 * supertypes carry a guard that ends cycles.
 */
#include "elements/element_creation.h"

#include "elements/commands.h"
#include "elements/compartment_tree.h"
#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "elements/multiplicity_limit.h"
#include "elements/style_application.h"
#include "elements/supertype_guard.h"
#include "elements/tree_traversal.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "paths/kpath.h"
#include "occurrences/definitions.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kCompartTypeClass = "CompartType";
const char* const kCompartTypeRole = "compartType";

// Each type up the first-supertype chain is tested once, so a cycle in tool data ends the walk.
bool multiplicityHolds(const T7_Var_2& diagram, const T7_Var_2& elemType, SupertypeGuard& guard) {
  T7_Var_2 super(nm(cls::ElemType));
  // A type met again has already passed its own limit, so true adds no refusal. The container walk
  // answers false here, because there a repeated type was already searched without a match.
  if (!guard.enter(elemType)) return true;
  const auto limit = multiplicityLimit(elemType, attr::ElemType_multiplicityConstraint);
  // The count is taken before the new element exists, hence >=: with a limit of 3, a count of 2
  // passes and the new element becomes the third, while a count of 3 refuses.
  if (limit && T7_Func_get_number_of_elementType_elements_in_graphDiagram_with_supertypes(
                   T7_Var_2(elemType), T7_Var_2(diagram)) >= *limit) {
    return false;
  }
  super.assign(T7_Func_get_supertype_of(T7_Var_2(elemType)));
  if (super.isNull()) return true;
  return multiplicityHolds(diagram, super, guard);
}

// Searches depth first, the type's own permitted containers before those of its supertypes, and
// stops at the first match. All branches share the guard, so a supertype reached by two paths is
// searched once.
bool containableIn(const T7_Var_2& nodeType, const T7_Var_2& containerType, SupertypeGuard& guard) {
  T7_Var_2 permitted(nm(cls::NodeType));
  T7_Var_2 super(nm(cls::ElemType));
  if (!guard.enter(nodeType)) return false;
  if (permitted.setFirstByRelation(nodeType, nm(role::NodeType_containerType))) {
    do {
      if (T7_Func_is_subtype_of(T7_Var_2(containerType), T7_Var_2(permitted))) return true;
    } while (permitted.next());
  }
  if (super.setFirstByRelation(nodeType, nm(role::ElemType_supertype))) {
    do {
      if (containableIn(super, containerType, guard)) return true;
    } while (super.next());
  }
  return false;
}

// What a new node and a new edge have in common before they are placed.
void addElement(T7_Var_2& element, const toolmm::Name& elementClass, const T7_Var_2& elemType) {
  element.addObj(nm(elementClass));
  T7_Func_set_bool_attributes(T7_Var_2(element));
  element.addLink(elemType, nm(role::Element_elemType));
}

// What a new node and a new edge have in common once they are linked.
void finishElement(const T7_Var_2& element, const T7_Var_2& elemType) {
  // Compartments come first, so that the creation hooks run on an element that already has them;
  // the definition step follows whatever the hooks changed.
  T7_Func_create_subcompartments(T7_Var_2(element), T7_Var_2(elemType), kCompartTypeClass, kCompartTypeRole);
  T7_Func_element_created_transformations(T7_Var_2(element));
  T7_Func_define(T7_Var_2(element));
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_node(T7_Var_2 diagram, T7_Var_2 container, T7_Var_2 elemType) {
  T7_Var_2 node(nm(cls::Node));
  // Both tests precede creation, so a refusal leaves no half-made node to remove.
  if (!T7_Func_is_element_multiplicity_constraint_satisfied(T7_Var_2(diagram), T7_Var_2(elemType))) return node;
  if (!T7_Func_is_element_container_constraint_satisfied(T7_Var_2(container), T7_Var_2(elemType))) return node;
  node.assign(T7_Func_create_node(T7_Var_2(diagram), T7_Var_2(container), T7_Var_2(elemType)));
  T7_Func_okCmd(T7_Var_2(node));
  T7_Func_activeElementCmd(T7_Var_2(node));
  // Opening the properties comes last, on a finished node, and belongs to this function only: a
  // direct call of create_node does not do it.
  if (T7_Func_get_elemType_attr_bool_value(T7_Var_2(elemType), nm(attr::ElemType_openPropertiesOnElementCreate))) {
    T7_Func_call_element_proc_thru_type(T7_Var_2(node), nm(attr::ElemType_procProperties));
  }
  return node;
}

T7_Var_2 T7_Func_create_node(T7_Var_2 diagram, T7_Var_2 container, T7_Var_2 elemType) {
  T7_Var_2 node(nm(cls::Node));
  addElement(node, cls::Node, elemType);
  T7_Func_insert_into_graphDiagram(T7_Var_2(node), T7_Var_2(diagram));
  // The container may be null here, since a type that does not demand one passes the constraint
  // without it.
  T7_Func_insert_into_node(T7_Var_2(node), T7_Var_2(container));
  T7_Func_apply_default_elemStyle(T7_Var_2(node));
  finishElement(node, elemType);
  return node;
}

T7_Var_2 T7_Func_create_edge(T7_Var_2 diagram, T7_Var_2 elemType, T7_Var_2 start, T7_Var_2 end) {
  T7_Var_2 edge(nm(cls::Edge));
  addElement(edge, cls::Edge, elemType);
  T7_Func_insert_into_graphDiagram(T7_Var_2(edge), T7_Var_2(diagram));
  // The style comes before the ends, so that a style hook sees a line not yet joined.
  T7_Func_apply_default_elemStyle(T7_Var_2(edge));
  // Both ends are linked before finishElement, so the creation hooks, unlike the style step, meet
  // a joined line.
  edge.addLink(start, nm(role::Edge_start));
  edge.addLink(end, nm(role::Edge_end));
  finishElement(edge, elemType);
  return edge;
}

// Gives both flags an explicit false, so that a new element does not carry them unset.
void T7_Func_set_bool_attributes(T7_Var_2 element) {
  element.setAttrBool(nm(attr::Element_is_definition), false);
  element.setAttrBool(nm(attr::Element_is_update_in_progress), false);
}

bool T7_Func_is_element_multiplicity_constraint_satisfied(T7_Var_2 diagram, T7_Var_2 elemType) {
  // Each question needs a fresh guard: one that remembered types from an earlier question would
  // skip their limits.
  SupertypeGuard guard("is_element_multiplicity_constraint_satisfied");
  return multiplicityHolds(diagram, elemType, guard);
}

bool T7_Func_is_element_container_constraint_satisfied(T7_Var_2 container, T7_Var_2 nodeType) {
  // Without a container there is no type to compare, so only the mandatory flag decides; with one,
  // that flag is not read.
  if (container.isNull()) {
    return !T7_Func_get_elemType_attr_bool_value(T7_Var_2(nodeType), nm(attr::NodeType_isContainerMandatory));
  }
  return T7_Func_is_containable_in(T7_Var_2(nodeType), T7_Func_get_elemType(T7_Var_2(container)));
}

bool T7_Func_is_containable_in(T7_Var_2 nodeType, T7_Var_2 containerType) {
  SupertypeGuard guard("is_containable_in");
  return containableIn(nodeType, containerType, guard);
}

void T7_Func_element_created_transformations(T7_Var_2 element) {
  // The domain procedure runs before procNewElement, which can therefore build on what it made.
  T7_Func_element_domain_init(T7_Var_2(element));
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), nm(attr::ElemType_procNewElement));
}

void T7_Func_element_domain_init(T7_Var_2 element) {
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), nm(attr::ElemType_procCreateElementDomain));
}

void T7_Func_create_generateDiagram(T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  diagram.addObj(nm(cls::GraphDiagram));
  diagram.addLink(T7_Func_get_graphDiagramType_by_id("diagramTypeDiagram"), nm(role::GraphDiagram_graphDiagramType));
  element.addLink(diagram, nm(role::Element_target));
}

void T7_Func_force_test(T7_Var_2& compartment) {
  if (compartment.getAttrString(nm(attr::Compartment_input)) != "true") return;
  // Both lookups start from the compartment and so must come before the deletion, which may remove
  // that very compartment. The type is found through an existing "attr" compartment of the
  // element.
  T7_Var_2 element = T7_Func_eval_path_exp(T7_Var_2(compartment), "element");
  T7_Var_2 compartType =
      T7_Func_eval_path_exp(T7_Var_2(compartment), "element/compartment/compartType[@caption=\"attr\"]");
  T7_Func_for_each_subcompartment_with_type_do_proc(T7_Var_2(element), T7_Var_2(compartType), "delete_compartment");
  for (const char* value : {"name:String", "type:String"}) {
    T7_Func_set_compartment_value(T7_Func_create_compartment(T7_Var_2(element), T7_Var_2(compartType)), value);
  }
}

}  // extern "C"
