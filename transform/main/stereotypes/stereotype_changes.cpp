/*
 * Publishes a stereotype element's name as a choice in the types its base fields name, then
 * refreshes the element's look. updateStereotype is the general entry and passes compartment
 * stereotypes on to updateCompStereotype. Both read the base names, walk the matching types and
 * let offerStereotype add what is lacking. The styling comes last because it looks up the choice
 * items by the same name.
 */
#include "stereotypes/stereotype_changes.h"

#include <string>

#include "classdiagram/tagged_values.h"
#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "stereotypes/stereotype_bases.h"
#include "stereotypes/stereotype_element_styles.h"
#include "stereotypes/tag_types.h"

using namespace t7main;
using namespace t7main::stereotypes;
using t7::T7_Var_2;

namespace {

// The base names as typed, used for the search and also stored in a new ChoiceItem. For an element
// stereotype compartType stays empty.
struct BaseNames {
  std::string elemType;
  std::string compartType;
};

// The base type's stereotype compartment type offers the stereotype; a base without one is
// passed over, for a ChoiceItem there would belong to nothing.
void offerStereotype(const T7_Var_2& baseType, const std::string& name, const BaseNames& bases) {
  T7_Var_2 stereotypes = T7_Func_getStereotypeCompartment(T7_Var_2(baseType));
  // An item of that name already on offer is left as it is, stored base names included, so a
  // repeated update adds no duplicate. If two element types match and one has the item, a single
  // new item is made, for the other.
  if (stereotypes.isNull() || !T7_Func_getChoiceItemByName(T7_Var_2(stereotypes), name).isNull()) return;
  T7_Var_2 item(nm(cls::ChoiceItem));
  addObjTraced(item, nm(cls::ChoiceItem));
  // When no object could be created this base is passed over, and the walk still serves the
  // remaining ones.
  if (item.isNull()) return;
  addLinkTraced(stereotypes, item, nm(role::CompartType_choiceItem));
  item.setAttrString(nm(attr::ChoiceItem_value), name);
  item.setAttrString(nm(attr::ChoiceItem_baseElemType), bases.elemType);
  item.setAttrString(nm(attr::ChoiceItem_baseCompartType), bases.compartType);
}

}  // namespace

extern "C" {

void T7_Func_updateStereotype(T7_Var_2& compartment) {
  auto trace = TracedProcedure::procedure("updateStereotype", {{"compartment", compartment}});
  trace.step(1, "rewrite the tags");
  // Runs before the type test, so it is called for either kind of stereotype and even for an
  // element without a type.
  T7_Func_get_tagged_values(T7_Var_2(compartment));
  trace.step(2, "take the element and its type");
  const T7_Var_2 element = elementOf(compartment);
  bool typed = false;
  const std::string elemTypeId = elemTypeIdOf(element, typed);
  if (!typed) return;
  if (elemTypeId == kCompartmentStereotype) {
    trace.step(3, "update a compartment stereotype");
    T7_Func_updateCompStereotype(T7_Var_2(compartment));
    // The compartment path does its own offering and styling, so nothing below may run for it.
    return;
  }
  trace.step(4, "read the base type");
  const BaseNames bases{T7_Func_getFieldValue(T7_Var_2(compartment), "Base type"), ""};
  const std::string name = compartment.getAttrString(nm(attr::Compartment_value));
  trace.step(5, "offer the stereotype \"" + name + "\" in each element type of the base \"" + bases.elemType + "\"");
  forEachBaseElemType(bases.elemType, [&](T7_Var_2& elemType) { offerStereotype(elemType, name, bases); });
  trace.step(6, "give the element its stereotype's style");
  // Must follow the offering: the style is reached through the ChoiceItem of this name in the base
  // types.
  T7_Func_setElemStereotypeStyle(T7_Var_2(compartment));
}

void T7_Func_updateCompStereotype(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("updateCompStereotype", {{"compartment", compartment}});
  trace.step(1, "read the base element type");
  trace.step(2, "read the base compartment type");
  const BaseNames bases{T7_Func_getFieldValue(T7_Var_2(compartment), "Base element type"),
                        T7_Func_getFieldValue(T7_Var_2(compartment), "Base compartment type")};
  const std::string name = compartment.getAttrString(nm(attr::Compartment_value));
  trace.step(3, "offer the stereotype \"" + name + "\" in each compartment type of the bases");
  forEachBaseCompartType(bases.elemType, bases.compartType,
                         [&](T7_Var_2& compartType) { offerStereotype(compartType, name, bases); });
  trace.step(4, "empty the tags and give the compartment its stereotype's style");
  // Affects just the compartments whose type id is "Tags"; the element path has no such step.
  T7_Func_clearTags(T7_Var_2(compartment));
  T7_Func_setCompartStereotypeStyle(T7_Var_2(compartment));
}

}  // extern "C"
