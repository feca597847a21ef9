// The load and paste blocks, built from the stored texts of a diagram's elements.
#include <algorithm>
#include <string>

#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "host/stored_diagram.h"
#include "plano/host_records.h"
#include "plano/mem_stream.h"
#include "platform/vcl.h"
#include "repository/message_log.h"
#include "repository/oxu_rep.h"
#include "storage/repository_access.h"
#include "storage/stored_texts.h"

namespace host {

using namespace hostblock;

namespace {

constexpr int32_t kDefaultBackground = 15658734;  // 0xEEEEEE
constexpr int32_t kDefaultZoom = 1000;
constexpr int32_t kDefaultLayout = 3;
// A floor, not a fallback: a stored 0 is raised to 2, whereas a missing number becomes
// kDefaultLayout, 3.
constexpr int32_t kLowestLayout = 2;
constexpr int32_t kTreeLayout = 7;
constexpr int32_t kMatrixLayout = 8;
constexpr int32_t kAutomaticLayoutMode = 2;
// Twelve points on the fixed 96 dots per inch, as a font's pixel height.
constexpr int32_t kPlainFontHeight = -16;

// The block's 16-bit count cannot hold a longer text: the block gets its beginning, the
// repository keeps it whole.
WideString fittingText(const WideString& text, int32_t element) {
  const size_t length = TSingleMemStream::FittingLength(text);
  if (length == text.size()) return text;
  WriteLogEntry(kLogLine,
                u"The compartment text of element " + platform::IntToStr(element) + u" has " +
                    platform::IntToStr(int64_t(text.size())) + u" characters; the editor shows the first " +
                    platform::IntToStr(int64_t(length)) + u".",
                u"Warning");
  return text.substr(0, length);
}

// Turns elements into records for one block. Missing geometry or looks met along the way are
// gathered in one flag, so Incomplete() is final only after the last Box or Line call.
class BlockBuilder {
 public:
  // The font is kept by reference and must outlive the builder. The offset is copied; a load
  // passes (0, 0), which leaves positions as stored.
  BlockBuilder(const ProjectFont& font, GPoint offset) : font_(font), offset_(offset), ids_(editorIds()) {}

  bool Incomplete() const { return incomplete_; }

  // The location is tested first, because without it neither ids nor compartments are read.
  // Otherwise the look and geometry texts fill the record, and the ports and compartments follow
  // in link order, the order in which a save pairs compartments with their records again.
  BoxRecord Box(int32_t node) {
    BoxRecord r;
    const WideString location = propertyText(node, ids_.element.location);
    if (location.empty()) return leftOut(r);
    Symbol(node, r.symbol);
    r.container = GetLinkedObjectId(node, ids_.node.container);
    ReadSymbolStyle(propertyText(node, ids_.element.style), r.symbol.shape, r.picture);
    ReadBoxLocation(location, r);
    // Only the position moves, not the size: a stored x of 340 with an offset of 300 gives 40.
    const GPoint at = Less({r.symbol.x, r.symbol.y}, offset_);
    r.symbol.x = at.x;
    r.symbol.y = at.y;
    // A default size of 0 takes the current one, so a box 80 wide with default width 0 gets
    // default width 80. This must come after ReadBoxLocation, which fills both.
    if (r.defaultWidth == 0) r.defaultWidth = r.symbol.width;
    if (r.defaultHeight == 0) r.defaultHeight = r.symbol.height;
    r.symbol.compartments = Compartments(node);
    for (const int32_t port : LinkedObjects(node, ids_.node.port)) r.pins.push_back(Pin(port));
    return r;
  }

  // Unlike a box, an edge has its whole location text read as bend points, and each of them is
  // shifted by the offset. Its ends are the ids of the linked start and end objects.
  LineRecord Line(int32_t edge) {
    LineRecord r;
    const WideString location = propertyText(edge, ids_.element.location);
    if (location.empty()) return leftOut(r);
    Symbol(edge, r.symbol);
    ReadLineStyle(propertyText(edge, ids_.element.style), r);
    r.symbol.compartments = Compartments(edge);
    r.startRef = GetLinkedObjectId(edge, ids_.edge.start);
    r.endRef = GetLinkedObjectId(edge, ids_.edge.end);
    r.points = ReadBendPointsLess(location, offset_);
    return r;
  }

 private:
  // An element without stored geometry is left out; consolidation places it later.
  template <typename Record>
  Record leftOut(Record& r) {
    // Never reset, so one element without geometry marks the whole block.
    incomplete_ = true;
    return r;
  }

  void Symbol(int32_t element, SymbolRecord& r) const {
    // The save finds its way back to the element through this id, so it must be the repository's
    // own number.
    r.extId1 = element;
    r.extId2 = GetLinkedObjectId(element, ids_.element.elemStyle);
  }

  // The pin's coordinates stay as stored; the builder's offset is applied to boxes and bend points
  // only.
  PinRecord Pin(int32_t port) {
    PinRecord r;
    const WideString location = propertyText(port, ids_.element.location);
    if (location.empty()) return leftOut(r);
    Symbol(port, r.symbol);
    ReadSymbolStyle(propertyText(port, ids_.element.style), r.symbol.shape, r.picture);
    ReadPinLocation(location, r);
    r.symbol.compartments = Compartments(port);
    return r;
  }

  // Each linked compartment yields one record, even without a look, so that records and links keep
  // the same positions when they are paired on saving.
  std::vector<CompartmentRecord> Compartments(int32_t element) {
    std::vector<CompartmentRecord> records;
    for (const int32_t compartment : LinkedObjects(element, ids_.element.compartment)) {
      const WideString style = propertyText(compartment, ids_.compartment.style);
      CompartmentRecord r = style.empty() ? Plain() : CompartmentRecord{};
      if (!style.empty()) {
        // The key comes from the link to the style object; the style text does not hold it, and
        // ReadCompartmentStyle leaves it alone.
        r.key = GetLinkedObjectId(compartment, ids_.compartment.compartStyle);
        ReadCompartmentStyle(style, r);
      }
      r.text = fittingText(propertyText(compartment, ids_.compartment.input), element);
      records.push_back(std::move(r));
    }
    return records;
  }

  // A compartment added since the last save has no look of its own yet: it shows plainly in the
  // project font, and its key 0 makes consolidation give it its style's look.
  CompartmentRecord Plain() {
    incomplete_ = true;
    CompartmentRecord r;
    r.adjustment = 0;
    r.visible = 1;
    // The record holds the character set in one byte, so only the low 8 bits of the project's
    // number are kept.
    r.font.charSet = static_cast<uint8_t>(font_.charset);
    r.font.height = kPlainFontHeight;
    r.font.faceName = font_.name;
    return r;
  }

  const ProjectFont& font_;
  const GPoint offset_;
  const EditorMetamodel& ids_;
  bool incomplete_ = false;
};

// The diagram's value, else its type's, else the default.
int32_t diagramValue(int32_t diagram, int32_t attribute, int32_t type, int32_t typeAttribute, int32_t fallback) {
  // Only an empty or non-numeric text falls through; a stored 0 counts as a value. With nothing on
  // the diagram and 7 on its type the result is 7, with 0 on the diagram it is 0.
  return NumberAttribute(diagram, attribute, NumberAttribute(type, typeAttribute, fallback));
}

void readDiagramValues(int32_t diagram, BlockRecord& block) {
  const EditorMetamodel& ids = editorIds();
  const GraphDiagramIds& d = ids.graphDiagram;
  const GraphDiagramTypeIds& t = ids.graphDiagramType;
  const int32_t type = GetLinkedObjectId(diagram, d.graphDiagramType);
  block.bkg = StoredBackground(diagram);
  block.screenZoom = NumberAttribute(diagram, d.screenZoom, kDefaultZoom);
  block.printZoom = NumberAttribute(diagram, d.printZoom, kDefaultZoom);
  block.layoutType = diagramValue(diagram, d.layoutMode, type, t.layoutMode, 0);
  block.layout =
      std::max(diagramValue(diagram, d.layoutAlgorithm, type, t.layoutAlgorithm, kDefaultLayout), kLowestLayout);
  // Runs after both values are read, since these two layouts override whatever mode was stored:
  // layout 7 with mode 0 loads with mode 2.
  if (block.layout == kTreeLayout || block.layout == kMatrixLayout) block.layoutType = kAutomaticLayoutMode;
}

}  // namespace

// Also used by readDiagramValues, so a loaded block and a caller asking directly get the same
// colour.
int32_t StoredBackground(int32_t diagram) {
  const GraphDiagramIds& d = editorIds().graphDiagram;
  const int32_t type = GetLinkedObjectId(diagram, d.graphDiagramType);
  return diagramValue(diagram, d.bkgColor, type, editorIds().graphDiagramType.bkgColor, kDefaultBackground);
}

namespace {

// One record is appended per id, in the order of the lists, even for an element without a
// location.
void addElements(BlockBuilder& builder, const std::vector<int32_t>& nodes, const std::vector<int32_t>& edges,
                 BlockRecord& block) {
  for (const int32_t node : nodes) block.boxes.push_back(builder.Box(node));
  for (const int32_t edge : edges) block.lines.push_back(builder.Line(edge));
}

// Null when the stream failed; otherwise the caller takes over the finished block.
platform::MemoryBlockPtr written(const BlockRecord& block, bool paste) {
  TSingleMemStream stream;
  stream.Open();
  WriteBlock(stream, block, BlockLayout::Load, paste);
  if (stream.Failed()) return nullptr;
  return stream.TakeBlock();
}

}  // namespace

LoadBlock BuildLoadBlock(int32_t diagram, const ProjectFont& font) {
  const EditorMetamodel& ids = editorIds();
  BlockRecord block;
  readDiagramValues(diagram, block);
  BlockBuilder builder(font, {0, 0});
  addElements(builder, ObjectsLinkedTo(ids.node.cls, ids.element.graphDiagram, diagram),
              ObjectsLinkedTo(ids.edge.cls, ids.element.graphDiagram, diagram), block);
  // The flag is read after addElements, when every element has been visited.
  return {written(block, false), builder.Incomplete()};
}

// No diagram values are read here, and missing looks or places are not reported. With nodes at x
// 300 and 420 and an offset of 250, the boxes come to 50 and 170.
platform::MemoryBlockPtr BuildPasteBlock(const std::vector<int32_t>& nodes, const std::vector<int32_t>& edges,
                                         GPoint offset, const ProjectFont& font) {
  BlockRecord block;
  BlockBuilder builder(font, offset);
  addElements(builder, nodes, edges, block);
  return written(block, true);
}

}  // namespace host
