/*
 * Walks the element's compartments and the symbol's side by side by position, and writes only what
 * differs: the text first, then the look. The style last applied is kept as the second value of
 * the symbol compartment's external id, which is how a later pass sees that the style has changed.
 * The two public functions differ only in whether that comparison can spare a compartment its
 * restyling.
 */
#include "consolidation/compartments.h"

#include "consolidation/prototypes.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "repository/oxu_rep.h"
#include "storage/repository_access.h"
#include "window/diagram_window.h"

namespace host {
namespace {

enum class Restyle { WhenStyleDiffers, Always };

bool bringUpToDate(TMyMDIForm& window, int32_t symbol, int32_t element, Restyle restyle) {
  EditorControl& control = window.Control();
  const CompartmentIds& ids = editorIds().compartment;
  const std::vector<int32_t> compartments = LinkedObjects(element, editorIds().element.compartment);
  const int32_t shown = control.GESymbolGetCompartmentCount(symbol);
  bool changed = false;
  for (int32_t index = 0; index < static_cast<int32_t>(compartments.size()); ++index) {
    const int32_t compartment = compartments[static_cast<size_t>(index)];
    const WideString text = propertyText(compartment, ids.input);
    const int32_t style = GetLinkedObjectId(compartment, ids.compartStyle);
    int32_t symbolCompartment = 0;
    // A text already shown is not given again: most compartments are unchanged at each step.
    if (index < shown) {
      symbolCompartment = control.GESymbolGetCompartment(symbol, index);
      if (control.GECompartmentGetText(symbolCompartment) != text) {
        control.GECompartmentSetText(symbolCompartment, text);
        changed = true;
      }
    } else {
      symbolCompartment = control.GESymbolCreateCompartment(symbol, 0);
      control.GECompartmentSetText(symbolCompartment, text);
      changed = true;
    }
    // The first value is read only to be written back unchanged, since both are set together.
    int32_t first = 0;
    int32_t shownStyle = 0;
    control.GESymbolGetExtId(symbolCompartment, first, shownStyle);
    if (restyle == Restyle::Always || shownStyle != style) {
      control.GESymbolSetShape(symbolCompartment, GetCompartmentPrototype(window, style));
      control.GESymbolSetExtId(symbolCompartment, first, style);
      changed = true;
    }
  }
  // Goes from the last index down, so that a removal does not shift those still to go: with 5
  // shown and 3 wanted it removes 4, then 3.
  for (int32_t index = shown - 1; index >= static_cast<int32_t>(compartments.size()); --index) {
    control.GESymbolRemoveCompartment(symbol, index);
    changed = true;
  }
  control.GESymbolRearrangeCompartments(symbol);
  return changed;
}

}  // namespace

bool SynchronizeCompartments(TMyMDIForm& window, int32_t symbol, int32_t element) {
  return bringUpToDate(window, symbol, element, Restyle::WhenStyleDiffers);
}

void RestyleCompartments(TMyMDIForm& window, int32_t symbol, int32_t element) {
  bringUpToDate(window, symbol, element, Restyle::Always);
}

}  // namespace host
