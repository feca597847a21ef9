// Compartment styles by link, and the styles that come with a selected choice item.
#include "elements/compartment_styles.h"

#include "elements/choice_items.h"
#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "elements/style_application.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Accepts a null style as one without a picture, so a caller can pass on the result of a lookup
// that found nothing.
bool hasPicture(const T7_Var_2& style) {
  return !style.isNull() && !style.getAttrString(nm(attr::CompartStyle_picture)).empty();
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_default_compartment_style(T7_Var_2 compartment) {
  return T7_Func_get_compartType_compartStyle(T7_Func_get_compartment_compartType(compartment));
}

void T7_Func_apply_default_compartStyle(T7_Var_2 compartment) {
  T7_Func_apply_compartStyle(compartment, T7_Func_get_default_compartment_style(compartment));
}

// Styles the compartment and its direct occurrences. The occurrences go through the helper, not
// through this function, so their own occurrences are not followed and linked compartments cannot
// send it round in circles.
void T7_Func_apply_compartStyle(T7_Var_2 compartment, T7_Var_2 compartStyle) {
  T7_Func_apply_compartStyle_helper(compartment, compartStyle);
  T7_Func_apply_compartStyle_to_occurrences(compartment, compartStyle);
}

void T7_Func_apply_compartStyle_helper(T7_Var_2 compartment, T7_Var_2 compartStyle) {
  // The old style goes even when the new one is null, so applying a null style, such as a missing
  // default, leaves the compartment with no style link.
  T7_Func_remove_current_style(compartment);
  if (!compartment.isNull() && !compartStyle.isNull()) {
    compartment.addLink(compartStyle, nm(role::Compartment_compartStyle));
  }
}

void T7_Func_apply_compartStyle_to_occurrences(T7_Var_2 compartment, T7_Var_2 compartStyle) {
  T7_Var_2 occurrence(nm(cls::Compartment));
  if (!occurrence.setFirstByRelation(compartment, nm(role::Compartment_occurrence))) return;
  do {
    T7_Func_apply_compartStyle_helper(occurrence, compartStyle);
  } while (occurrence.next());
}

T7_Var_2 T7_Func_get_style_compartType(T7_Var_2 compartStyle) {
  T7_Var_2 compartType(nm(cls::CompartType));
  compartType.setFirstByRelation(compartStyle, nm(role::CompartStyle_compartType));
  return compartType;
}

// Applies the styles of the selected item, or with reset puts the defaults back in their place.
// The item is read through the compartment's link, so the link has to exist during the call in
// both cases.
void T7_Func_update_styles_from_compartment(T7_Var_2 compartment, bool reset) {
  const T7_Var_2 element = T7_Func_get_compartment_parent_element(compartment);
  const T7_Var_2 item = T7_Func_get_selectedItem(compartment);
  T7_Var_2 elemStyle(nm(cls::ElemStyle));
  T7_Var_2 style(nm(cls::CompartStyle));
  // Every path ends at the label, because the input may have to be cleared even when the item
  // brings no compartment style.
  if (item.isNull()) goto Invisible;
  if (elemStyle.setFirstByRelation(item, nm(role::ChoiceItem_elemStyleByChoiceItem))) {
    if (reset) {
      // The item's own style only shows that the element was affected; what is applied on reset is
      // the element's default.
      T7_Func_apply_default_elemStyle(element);
    } else {
      T7_Func_apply_elemStyle(element, elemStyle);
    }
  }
  if (!style.setFirstByRelation(item, nm(role::ChoiceItem_compartStyleByChoiceItem))) goto Invisible;
  {
    // The inner block keeps this initialised variable out of scope at the label, without which the
    // gotos above would not compile.
    const T7_Var_2 root = T7_Func_get_compartment_root_compartment(compartment);
    do {
      // An item chosen in a top-level compartment can restyle all top-level compartments of the
      // element; one chosen deeper down reaches only the root above it.
      if (root.isEqual(compartment)) {
        T7_Func_apply_compartStyle_to_corresponding_element_compartments(element, style, reset);
      } else {
        T7_Func_apply_compartStyle_compartment_if_match(root, style, reset);
      }
    } while (style.next());
  }
Invisible:
  T7_Func_try_to_make_stereotype_compartment_input_invisible(compartment);
}

void T7_Func_apply_compartStyle_to_corresponding_element_compartments(T7_Var_2 element, T7_Var_2 compartStyle,
                                                                      bool reset) {
  T7_Var_2 root(nm(cls::Compartment));
  if (!root.setFirstByRelation(element, nm(role::Element_compartment))) return;
  do {
    T7_Func_apply_compartStyle_compartment_if_match(root, compartStyle, reset);
  } while (root.next());
}

void T7_Func_apply_compartStyle_compartment_if_match(T7_Var_2 compartment, T7_Var_2 compartStyle, bool reset) {
  const T7_Var_2 styleType = T7_Func_get_style_compartType(compartStyle);
  // A style belongs to one compartment type and is applied only to compartments of that type. A
  // style without a type matches nothing.
  if (styleType.isNull() || !T7_Func_get_compartment_compartType(compartment).isEqual(styleType)) return;
  if (reset) {
    T7_Func_apply_default_compartStyle(compartment);
  } else {
    T7_Func_apply_compartStyle(compartment, compartStyle);
  }
}

// The picture stands in for the stereotype's text. Only the input is emptied; the value stays, and
// with it the text by which the item is matched.
void T7_Func_try_to_make_stereotype_compartment_input_invisible(T7_Var_2 compartment) {
  if (T7_Func_is_stereotype_compartment(compartment) && T7_Func_stereotype_style_has_picture(compartment)) {
    compartment.setAttrString(nm(attr::Compartment_input), "");
  }
}

bool T7_Func_stereotype_style_has_picture(T7_Var_2 compartment) {
  const T7_Var_2 item = T7_Func_get_selectedItem(compartment);
  T7_Var_2 nodeStyle(nm(cls::NodeStyle));
  T7_Var_2 style(nm(cls::CompartStyle));
  if (item.isNull()) return false;
  // A picture in the item's node style is enough. Otherwise the first compartment style linked to
  // the item decides, and further ones are not looked at.
  if (nodeStyle.setFirstByRelation(item, nm(role::ChoiceItem_elemStyleByChoiceItem)) &&
      !nodeStyle.getAttrString(nm(attr::NodeStyle_picture)).empty()) {
    return true;
  }
  style.setFirstByRelation(item, nm(role::ChoiceItem_compartStyleByChoiceItem));
  return hasPicture(style);
}

}  // extern "C"
