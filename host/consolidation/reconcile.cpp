// Bringing a window's editor diagram in line with the repository after the transformations
// changed it: a symbol for every element, the look of its style, its container, its ends and
// its compartments; symbols whose element is gone are removed.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "consolidation/compartments.h"
#include "consolidation/prototypes.h"
#include "host/editor_metamodel.h"
#include "host/stored_geometry.h"
#include "repository/oxu_rep.h"
#include "storage/repository_access.h"
#include "storage/stored_texts.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host {
namespace {

// What the window's editor callback left for the next consolidation.
constexpr int32_t kUserNewBox = 28;
constexpr int32_t kUserNewLine = 29;
constexpr int32_t kUserNewPin = 38;
constexpr int32_t kAtStoredGeometry = 24;
// Reverses the ends of the line the user is drawing.
constexpr int32_t kReverseNewLine = 63;
// Undo states: a new step, or the current step kept up to date.
constexpr int32_t kNewUndoStep = 0;
constexpr int32_t kSameUndoStep = -1;
constexpr int32_t kRebuilding = 2;
// Refreshes a diagram keeping the places its symbols were given.
constexpr int32_t kRefreshKeepingPlaces = 68;

// A symbol of the editor diagram as read at the start of a step.
struct ShownSymbol {
  int32_t symbol = 0;
  int32_t element = 0;
  int32_t style = 0;
  int32_t start = 0;
  int32_t end = 0;
  bool marked = false;
};

struct NodeSymbols {
  int32_t node = 0;
  int32_t box = 0;
  std::vector<std::pair<int32_t, int32_t>> pins;  // (port, pin) in port order
};

// The symbols read at the start of a step, found by their element: the first that shows it.
class ShownSymbols {
 public:
  void add(const ShownSymbol& symbol) {
    byElement_.emplace(symbol.element, list_.size());
    list_.push_back(symbol);
  }
  ShownSymbol* carrying(int32_t element) {
    const auto found = byElement_.find(element);
    return found == byElement_.end() ? nullptr : &list_[found->second];
  }
  const std::vector<ShownSymbol>& all() const { return list_; }

 private:
  std::vector<ShownSymbol> list_;
  std::unordered_map<int32_t, size_t> byElement_;
};

// What a window keeps of what it shows: the places of its symbols, or those too (a window that
// shows the model anew after an undo or a redo).
enum class KeptSymbols { StayWhereTheyAre, GoWhereStored };

class Reconciliation {
 public:
  Reconciliation(TMyMDIForm& window, KeptSymbols kept)
      : window_(window), control_(window.Control()), ids_(editorIds()), diagram_(window.EditorDiagram), kept_(kept) {}

  void run() {
    window_.Rebuilding = kRebuilding;
    boxes();
    removeUnmarked(shownBoxes_);
    containersAndPins();
    lines();
    // The stored places come last: a line given other ends is laid out at once, in the diagram's
    // own mode, which may move the boxes about it.
    if (kept_ == KeptSymbols::GoWhereStored) {
      placeBoxesAsStored();
      bendLinesAsStored();
    }
    window_.PendingAction = 0;
    window_.Rebuilding = 0;
    refresh();
    if (changed_ && !window_.IncompleteLoad) {
      control_.GESaveForUndo(DiagramAlreadyChanged(window_.DiagramId) ? kSameUndoStep : kNewUndoStep);
    }
  }

 private:
  // A window that shows the model anew shows a state already laid out, as the step stored it:
  // the refresh takes those places as a loaded diagram's are taken, with no normalisation.
  void refresh() {
    if (kept_ == KeptSymbols::GoWhereStored) {
      control_.GESetOption(kRefreshKeepingPlaces, diagram_);
    } else {
      control_.GEDiagramRefresh(diagram_);
    }
  }

  ShownSymbol shown(int32_t symbol) {
    ShownSymbol entry;
    entry.symbol = symbol;
    control_.GESymbolGetExtId(symbol, entry.element, entry.style);
    return entry;
  }

  int32_t styleOf(int32_t element) const { return GetLinkedObjectId(element, ids_.element.elemStyle); }

  void boxes() {
    for (int32_t index = 0, count = control_.GEDiagramGetBoxCount(diagram_); index < count; ++index) {
      shownBoxes_.add(shown(control_.GEDiagramGetBox(diagram_, index)));
    }
    for (const int32_t node : ObjectsLinkedTo(ids_.node.cls, ids_.element.graphDiagram, window_.DiagramId)) {
      const int32_t style = styleOf(node);
      int32_t box = keep(shownBoxes_, node, style, &GetBoxPrototype);
      if (box == 0) {
        changed_ = true;
        box = newBox(node, GetBoxPrototype(window_, style));
        control_.GESymbolSetExtId(box, node, style);
      }
      changed_ |= SynchronizeCompartments(window_, box, node);
      nodeIndex_.emplace(node, nodes_.size());
      nodes_.push_back({node, box, {}});
    }
  }

  int32_t newBox(int32_t node, int32_t prototype) {
    if (window_.PendingAction == kUserNewBox) {
      window_.PendingAction = 0;
      return control_.GEUserBoxCreate(prototype);
    }
    const int32_t box = control_.GEDiagramCreateBox(diagram_, prototype);
    if (window_.PendingAction == kAtStoredGeometry) {
      // Its stored size, which may differ from its style's (a container pasted without what it
      // held), comes with every box's once all hold their symbols (placeBoxesAsStored).
      const std::optional<StoredBoxPlace>& stored = storedPlaceOf(node);
      const GPoint at = Less(stored ? GPoint{stored->x, stored->y} : StoredPosition(node),
                             {window_.RightClickX, window_.RightClickY});
      control_.GESymbolSetPosition(box, at.x, at.y);
    }
    return box;
  }

  // The symbol already showing the element, kept and given its style's look when the style
  // changed; 0 when none shows it. The prototype is built only for a symbol that needs it.
  int32_t keep(ShownSymbols& shown, int32_t element, int32_t style, PrototypeOf prototypeOf) {
    ShownSymbol* existing = shown.carrying(element);
    if (!existing) return 0;
    existing->marked = true;
    if (existing->style != style) {
      control_.GESymbolSetShape(existing->symbol, prototypeOf(window_, style));
      control_.GESymbolSetExtId(existing->symbol, element, style);
    }
    return existing->symbol;
  }

  void removeUnmarked(const ShownSymbols& symbols) {
    for (const ShownSymbol& symbol : symbols.all()) {
      if (symbol.marked) continue;
      control_.GEDiagramRemoveSymbol(diagram_, symbol.symbol);
      changed_ = true;
    }
  }

  // The stored place of a node, its text read once in a reconciliation, so that a malformed
  // number in it is reported once.
  const std::optional<StoredBoxPlace>& storedPlaceOf(int32_t node) {
    const auto found = storedPlaces_.find(node);
    if (found != storedPlaces_.end()) return found->second;
    return storedPlaces_.emplace(node, StoredPlaceOf(node)).first->second;
  }

  // A window that shows the model anew after an undo or a redo puts its boxes where the step the
  // history stands at stored them, whatever father they have now: the boxes it made again too,
  // which the layout of a line given other ends may have moved or fitted around what they hold.
  void placeBoxesAsStored() {
    for (const NodeSymbols& node : nodes_) {
      const std::optional<StoredBoxPlace>& stored = storedPlaceOf(node.node);
      if (!stored) continue;
      if (stored->width > 0 && stored->height > 0 &&
          (control_.GEBoxGetSizeX(node.box) != stored->width || control_.GEBoxGetSizeY(node.box) != stored->height)) {
        control_.GEBoxSetStoredSize(node.box, stored->width, stored->height);
        changed_ = true;
      }
      if (control_.GESymbolGetPositionX(node.box) != stored->x || control_.GESymbolGetPositionY(node.box) != stored->y) {
        control_.GESymbolSetPosition(node.box, stored->x, stored->y);
        changed_ = true;
      }
    }
  }

  const NodeSymbols* symbolsOf(int32_t node) const {
    const auto found = nodeIndex_.find(node);
    return found == nodeIndex_.end() ? nullptr : &nodes_[found->second];
  }

  int32_t boxOf(int32_t node) const {
    const NodeSymbols* symbols = symbolsOf(node);
    return symbols ? symbols->box : 0;
  }

  void containersAndPins() {
    for (NodeSymbols& node : nodes_) {
      const int32_t container = GetLinkedObjectId(node.node, ids_.node.container);
      const int32_t father = container != 0 ? boxOf(container) : 0;
      if (control_.GESymbolGetFather(node.box) != father) control_.GESymbolSetFather(node.box, father);
      pins(node);
    }
  }

  void pins(NodeSymbols& node) {
    ShownSymbols shownPins;
    for (int32_t index = 0, count = control_.GEBoxGetPinCount(node.box); index < count; ++index) {
      shownPins.add(shown(control_.GEBoxGetPin(node.box, index)));
    }
    for (const int32_t port : LinkedObjects(node.node, ids_.node.port)) {
      const int32_t style = styleOf(port);
      int32_t pin = keep(shownPins, port, style, &GetPinPrototype);
      if (pin == 0) {
        changed_ = true;
        pin = newPin(node.box, GetPinPrototype(window_, style));
        control_.GESymbolSetExtId(pin, port, style);
      }
      changed_ |= SynchronizeCompartments(window_, pin, port);
      node.pins.emplace_back(port, pin);
    }
    removeUnmarked(shownPins);
  }

  int32_t newPin(int32_t box, int32_t prototype) {
    if (window_.PendingAction == kUserNewPin) {
      window_.PendingAction = 0;
      return control_.GEUserPinCreate(prototype);
    }
    return control_.GEBoxCreatePin(box, prototype);
  }

  // The symbol an edge's end shows in: a node's box, a line read in this pass, or a port's pin.
  int32_t endSymbol(int32_t object, ShownSymbols& shownLines) const {
    if (object == 0) return 0;
    const int32_t objectClass = GetObjectTypeId(object);
    if (objectClass == ids_.node.cls) return boxOf(object);
    if (objectClass == ids_.edge.cls) {
      const ShownSymbol* line = shownLines.carrying(object);
      return line ? line->symbol : 0;
    }
    const NodeSymbols* owner = symbolsOf(GetLinkedObjectId(object, GetInverseLinkTypeId(ids_.node.port)));
    if (!owner) return 0;
    const auto pin =
        std::find_if(owner->pins.begin(), owner->pins.end(), [&](const auto& p) { return p.first == object; });
    return pin == owner->pins.end() ? 0 : pin->second;
  }

  // A line ending on a line waits until the line it ends on is shown, however long the chain;
  // what still waits when a pass shows nothing more ends on nothing the window can show.
  void lines() {
    ShownSymbols shownLines = readLines();
    std::vector<int32_t> waiting =
        linePass(ObjectsLinkedTo(ids_.edge.cls, ids_.element.graphDiagram, window_.DiagramId), shownLines);
    removeUnmarked(shownLines);
    for (size_t before = 0; !waiting.empty() && waiting.size() != before;) {
      before = waiting.size();
      shownLines = readLines();
      waiting = linePass(waiting, shownLines);
    }
  }

  ShownSymbols readLines() {
    ShownSymbols lines;
    for (int32_t index = 0, count = control_.GEDiagramGetLineCount(diagram_); index < count; ++index) {
      ShownSymbol line = shown(control_.GEDiagramGetLine(diagram_, index));
      line.start = control_.GELineGetStartPin(line.symbol);
      line.end = control_.GELineGetEndPin(line.symbol);
      lines.add(line);
    }
    return lines;
  }

  // The edges whose end symbols were not found wait for the next pass.
  std::vector<int32_t> linePass(const std::vector<int32_t>& edges, ShownSymbols& shownLines) {
    std::vector<int32_t> waiting;
    for (const int32_t edge : edges) {
      const int32_t start = endSymbol(GetLinkedObjectId(edge, ids_.edge.start), shownLines);
      const int32_t end = endSymbol(GetLinkedObjectId(edge, ids_.edge.end), shownLines);
      if (start == 0 || end == 0) {
        waiting.push_back(edge);
        continue;
      }
      const int32_t style = styleOf(edge);
      const ShownSymbol* existing = shownLines.carrying(edge);
      if (existing && (existing->start != start || existing->end != end)) {
        control_.GELineChangeEnds(existing->symbol, start, end);
      }
      int32_t line = keep(shownLines, edge, style, &GetLinePrototype);
      if (line == 0) {
        changed_ = true;
        line = newLine(edge, GetLinePrototype(window_, style), start, end);
        control_.GESymbolSetExtId(line, edge, style);
        // Lines later in the pass may end on it.
        shownLines.add({line, edge, style, start, end, true});
      }
      changed_ |= SynchronizeCompartments(window_, line, edge);
    }
    return waiting;
  }

  int32_t newLine(int32_t edge, int32_t prototype, int32_t start, int32_t end) {
    if (window_.PendingAction == kUserNewLine) {
      window_.PendingAction = 0;
      const int32_t drawnFrom = control_.GENewLineStartBox();
      const int32_t drawnTo = control_.GENewLineEndBox();
      if (drawnFrom == start && drawnTo == end) return control_.GEUserLineCreate(prototype);
      if (drawnFrom == end && drawnTo == start) {
        control_.GESetOption(kReverseNewLine, 0);
        return control_.GEUserLineCreate(prototype);
      }
    }
    const int32_t line = control_.GEDiagramCreateLine(diagram_, prototype, start, end, 0);
    if (window_.PendingAction == kAtStoredGeometry) bendAsStored(line, edge);
    return line;
  }

  // Every line shown, kept or made in this pass.
  void bendLinesAsStored() {
    const ShownSymbols shownLines = readLines();
    for (const ShownSymbol& line : shownLines.all()) bendAsStored(line.symbol, line.element);
  }

  void bendAsStored(int32_t line, int32_t edge) {
    const std::vector<GPoint> bends = StoredBendPoints(edge, window_.RightClickX, window_.RightClickY);
    if (bends.empty()) return;
    std::vector<int32_t> points;
    for (const GPoint& point : bends) {
      points.push_back(point.x);
      points.push_back(point.y);
    }
    control_.GELineSetPoints(line, points);
  }

  TMyMDIForm& window_;
  EditorControl& control_;
  const EditorMetamodel& ids_;
  const int32_t diagram_;
  const KeptSymbols kept_;
  bool changed_ = false;
  ShownSymbols shownBoxes_;
  std::vector<NodeSymbols> nodes_;
  std::unordered_map<int32_t, size_t> nodeIndex_;
  std::unordered_map<int32_t, std::optional<StoredBoxPlace>> storedPlaces_;
};

}  // namespace

// A window whose diagram the control refused has none to bring in line.
void ReconcileEditorDiagram(TMyMDIForm& window) {
  if (window.EditorDiagram != 0) Reconciliation(window, KeptSymbols::StayWhereTheyAre).run();
}

// The stored places are read as a paste reads them, with no offset.
void ReconcileAtStoredPlaces(TMyMDIForm& window) {
  const int32_t offsetX = std::exchange(window.RightClickX, 0);
  const int32_t offsetY = std::exchange(window.RightClickY, 0);
  window.PendingAction = kAtStoredGeometry;
  if (window.EditorDiagram != 0) Reconciliation(window, KeptSymbols::GoWhereStored).run();
  window.RightClickX = offsetX;
  window.RightClickY = offsetY;
}

}  // namespace host
