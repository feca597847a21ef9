// Every symbol of a window's editor diagram given its style's look again, undoing the looks
// the user chose for single symbols.
#include "consolidation/compartments.h"
#include "consolidation/prototypes.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host {
namespace {

void restyle(TMyMDIForm& window, int32_t symbol, PrototypeOf prototypeOf) {
  int32_t element = 0;
  int32_t style = 0;
  window.Control().GESymbolGetExtId(symbol, element, style);
  window.Control().GESymbolSetShape(symbol, prototypeOf(window, style));
  RestyleCompartments(window, symbol, element);
}

}  // namespace

void ReapplyElementStyles(TMyMDIForm& window) {
  EditorControl& control = window.Control();
  const int32_t diagram = window.EditorDiagram;
  if (diagram == 0) return;
  // A view changes a compartment's private style in place, under the same style object.
  window.ForgetPrototypes();
  for (int32_t index = 0, count = control.GEDiagramGetBoxCount(diagram); index < count; ++index) {
    const int32_t box = control.GEDiagramGetBox(diagram, index);
    restyle(window, box, &GetBoxPrototype);
    for (int32_t pin = 0, pins = control.GEBoxGetPinCount(box); pin < pins; ++pin) {
      restyle(window, control.GEBoxGetPin(box, pin), &GetPinPrototype);
    }
  }
  for (int32_t index = 0, count = control.GEDiagramGetLineCount(diagram); index < count; ++index) {
    restyle(window, control.GEDiagramGetLine(diagram, index), &GetLinePrototype);
  }
  control.GEDiagramRefresh(diagram);
}

}  // namespace host
