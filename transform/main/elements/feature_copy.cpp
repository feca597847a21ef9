/*
 * Copies the content of an element or compartment onto another one. For an element, attributes,
 * type and style go first and the compartment tree last. The tree is copied by two functions that
 * call each other, one walking the children of an owner and one copying a single child, so the
 * recursion is as deep as the tree. Elements have their attributes listed from the class
 * description, whereas compartments copy three named texts.
 */
#include "elements/feature_copy.h"

#include <string>

#include "elements/compartment_styles.h"
#include "elements/model_accessors.h"
#include "elements/tree_traversal.h"
#include "entry/tool_names.h"
#include "t7/mm_elem_iter.h"

using namespace t7main;
using t7::MMElemIter;
using t7::T7_Var_2;

namespace {

void copyText(const T7_Var_2& source, T7_Var_2& target, const toolmm::Name& attribute) {
  target.setAttrString(nm(attribute), source.getAttrString(nm(attribute)));
}

// Every value travels as its stored text, an unset one as empty text.
void copyAttributesOfClass(const std::string& className, const T7_Var_2& source, T7_Var_2& target) {
  std::string attribute;
  std::string typeName;
  // A class without attributes ends here with the target unchanged; otherwise the first attribute
  // is already delivered, hence the loop that tests at its end.
  if (!MMElemIter::instance().firstAttr(className, attribute, typeName)) return;
  do {
    target.setAttrString(attribute, source.getAttrByObjType(attribute));
  } while (MMElemIter::instance().nextAttr(className, attribute, typeName));
}

}  // namespace

extern "C" {

// An element without style is copied without one; the type link is always asked for.
void T7_Func_copy_element_features_from_to(T7_Var_2 source, T7_Var_2 target) {
  T7_Var_2 style(nm(cls::ElemStyle));
  T7_Func_copy_attributes(T7_Var_2(source), T7_Var_2(target));
  target.addLink(T7_Func_get_elemType(T7_Var_2(source)), nm(role::Element_elemType));
  style.assign(T7_Func_get_current_elemStyle(T7_Var_2(source)));
  if (!style.isNull()) target.addLink(style, nm(role::Element_elemStyle));
  T7_Func_copy_compartments_from_to(T7_Var_2(source), T7_Var_2(target));
}

// The source's class supplies the attribute list, so the target should be of a class that has the
// same attributes.
void T7_Func_copy_attributes(T7_Var_2 source, T7_Var_2 target) {
  copyAttributesOfClass(T7_Func_get_instance_type(T7_Var_2(source)), source, target);
}

T7_Var_2 T7_Func_copy_class_with_attributes(std::string className, T7_Var_2 source, T7_Var_2 target) {
  copyAttributesOfClass(className, source, target);
  return target;
}

void T7_Func_copy_compartments_from_to(T7_Var_2 source, T7_Var_2 target) {
  T7_Var_2 compartment(nm(cls::Compartment));
  std::string childType;
  std::string role;
  // Fills in the role that leads to the children of this kind of owner; an empty role means there
  // is nothing to descend into.
  T7_Func_set_tree_traversal_values(T7_Var_2(source), childType, role);
  if (role.empty()) return;
  if (!compartment.setFirstByRelation(source, role)) return;
  do {
    // Linked only once its own sub-tree hangs on it.
    target.addLink(T7_Func_copy_compartment(T7_Var_2(compartment)), role);
  } while (compartment.next());
}

// For a compartment A with children B and C, the copy of A is made first, then the copies of B and
// C are each completed and linked to it, and only then is it returned for its owner to link.
T7_Var_2 T7_Func_copy_compartment(T7_Var_2 compartment) {
  T7_Var_2 copy(nm(cls::Compartment));
  copy.addObj(nm(cls::Compartment));
  copy.addLink(T7_Func_get_compartment_compartType(T7_Var_2(compartment)), nm(role::Compartment_compartType));
  T7_Func_copy_compartment_features_from_to(T7_Var_2(compartment), T7_Var_2(copy));
  T7_Func_copy_compartments_from_to(T7_Var_2(compartment), T7_Var_2(copy));
  return copy;
}

void T7_Func_copy_compartment_features_from_to(T7_Var_2 source, T7_Var_2 target) {
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 item(nm(cls::ChoiceItem));
  T7_Var_2 previousItem(nm(cls::ChoiceItem));
  copyText(source, target, attr::Compartment_input);
  copyText(source, target, attr::Compartment_style);
  copyText(source, target, attr::Compartment_value);
  style.assign(T7_Func_get_current_compartStyle(T7_Var_2(source)));
  // A source without style leaves the target's style as it was, unlike the selection below, which
  // is cleared.
  if (!style.isNull()) T7_Func_apply_compartStyle_helper(T7_Var_2(target), T7_Var_2(style));
  item.assign(T7_Func_get_selectedItem(T7_Var_2(source)));
  if (!item.isNull()) {
    // Covers a target that already has a selection: when the source has none, the target's link is
    // removed, but the choice item itself stays.
    target.addLink(item, nm(role::Compartment_selectedItem));
  } else if (previousItem.setFirstByRelation(target, nm(role::Compartment_selectedItem))) {
    target.deleteLink(previousItem, nm(role::Compartment_selectedItem));
  }
}

}  // extern "C"
