/*
 * Lets a stereotype element show the style stored with its own stereotype. Each procedure walks
 * the base types that the element's fields name, finds in them the ChoiceItem that carries the
 * name field's value, and links that item's style to the element or to its "Example text". If the
 * walk meets no base type, the work passes to the base style procedures. The ChoiceItems must
 * therefore exist before these procedures run, or the lookup by name finds no style.
 */
#include "stereotypes/stereotype_element_styles.h"

#include <string>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "elements/stereotype_lookups.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "stereotypes/base_styles.h"
#include "stereotypes/stereotype_bases.h"
#include "stereotypes/style_links.h"

using namespace t7main;
using namespace t7main::stereotypes;
using t7::T7_Var_2;

namespace {

// The stereotype of that name offered by the base type's stereotype compartment type.
T7_Var_2 stereotypeOf(const T7_Var_2& baseType, const T7_Var_2& nameField) {
  // The name field's present value is the key, so after a renaming this finds the item of the new
  // name and not that of the old one.
  return T7_Func_getChoiceItemByName(T7_Func_getStereotypeCompartment(T7_Var_2(baseType)),
                                     nameField.getAttrString(nm(attr::Compartment_value)));
}

}  // namespace

extern "C" {

void T7_Func_setElemStereotypeStyle(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("setElemStereotypeStyle", {{"compartment", compartment}});
  trace.step(1, "take the stereotype element");
  T7_Var_2 element = elementOf(compartment);
  if (element.isNull()) return;
  bool baseFound = false;
  trace.step(2, "read the base type");
  trace.step(4, "give the element the style of the stereotype in each base element type");
  // Every matching base is served: the last one whose stereotype has a style wins.
  forEachBaseElemType(T7_Func_getFieldValue(T7_Var_2(compartment), "Base type"), [&](T7_Var_2& elemType) {
    // Set before the style is looked up: a matching base whose stereotype has no style still
    // counts as found. The element then keeps its present style and the fallback below is not
    // used.
    baseFound = true;
    const T7_Var_2 style =
        firstPartnerOf(stereotypeOf(elemType, compartment), role::ChoiceItem_elemStyleByChoiceItem, cls::ElemStyle);
    // With two matching bases holding styles A and B, the element is linked to A and then to B. If
    // the second has none, A stays.
    if (!style.isNull()) relinkStyle(element, style, role::Element_elemStyle, cls::ElemStyle);
  });
  if (baseFound) return;
  trace.step(6, "give the element its base's style");
  // setBaseElemStyle reads the base name from the value of the field it is given, so it needs the
  // "Base type" field and not the name field. When that field is empty, the element ends up with
  // its own type's style.
  const T7_Var_2 baseField = T7_Func_getCompartmentByTypeId(T7_Var_2(element), "Base type");
  if (!baseField.isNull()) T7_Func_setBaseElemStyle(T7_Var_2(baseField));
}

void T7_Func_setCompartStereotypeStyle(T7_Var_2 compartment) {
  auto trace = TracedProcedure::procedure("setCompartStereotypeStyle", {{"compartment", compartment}});
  trace.step(1, "take the stereotype element");
  const T7_Var_2 element = elementOf(compartment);
  trace.step(2, "read the base element and compartment types");
  const std::string baseElemName = T7_Func_getFieldValue(T7_Var_2(compartment), "Base element type");
  const std::string baseCompartName = T7_Func_getFieldValue(T7_Var_2(compartment), "Base compartment type");
  bool baseFound = false;
  trace.step(4, "give the example text the style of the stereotype in each base compartment type");
  forEachBaseCompartType(baseElemName, baseCompartName, [&](T7_Var_2& compartType) {
    baseFound = true;
    const T7_Var_2 style = firstPartnerOf(stereotypeOf(compartType, compartment),
                                          role::ChoiceItem_compartStyleByChoiceItem, cls::CompartStyle);
    T7_Var_2 sample = T7_Func_getCompartmentByTypeId(T7_Var_2(element), "Example text");
    if (!style.isNull() && !sample.isNull()) {
      // The ChoiceItem's style object is linked directly, so the example text shares it;
      // setBaseCompartStyle, by contrast, links a copy.
      relinkStyle(sample, style, role::Compartment_compartStyle, cls::CompartStyle);
    }
  });
  // An empty base name leaves the look as it is.
  if (!baseFound && !baseElemName.empty() && !baseCompartName.empty()) {
    trace.step(6, "give the example text its base's style");
    const T7_Var_2 baseField = T7_Func_getCompartmentByTypeId(T7_Var_2(element), "Base compartment type");
    if (!baseField.isNull()) T7_Func_setBaseCompartStyle(T7_Var_2(baseField));
  }
  trace.step(7, "queue the saving of the diagram's styles");
  // Stands outside the conditions, so it also runs when no link was changed.
  T7_Func_saveStylesCmd(T7_Func_get_element_graphDiagram(T7_Var_2(element)));
}

}  // extern "C"
