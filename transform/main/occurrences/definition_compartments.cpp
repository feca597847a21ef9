/*
 * Carries changes to a definition's compartment over to its counterparts in the occurrences.
 * Creation, deletion, reordering and new values reach the definition's side first, and its
 * occurrence links are then walked to copy, delete or reconnect the counterparts. A compartment
 * that starts in one occurrence goes the other way round: it is copied up to the definition and
 * from there to the remaining occurrences. New top-level compartments added that way take the same
 * place in each list, because connecting pairs children by position. A flag on the originating
 * element keeps it from receiving its own compartment again.
 */
#include "occurrences/definition_compartments.h"

#include "elements/commands.h"
#include "elements/compartment_tree.h"
#include "elements/compartment_values.h"
#include "elements/feature_copy.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/tree_traversal.h"
#include "entry/tool_names.h"
#include "occurrences/connection.h"
#include "occurrences/identifiers.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The occurrences of a definition compartment, or of a definition element for an untyped walk.
bool firstOccurrence(T7_Var_2& occurrence, const T7_Var_2& definition) {
  return occurrence.setFirstByRelation(definition, nm(role::Compartment_occurrence));
}

void refreshElementOf(const T7_Var_2& instance) { T7_Func_okCmd(T7_Func_get_root(T7_Var_2(instance))); }

// The place of the compartment among its element's top-level compartments, counted from 0.
int32_t positionInElement(const T7_Var_2& compartment, const T7_Var_2& element) {
  T7_Var_2 sibling(nm(cls::Compartment));
  int32_t position = 0;
  // With compartments A, B and C, asking for C passes A and B and gives 2.
  if (!sibling.setFirstByRelation(element, nm(role::Element_compartment))) return position;
  while (!sibling.isEqual(compartment) && sibling.next()) ++position;
  return position;
}

// The element's last compartment, just linked, moves to the position: the ones from there on
// go behind it, in their order. Compartments are paired by position between a definition and
// its occurrences, so each list gets the new one at the same place.
void moveLastToPosition(const T7_Var_2& element, int32_t position) {
  T7_Var_2 sibling(nm(cls::Compartment));
  int32_t count = 0;
  if (sibling.setFirstByRelation(element, nm(role::Element_compartment))) {
    do {
      ++count;
    } while (sibling.next());
  }
  // With A B C D N and position 2 there are five compartments and two rounds: C goes to the end,
  // giving A B D N C, then D, giving A B N C D. When the new one belongs last, position equals
  // count - 1 and nothing moves.
  for (int32_t moved = position; moved < count - 1; ++moved) {
    // The cursor is set anew in each round because relinking has changed the list. The index stays
    // the same, as the next compartment to move has slid into that place.
    sibling.setFirstByRelation(element, nm(role::Element_compartment));
    for (int32_t index = 0; index < position; ++index) sibling.next();
    T7_Func_reconnect(T7_Var_2(sibling), T7_Var_2(element), nm(role::Compartment_element));
  }
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_create_definition_compartment(T7_Var_2 parent, T7_Var_2 compartType) {
  T7_Var_2 result(nm(cls::Compartment));
  T7_Var_2 copy(nm(cls::Compartment));
  T7_Var_2 occurrence;
  T7_Var_2 definitionParent;
  // A parent without a definition gives null before anything has been created.
  if (!definitionParent.setFirstByRelation(parent, nm(role::Compartment_definition))) return result;
  // The full creation runs once, under the definition's parent; the occurrences, the caller's
  // parent among them, get copies of what it made.
  const T7_Var_2 created = T7_Func_create_compartment_helper(T7_Var_2(definitionParent), T7_Var_2(compartType));
  const std::string childRole = childRoleOf(parent);
  if (!firstOccurrence(occurrence, definitionParent)) return result;
  do {
    copy.assign(T7_Func_copy_compartment(T7_Var_2(created)));
    occurrence.addLink(copy, childRole);
    // Links the copy and its descendants to the created tree. Deep is enough, since a fresh copy
    // already has the same children in the same order.
    T7_Func_connect_occurrence_to_definition_helper(T7_Var_2(copy), T7_Var_2(created),
                                                     nm(role::Compartment_subCompartment), true);
    // Each occurrence gets a copy, but only the one under the caller's parent is handed back.
    if (occurrence.isEqual(parent)) result.assign(copy);
    refreshElementOf(occurrence);
  } while (occurrence.next());
  return result;
}

T7_Var_2 T7_Func_add_definition_compartment(T7_Var_2 compartment) {
  T7_Var_2 result(nm(cls::Compartment));
  T7_Var_2 copy(nm(cls::Compartment));
  T7_Var_2 occurrence(nm(cls::Element));
  if (!T7_Func_compartment_needs_definition(T7_Var_2(compartment))) return result;
  T7_Var_2 element = T7_Func_get_compartment_element(T7_Var_2(compartment));
  T7_Var_2 definition = T7_Func_get_element_definition(T7_Var_2(element));
  if (definition.isNull()) return result;
  // Measured in the originating element, this one place is then used for the definition and for
  // each other occurrence.
  const int32_t position = positionInElement(compartment, element);
  // Marks the element that has the compartment already, so the loop below passes it over instead
  // of adding a second one.
  element.setAttrBool(nm(attr::Element_is_update_in_progress), true);
  result.assign(T7_Func_copy_compartment(T7_Var_2(compartment)));
  definition.addLink(result, nm(role::Element_compartment));
  moveLastToPosition(definition, position);
  // Here the original becomes an occurrence of its own copy, so from now on it is reached from the
  // definition like the others.
  compartment.addLink(result, nm(role::Compartment_definition));
  // Run on the definition's compartment before the loop copies it, so the other occurrences
  // receive the finished result.
  T7_Func_compartment_created_transformations(T7_Var_2(result));
  if (occurrence.setFirstByRelation(definition, nm(role::Element_occurrence))) {
    do {
      if (occurrence.getAttrBool(nm(attr::Element_is_update_in_progress))) continue;
      copy.assign(T7_Func_copy_compartment(T7_Var_2(result)));
      occurrence.addLink(copy, nm(role::Element_compartment));
      moveLastToPosition(occurrence, position);
      copy.addLink(result, nm(role::Compartment_definition));
      T7_Func_okCmd(T7_Var_2(occurrence));
    } while (occurrence.next());
  }
  // Each return above comes before the flag is set. A new return between the two settings would
  // have to clear it, or the element would be passed over in later walks.
  element.setAttrBool(nm(attr::Element_is_update_in_progress), false);
  return result;
}

bool T7_Func_compartment_needs_definition(T7_Var_2 compartment) {
  // Two conditions must hold: the element's type has occurrences, and the compartment is not one
  // that an occurrence keeps to itself.
  const T7_Var_2 elemType = T7_Func_get_elemType(T7_Func_get_compartment_parent_element(T7_Var_2(compartment)));
  return T7_Func_get_elemType_attr_bool_value(T7_Var_2(elemType), nm(attr::ElemType_has_occurrences)) &&
         !T7_Func_is_occurrence_compartment(compartment);
}

void T7_Func_delete_definition_compartment(T7_Var_2 definition) {
  T7_Var_2 held(nm(cls::Compartment));
  T7_Var_2 occurrence(nm(cls::Compartment));
  T7_Var_2 element(nm(cls::Element));
  // Held by itself: the caller may have reached it from one of the occurrences deleted here.
  held.assign(definition);
  if (firstOccurrence(occurrence, held)) {
    do {
      // Fetched before the deletion, because the way from the compartment to its element goes with
      // the compartment.
      element.assign(T7_Func_get_compartment_parent_element(T7_Var_2(occurrence)));
      T7_Func_delete_compartment_helper(T7_Var_2(occurrence), false);
      T7_Func_okCmd(T7_Var_2(element));
    } while (occurrence.next());
  }
  // The definition goes last, since the occurrences are found through its links.
  T7_Func_delete_compartment_helper(held, true);
}

void T7_Func_reconnect_compartment_definition_to_parent(T7_Var_2 definition) {
  // The definition's compartment is reconnected first, then its counterparts, each under its own
  // parent.
  T7_Func_reconnect_compartment_to_parent_helper(T7_Var_2(definition));
  T7_Func_reconnect_compartment_definition_occurrences_to_parents(definition);
}

void T7_Func_reconnect_compartment_definition_occurrences_to_parents(T7_Var_2 definition) {
  T7_Var_2 occurrence(nm(cls::Compartment));
  if (!firstOccurrence(occurrence, definition)) return;
  do {
    T7_Func_reconnect_compartment_to_parent_helper(T7_Var_2(occurrence));
  } while (occurrence.next());
}

void T7_Func_reorder_definition_children(T7_Var_2 definition) {
  T7_Var_2 child(nm(cls::Compartment));
  T7_Func_reorder_presentation_instance_children_helper(T7_Var_2(definition));
  if (!child.setFirstByRelation(definition, childRoleOf(definition))) return;
  do {
    // The children are walked in their new order, so their occurrences are reconnected in that
    // order too and the lists can again be paired by position.
    T7_Func_reconnect_compartment_definition_occurrences_to_parents(T7_Var_2(child));
  } while (child.next());
}

void T7_Func_update_occurrences_from_definition(T7_Var_2 compartment) {
  T7_Var_2 occurrence(nm(cls::Compartment));
  if (!firstOccurrence(occurrence, compartment)) return;
  // Compartments that an occurrence keeps to itself are not pushed to others, even when they have
  // occurrence links.
  if (T7_Func_is_occurrence_compartment(T7_Var_2(compartment))) return;
  do {
    T7_Func_copy_compartment_features_from_to(T7_Var_2(compartment), T7_Var_2(occurrence));
    T7_Func_update_property_from_compartment(T7_Var_2(occurrence));
    refreshElementOf(occurrence);
  } while (occurrence.next());
}

void T7_Func_set_definition_compartment_value(T7_Var_2 definition, std::string value) {
  T7_Func_set_compartment_value_helper(definition, value, "");
}

}  // extern "C"
