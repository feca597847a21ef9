/*
 * Turns the base names typed into a stereotype element's fields into style links. clearFields
 * handles a changed base: it settles on a top-level field, empties the others, then hands over to
 * setBaseElemStyle or setBaseCompartStyle according to the id of the element's type. Both of these
 * look up the base type, take its first style and pass it to relinkStyle. A null cursor stands for
 * "no base style" all along the way, and the two procedures answer it with the style of the
 * object's own type. An element shares the base's style object, while the example field gets a
 * copy.
 */
#include "stereotypes/base_styles.h"

#include <string>
#include <vector>

#include "elements/compartment_values.h"
#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "stereotypes/stereotype_bases.h"
#include "stereotypes/style_copies.h"
#include "stereotypes/style_links.h"

using namespace t7main;
using namespace t7main::stereotypes;
using t7::T7_Var_2;

namespace {

// The element keeps its style when its own type has none.
void giveOwnTypeStyle(T7_Var_2& element) {
  // Two hops, from the element to its type and from the type to its style. The style found is
  // linked as it is, so the element and its type share one object.
  const T7_Var_2 elemType = firstPartnerOf(element, role::Element_elemType, cls::ElemType);
  const T7_Var_2 style = firstPartnerOf(elemType, role::ElemType_elemStyle, cls::ElemStyle);
  if (!style.isNull()) relinkStyle(element, style, role::Element_elemStyle, cls::ElemStyle);
}

// The field keeps its style when its own type has none; the type's style is shared.
void giveOwnTypeStyleToField(T7_Var_2& field) {
  const T7_Var_2 compartType = firstPartnerOf(field, role::Compartment_compartType, cls::CompartType);
  const T7_Var_2 style = firstPartnerOf(compartType, role::CompartType_compartStyle, cls::CompartStyle);
  if (!style.isNull()) relinkStyle(field, style, role::Compartment_compartStyle, cls::CompartStyle);
}

// The first element type's style of that base name; none when that type has none.
T7_Var_2 baseElemStyle(const std::string& baseName) {
  // The null cursor makes setBaseElemStyle fall back to the element's own type, just as a base
  // type without a style does.
  if (baseName.empty()) return T7_Var_2(nm(cls::ElemStyle));
  return firstPartnerOf(T7_Func_getElemTypeByNameForStBase(baseName), role::ElemType_elemStyle, cls::ElemStyle);
}

// The first matching pair's compartment type; later pairs are not looked at.
T7_Var_2 baseCompartType(const std::string& baseElemName, const std::string& baseCompartName) {
  T7_Var_2 found(nm(cls::CompartType));
  // The walk cannot be stopped from inside the visit, so the null test keeps the first hit: with
  // three matches, the first is assigned and the other two change nothing. The hit is assigned to
  // a cursor of its own because the walk moves compartType on.
  forEachBaseCompartType(baseElemName, baseCompartName, [&](T7_Var_2& compartType) {
    if (found.isNull()) found.assign(compartType);
  });
  return found;
}

// The element's top-level fields that a changed base empties, held apart from the walk.
std::vector<T7_Var_2> fieldsToClear(const T7_Var_2& element, const T7_Var_2& changed) {
  std::vector<T7_Var_2> fields;
  T7_Var_2 field(nm(cls::Compartment));
  if (!field.setFirstByRelation(element, nm(role::Element_compartment))) return fields;
  do {
    // In a do-while loop, continue jumps to the next() test, so a skipped field still advances the
    // walk.
    if (field.isEqual(changed)) continue;
    const T7_Var_2 compartType = firstPartnerOf(field, role::Compartment_compartType, cls::CompartType);
    // A field without a type is left alone, as is the example text, whose content must survive a
    // change of base.
    if (compartType.isNull() || compartType.getAttrString(nm(attr::CompartType_id)) == "Example text") continue;
    fields.emplace_back(nm(cls::Compartment));
    fields.back().assign(field);
  } while (field.next());
  return fields;
}

}  // namespace

extern "C" {

void T7_Func_setBaseElemStyle(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("setBaseElemStyle", {{"compartment", compartment}});
  trace.step(1, "take the element");
  T7_Var_2 element = elementOf(compartment);
  if (element.isNull()) return;
  // The base name is the value of the compartment passed in, so callers must hand over the base
  // field itself and not another field of the element.
  const std::string baseName = compartment.getAttrString(nm(attr::Compartment_value));
  trace.step(2, "read the base \"" + baseName + "\"");
  if (!baseName.empty()) trace.step(3, "find the base element type");
  const T7_Var_2 style = baseElemStyle(baseName);
  // Reached with an empty base name as well as with a base type that has no style.
  if (style.isNull()) {
    trace.step(5, "give the element its own type's style");
    giveOwnTypeStyle(element);
    return;
  }
  trace.step(4, "give the element the base type's style");
  relinkStyle(element, style, role::Element_elemStyle, cls::ElemStyle);
}

void T7_Func_setBaseCompartStyle(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("setBaseCompartStyle", {{"compartment", compartment}});
  trace.step(1, "take the element");
  const T7_Var_2 element = elementOf(compartment);
  if (element.isNull()) return;
  trace.step(2, "take its field \"Example text\"");
  T7_Var_2 sample = T7_Func_getCompartmentByTypeId(T7_Var_2(element), "Example text");
  // An element without the example field has nothing to restyle here.
  if (sample.isNull()) return;
  const std::string baseElemName = T7_Func_getFieldValue(T7_Var_2(compartment), "Base element type");
  trace.step(3, "read the base element type \"" + baseElemName + "\"");
  // The two empty names act differently: without a base element type the example text keeps its
  // present style, whereas an empty base compartment type finds no type below and leads to the
  // field's own type's style.
  if (baseElemName.empty()) return;
  const std::string baseCompartName = T7_Func_getFieldValue(T7_Var_2(compartment), "Base compartment type");
  trace.step(4, "read the base compartment type \"" + baseCompartName + "\"");
  trace.step(5, "find the base compartment type");
  const T7_Var_2 base = baseCompartType(baseElemName, baseCompartName);
  const T7_Var_2 style = firstPartnerOf(base, role::CompartType_compartStyle, cls::CompartStyle);
  if (style.isNull()) {
    trace.step(7, "give the field its own type's style");
    giveOwnTypeStyleToField(sample);
    return;
  }
  trace.step(6, "give the field a copy of the base's style");
  // The copy gives the example text a style object of its own, so changing that object later
  // leaves the base compartment type's style untouched.
  relinkStyle(sample, T7_Func_copyCompartStyle(T7_Var_2(style)), role::Compartment_compartStyle, cls::CompartStyle);
}

void T7_Func_clearFields(T7_Var_2& compartment) {
  auto trace = TracedProcedure::procedure("clearFields", {{"compartment", compartment}});
  trace.step(1, "take the element");
  // No element link means a sub-field. Just one level is climbed: if the parent has no element
  // either, the procedure ends with the caller's cursor unmoved.
  if (elementOf(compartment).isNull()) {
    const T7_Var_2 parent = firstPartnerOf(compartment, role::Compartment_parentCompartment, cls::Compartment);
    if (elementOf(parent).isNull()) return;
    // The starting point is kept in a second cursor because compartment itself is the one being
    // moved to the parent.
    const T7_Var_2 field(compartment);
    compartment.setFirstByRelation(field, nm(role::Compartment_parentCompartment));
  }
  const T7_Var_2 element = elementOf(compartment);
  trace.step(2, "empty its other fields");
  // The changed field must stay out of this list, since setBaseElemStyle reads the base name from
  // its value further down.
  for (T7_Var_2& field : fieldsToClear(element, compartment)) {
    if (!field.isNull()) T7_Func_set_compartment_value(T7_Var_2(field), "");
  }
  bool typed = false;
  trace.step(3, "take its element type");
  const std::string elemTypeId = elemTypeIdOf(element, typed);
  if (!typed) return;
  trace.step(4, "set the style of its base");
  // Node and edge stereotypes restyle the element itself. Any other type id takes the compartment
  // path, which ends early when there is no "Example text" field.
  if (isElementStereotypeKind(elemTypeId)) {
    T7_Func_setBaseElemStyle(T7_Var_2(compartment));
  } else {
    T7_Func_setBaseCompartStyle(T7_Var_2(compartment));
  }
}

}  // extern "C"
