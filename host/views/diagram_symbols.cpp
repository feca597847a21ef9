/*
 * Turns the look structures into editor calls for one diagram. A symbol is created first and then
 * adjusted through the identifier the editor returned, and a zero in a look skips the matching
 * call so that the editor's default stays. Callers add compartments in the order they want them
 * and rearrange the symbol themselves afterwards.
 */
#include "views/diagram_symbols.h"

#include "control/editor_control.h"
#include "views/repository_reading.h"

namespace host {
namespace {

constexpr int32_t kOwnShape = 1;
constexpr int32_t kStartShape = 3;
constexpr int32_t kEndShape = 4;
constexpr int32_t kAdornmentShape = 5;
constexpr int32_t kDash = 2;
constexpr int32_t kBreak = 4;

}  // namespace

int32_t DiagramSymbols::box(const BoxLook& look, int32_t shown) {
  const int32_t box = control_.GEDiagramCreateBox(diagram_, 0);
  if (look.shapeCode != 0) control_.GESymbolSetShapeCode(box, kOwnShape, look.shapeCode);
  control_.GESymbolSetColors(box, kOwnShape, look.background, kFrameColour);
  // The width alone decides, so a height given with a width of 0 has no effect.
  if (look.width != 0) control_.GEBoxSetSize(box, look.width, look.height);
  control_.GESymbolSetExtId(box, shown, 0);
  return box;
}

int32_t DiagramSymbols::line(int32_t start, int32_t end, const LineLook& look) {
  const int32_t line = control_.GEDiagramCreateLine(diagram_, 0, start, end, look.lineType);
  if (look.startCode != 0) control_.GESymbolSetShapeCode(line, kStartShape, look.startCode);
  if (look.endCode != 0) control_.GESymbolSetShapeCode(line, kEndShape, look.endCode);
  if (look.dashed) control_.GESymbolSetDashBreak(line, kOwnShape, kDash, kBreak);
  return line;
}

// An empty name leaves the compartment unnamed, but the text is set even when it is empty.
int32_t DiagramSymbols::compartment(int32_t symbol, const WideString& name, const WideString& text,
                                    int32_t alignment) {
  const int32_t compartment = control_.GESymbolCreateCompartment(symbol, 0);
  if (!name.empty()) control_.GESymbolSetName(compartment, name);
  control_.GECompartmentSetText(compartment, text);
  control_.GECompartmentSetAlignment(compartment, alignment);
  return compartment;
}

// The name serves as both the compartment's name and its text; call this before adding others so
// that it becomes compartment 0.
void DiagramSymbols::title(int32_t box, const WideString& name) {
  const int32_t first = compartment(box, name, name, 1);
  control_.GESymbolSetAdornment(first, kAdornmentShape, 1);
}

// A count of 12 is shown as "inst.12".
void DiagramSymbols::instanceCount(int32_t box, int32_t count) {
  compartment(box, u"inst.", u"inst." + decimal(count), 0);
}

}  // namespace host
