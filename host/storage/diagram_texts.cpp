// The control's saved diagram written back into the stored texts.

#include "host/editor_metamodel.h"
#include "host/stored_diagram.h"
#include "storage/repository_access.h"
#include "storage/saved_block.h"
#include "storage/stored_texts.h"

namespace host {

using namespace hostblock;

namespace {

// Records beyond the element's compartments are dropped; compartments beyond the records keep
// their text.
void storeCompartments(int32_t element, const std::vector<CompartmentRecord>& records) {
  // Records and compartments are paired by position alone, so the link order must still be the one
  // the load block was built in. Only the look is written; the compartment's input text is left as
  // it is.
  const EditorMetamodel& ids = editorIds();
  StoreAlongLinks(element, ids.element.compartment, records, [&](int32_t compartment, const CompartmentRecord& r) {
    StoreText(compartment, ids.compartment.style, CompartmentStyleText(r));
  });
}

void storeLocation(int32_t element, const WideString& text) {
  if (element != 0) StoreText(element, editorIds().element.location, text);
}

// extId1 is the repository element that the load block put into the symbol. A 0 there means there
// is no element to write to.
void storePin(const PinRecord& pin) {
  const int32_t port = pin.symbol.extId1;
  if (port == 0) return;
  const ElementIds& ids = editorIds().element;
  storeCompartments(port, pin.symbol.compartments);
  StoreText(port, ids.style, SymbolStyleText(pin.symbol.shape, pin.picture));
  storeLocation(port, PinLocationText(pin));
}

void storeBox(const BoxRecord& box) {
  const int32_t node = box.symbol.extId1;
  if (node != 0) {
    const ElementIds& ids = editorIds().element;
    storeCompartments(node, box.symbol.compartments);
    StoreText(node, ids.style, SymbolStyleText(box.symbol.shape, box.picture));
    storeLocation(node, BoxLocationText(box));
  }
  // Outside the node check on purpose of the data: pins carry their own element numbers, so they
  // are stored even when the box has none.
  for (const PinRecord& pin : box.pins) storePin(pin);
}

// Bend points take the place that width, height and position have for nodes, in the same location
// attribute.
void storeLine(const LineRecord& line) {
  const int32_t edge = line.symbol.extId1;
  if (edge == 0) return;
  const ElementIds& ids = editorIds().element;
  storeCompartments(edge, line.symbol.compartments);
  storeLocation(edge, BendPointsText(line.points));
  StoreText(edge, ids.style, LineStyleText(line));
}

}  // namespace

// Reading finishes before the first write, so a refused block leaves every text untouched. The
// five numbers become the diagram's own values, which the next load prefers to those of its type.
// Elements are found through the ids in their records, not through the diagram.
bool StoreDiagramTexts(int32_t diagram, platform::MemoryBlockPtr block) {
  const std::optional<BlockRecord> records = ReadSavedBlock(std::move(block));
  if (!records) return false;
  const GraphDiagramIds& d = editorIds().graphDiagram;
  StoreNumber(diagram, d.bkgColor, records->bkg);
  StoreNumber(diagram, d.screenZoom, records->screenZoom);
  StoreNumber(diagram, d.printZoom, records->printZoom);
  StoreNumber(diagram, d.layoutMode, records->layoutType);
  StoreNumber(diagram, d.layoutAlgorithm, records->layout);
  for (const BoxRecord& box : records->boxes) storeBox(box);
  for (const LineRecord& line : records->lines) storeLine(line);
  return true;
}

}  // namespace host
