/*
 * Brings an occurrence into line with its definition in two phases. Its shared repeated children
 * and its tagged values are first deleted and copied afresh from the definition; then the two
 * child lists are walked side by side, each shared pair being linked and given the definition's
 * values. The connect function and its helper call each other, so the replacement is repeated at
 * every level below, unless the helper runs deep. The pairing goes by position alone, so replacing
 * and reordering must come before the walk. Dialog lines and tag fields showing the replaced
 * compartments are rebuilt on the way.
 */
#include "occurrences/connection.h"

#include "elements/choice_items.h"
#include "elements/commands.h"
#include "elements/compartment_tree.h"
#include "elements/feature_copy.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/tree_traversal.h"
#include "entry/tool_names.h"
#include "occurrences/form_lines.h"
#include "occurrences/identifiers.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

bool isCompartment(const T7_Var_2& instance) { return T7_Func_get_instance_type(instance) == nm(cls::Compartment); }

// The class is tested first, so an element at the top of the walk gives false without being asked
// about tagged values.
bool isTaggedValuesCompartment(const T7_Var_2& instance) {
  return isCompartment(instance) && T7_Func_is_tagged_values_compartment(T7_Var_2(instance));
}

// A repeated child that the occurrence shares with its definition.
bool isSharedRepeated(const T7_Var_2& compartment) {
  // Leaves out the compartments an occurrence keeps to itself: they survive the replacement even
  // when their type repeats.
  return !T7_Func_is_occurrence_compartment(T7_Var_2(compartment)) &&
         T7_Func_is_multiple_compartment(T7_Var_2(compartment));
}

// Held by itself: filling the container links the compartment to it again.
T7_Var_2 tagContainerOf(const T7_Var_2& compartment) {
  T7_Var_2 partner(nm(cls::D_Component));
  T7_Var_2 container(nm(cls::D_Component));
  // Without a component the result stays null, so callers test it before they touch the dialog.
  partner.setFirstByRelation(compartment, nm(role::Compartment_component));
  container.assign(partner);
  return container;
}

}  // namespace

extern "C" {

void T7_Func_connect_occurrence_to_definition(T7_Var_2 occurrence, T7_Var_2 definition, std::string childRole) {
  // Removal must come before adding, since the fresh copies are shared repeated children as well
  // and would be deleted with the old ones. With one repeated child here and three in the
  // definition, the one goes, three copies come, and the walk below pairs three with three.
  T7_Func_remove_multiple_compartments_from_occurence(T7_Var_2(occurrence), childRole);
  T7_Func_remove_tag_compartments_from_occurence(T7_Var_2(occurrence), childRole);
  T7_Func_add_multiple_compartments_from_definition_to_occureence(T7_Var_2(definition), T7_Var_2(occurrence),
                                                                   childRole);
  T7_Func_add_tag_compartments_from_definition_to_occureence(T7_Var_2(definition), T7_Var_2(occurrence), childRole);
  // The replaced repeated children came last; type order puts them where the definition has them.
  if (T7_Func_has_multiple_type_subcompartments(T7_Var_2(occurrence))) {
    T7_Func_reorder_presentation_instance_children_helper(T7_Var_2(occurrence));
  }
  // With deep false the helper calls this function again for each shared child, so nested repeated
  // and tagged children are replaced too.
  T7_Func_connect_occurrence_to_definition_helper(T7_Var_2(occurrence), T7_Var_2(definition), childRole, false);
  // The nested calls get compartments and skip this, so the element receives one command after its
  // whole tree is done.
  if (!isCompartment(occurrence)) T7_Func_okCmd(T7_Var_2(occurrence));
}

void T7_Func_connect_occurrence_to_definition_helper(T7_Var_2 occurrence, T7_Var_2 definition, std::string childRole,
                                                      bool deep) {
  T7_Var_2 child(nm(cls::Compartment));
  T7_Var_2 counterpart(nm(cls::Compartment));
  T7_Var_2 style(nm(cls::ElemStyle));
  if (isCompartment(occurrence)) {
    occurrence.addLink(definition, nm(role::Compartment_definition));
  } else {
    occurrence.addLink(definition, nm(role::Element_definition));
    // A definition of a type without style leaves the occurrence's own look alone.
    style.assign(T7_Func_get_current_elemStyle(T7_Var_2(definition)));
    if (!style.isNull()) occurrence.addLink(style, nm(role::Element_elemStyle));
  }
  // Nothing is created here to even out the lists: the walk ends with the shorter one, so of four
  // children against three the fourth stays unlinked.
  if (!child.setFirstByRelation(occurrence, childRole)) return;
  if (!counterpart.setFirstByRelation(definition, childRole)) return;
  do {
    // The jump still runs the loop condition, which moves both cursors on, so the later pairs stay
    // aligned.
    if (T7_Func_is_occurrence_compartment(T7_Var_2(counterpart))) continue;
    T7_Func_copy_compartment_features_from_to(T7_Var_2(counterpart), T7_Var_2(child));
    // Must follow the copying, so that the property is updated from the new value.
    T7_Func_update_property_from_compartment(T7_Var_2(child));
    if (deep) {
      // Deep suits a tree just copied from its counterpart: the repeated children match already
      // and need only links and values.
      T7_Func_connect_occurrence_to_definition_helper(T7_Var_2(child), T7_Var_2(counterpart),
                                                       nm(role::Compartment_subCompartment), true);
    } else {
      T7_Func_connect_occurrence_to_definition(T7_Var_2(child), T7_Var_2(counterpart),
                                               nm(role::Compartment_subCompartment));
    }
  } while (child.next() && counterpart.next());
}

void T7_Func_remove_multiple_compartments_from_occurence(T7_Var_2 occurrence, std::string childRole) {
  T7_Var_2 child(nm(cls::Compartment));
  if (!child.setFirstByRelation(occurrence, childRole)) return;
  do {
    if (!isSharedRepeated(child)) continue;
    // The inner call deletes this child's own line and hands back its box, from which the outer
    // one then takes the remaining lines.
    T7_Func_remove_all_textLines_from_multiLineTextBox(
        T7_Func_remove_d_textLine_corresponding_to_compartment(T7_Var_2(child)));
    T7_Func_delete_compartment_helper(T7_Var_2(child), false);
  } while (child.next());
}

void T7_Func_add_multiple_compartments_from_definition_to_occureence(T7_Var_2 definition, T7_Var_2 occurrence,
                                                                      std::string childRole) {
  T7_Var_2 child(nm(cls::Compartment));
  T7_Var_2 copy(nm(cls::Compartment));
  if (!child.setFirstByRelation(definition, childRole)) return;
  do {
    if (!isSharedRepeated(child)) continue;
    copy.assign(T7_Func_copy_compartment(T7_Var_2(child)));
    occurrence.addLink(copy, childRole);
    // The box was emptied when the old children were removed, so each copy brings its own line
    // back.
    T7_Func_add_d_textLine_corresponding_to_compartment(T7_Var_2(copy));
  } while (child.next());
}

void T7_Func_remove_tag_compartments_from_occurence(T7_Var_2 occurrence, std::string) {
  // Acts only when the occurrence is itself the tagged-values compartment, which the walk reaches
  // as somebody's child. The role passed in is not used, as the tags hang below it by the
  // subcompartment role.
  if (!isTaggedValuesCompartment(occurrence)) return;
  T7_Func_delete_subcompartments(T7_Var_2(occurrence), nm(cls::Compartment), nm(role::Compartment_subCompartment),
                                 false);
  const T7_Var_2 container = tagContainerOf(occurrence);
  if (container.isNull()) return;
  T7_Func_delete_tag_container_components(T7_Var_2(container));
  T7_Func_d_cmd(T7_Var_2(container), "Refresh");
}

void T7_Func_add_tag_compartments_from_definition_to_occureence(T7_Var_2 definition, T7_Var_2 occurrence,
                                                                 std::string) {
  if (!isTaggedValuesCompartment(definition)) return;
  // The tags are copied whether or not a container shows them; a missing container only skips the
  // refill of the fields.
  T7_Func_copy_compartments_from_to(T7_Var_2(definition), T7_Var_2(occurrence));
  const T7_Var_2 container = tagContainerOf(occurrence);
  if (container.isNull()) return;
  T7_Func_add_tagged_values_from_compartment(T7_Var_2(container), T7_Var_2(occurrence));
  T7_Func_d_cmd(T7_Var_2(container), "Refresh");
}

}  // extern "C"
