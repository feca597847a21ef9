// Pushing the changes of editor objects, as their change flags record them, into the layout
// diagram: every box gets a node, every pin a connector, every fork and free line end a support,
// every line a path and every outside compartment a label.
#include <cstdlib>
#include <vector>

#include "darvik/diagram.h"
#include "diagram/mirror.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"

namespace {

// Turns a corner with sizes into four edges: x 10, y 20, l 30, h 40 gives 10, 20, 40, 60.
GERect EdgesOf(const GRectangle& r) { return {r.x, r.y, r.x + r.l, r.y + r.h}; }
GRectangle RectOf(const GEGraphicalObject& o) { return {o.X, o.Y, o.Width, o.Height}; }
// Halves round down: X 10 with Width 5 has its centre at 12.
GPoint CentreOf(const GEGraphicalObject& o) { return {o.X + o.Width / 2, o.Y + o.Height / 2}; }

// Null for a box that stands directly in the diagram. For a nested box the father must have been
// pushed already, which the order in SyncBox ensures.
GNode* FatherNode(const GEBox& box) {
  GEObject* owner = box.GetOwner();
  return owner && owner->IsBox() ? static_cast<GNode*>(static_cast<GEBox*>(owner)->LayoutObject) : nullptr;
}

// A two-point rectilinear line whose ends differ by more than this in both directions is left
// to routing.
constexpr int32_t kRoutedDistance = 100;

// Both differences must exceed the limit: from (0,0) to (150,101) is left to routing, from (0,0)
// to (300,100) is not.
bool LeftToRouting(const GELine& line) {
  const PointCollection& p = line.Points();
  if (p.Count() != 2 || !line.IsRectilinear()) return false;
  return std::abs(p.At(1).x - p.At(0).x) > kRoutedDistance && std::abs(p.At(1).y - p.At(0).y) > kRoutedDistance;
}

}  // namespace

// The diagram must have its layout diagram at this point, and the mirror must not be used after
// that one is recreated, as it keeps a reference to it.
DiagramMirror::DiagramMirror(GEDiagram& diagram, bool shown)
    : diagram_(diagram), layout_(*diagram.LayoutDiagram()), shown_(shown) {}

void DiagramMirror::Repaint(const GRectangle& r, bool erase) {
  if (shown_) diagram_.Host().Window().RepaintRect(EdgesOf(r), 5, erase);
}

// Makes the connector of a pin that has none, or brings an existing one up to date. Without a
// connector and without a node there is nothing to attach to, so the pin waits for a later push.
void DiagramMirror::SyncPin(GEPin& pin, GNode* node, bool newNode) {
  auto* connector = static_cast<GConnector*>(pin.LayoutObject);
  if (!connector) {
    if (!node) return;
    connector = layout_.addConnector_D(node);
    pin.LayoutObject = connector;
    // On a new node the offsets within the box are used, because PlaceNewNode may just have
    // shifted the box and left the pin's absolute position behind.
    if (newNode) {
      layout_.setConnectorOffsets_D(connector, pin.RX, pin.RY);
    } else {
      layout_.setConnectorPosition_D(connector, pin.X, pin.Y);
    }
    layout_.setConnectorSize_D(connector, pin.Width, pin.Height);
    layout_.setConnectorAlignment_D(connector, ConnectorAlignment(pin.GetAlignment()));
    otherChange_ = true;
    return;
  }
  if (pin.Flags == 0) return;
  const GRectangle old = connector->BoundingRect();
  bool ran = false;
  if (pin.Width != connector->getWidth() || pin.Height != connector->getHeight()) {
    layout_.setConnectorSize_D(connector, pin.Width, pin.Height);
    ran = true;
  }
  // Read again after the resize, which may itself have moved the connector.
  const GRectangle now = connector->BoundingRect();
  if (pin.X != now.x || pin.Y != now.y) {
    layout_.setConnectorPosition_D(connector, pin.X, pin.Y);
    ran = true;
  }
  if (pin.Flags & kChangedLayoutAttributes) {
    layout_.setConnectorAlignment_D(connector, ConnectorAlignment(pin.GetAlignment()));
    ran = true;
  }
  // Flags alone do not count: if the connector already agrees with the pin, nothing is repainted
  // and no change is reported.
  if (!ran) return;
  Repaint(old, true);
  otherChange_ = true;
}

void DiagramMirror::PlaceNewNode(GEBox& box) {
  if (shown_) diagram_.newLayoutObject_ = true;
  // Without a position from the editor the box counts as unplaced. Its flags become exactly
  // kChangedContents, the value PushChanges looks for when it gathers objects for PositionNew.
  if (!(box.Flags & kChangedPosition)) {
    ++unplaced_;
    box.Flags = kChangedContents;
    if (shown_) box.X = box.Y = -1;
  } else if (shown_ && (box.Flags & kChangedCentrePosition) && box.GetAlignment() == 0) {
    // The position was given as the centre, so it is turned into the corner: X 200 with Width 80
    // becomes 160.
    box.X -= box.Width / 2;
    box.Y -= box.Height / 2;
  }
  const int32_t x1 = box.X, y1 = box.Y, x2 = box.X + box.Width, y2 = box.Y + box.Height;
  GNode* node = nullptr;
  if (GEObject* owner = box.GetOwner(); owner && owner->IsBox()) {
    node = layout_.AddNestedNodeXY_D(x1, y1, x2, y2, FatherNode(box));
  } else {
    node = layout_.AddNodeXY_D(x1, y1, x2, y2);
    // A top-level box with an alignment becomes a swimlane; a nested one is added as a plain
    // nested node.
    if (box.GetAlignment() != 0) layout_.SetNodeSwimlane(node, true);
  }
  box.LayoutObject = node;
  // Swimlanes and unplaced boxes stay off this list. They still raise changed_, so OnlyAdded then
  // returns nothing and the whole diagram is finished.
  if ((box.Flags & kChangedPosition) && box.GetAlignment() == 0) placedNew_.push_back(node);
}

std::vector<GNode*> DiagramMirror::OnlyAdded() const {
  const bool onlyNodes = !otherChange_ && linesChanged_ == 0 && unplaced_ == 0;
  // Each changed box or fork raises changed_ once, so equal numbers mean that every change was a
  // placed new box. Two new boxes and a moved one give 3 against 2, hence none. A new box with
  // pins also fails here, through otherChange_.
  if (!onlyNodes || changed_ != int32_t(placedNew_.size())) return {};
  return placedNew_;
}

// Returns the box's node, or null if it has none and no layout change is flagged. Flags are left
// set, because PushChanges and the supports read them after the sync.
GNode* DiagramMirror::SyncBoxNode(GEBox& box, bool& newNode) {
  auto* node = static_cast<GNode*>(box.LayoutObject);
  if (box.Flags & kLayoutChanges) {
    ++changed_;
    if (node) {
      const GRectangle r = node->GetRect();
      Repaint(r, true);
      if (r.l != box.Width || r.h != box.Height) layout_.ResizeNode_D(node, RectOf(box));
      const GPoint c = CentreOf(box);
      // Read after the resize, so the test for a move compares with where the node stands now and
      // not with where it was.
      const GRectangle now = node->GetRect();
      const bool moved = now.x != box.X || now.y != box.Y;
      // A new father needs the call that moves and reassigns in one step, even if the position is
      // unchanged. Both move calls take the centre, not the corner.
      if (box.Flags & kChangedFather) {
        layout_.MoveNodeFather_D(node, c.x, c.y, FatherNode(box));
      } else if (moved || (shown_ && (box.Flags & kChangedSize))) {
        layout_.MoveNode_D(node, c.x, c.y);
      }
    } else {
      PlaceNewNode(box);
      node = static_cast<GNode*>(box.LayoutObject);
      // Tells SyncBoxWithPins to place the pins by their offsets.
      newNode = true;
    }
    layout_.SetNodeMargins(node, box.CompartmentsBottom(), 0, box.LeftMargin(), 0);
  } else if (node && (box.Flags & kChangedAppearance)) {
    // A change of looks only marks the diagram as modified and repaints; changed_ stays as it is,
    // so it does not start a layout run.
    diagram_.SetModified(true);
    Repaint(node->GetRect(), true);
  } else if (node && box.ColorChanged) {
    diagram_.SetModified(true);
    Repaint(node->GetRect(), false);
  }
  box.ColorChanged = 0;
  return node;
}

// Depth first from a work list: boxes nested however deep cost no stack.
void DiagramMirror::SyncBox(GEBox& box) {
  SyncBoxWithPins(box);
  // The list is stacked in reverse so that boxes come off in their own order: children A and B are
  // stacked as B, A, and A is taken first, followed by all that it contains. Children are stacked
  // only after their father is synced, so his node exists.
  std::vector<GEBox*> boxes(box.ContainedBoxes().rbegin(), box.ContainedBoxes().rend());
  while (!boxes.empty()) {
    GEBox& next = *boxes.back();
    boxes.pop_back();
    SyncBoxWithPins(next);
    boxes.insert(boxes.end(), next.ContainedBoxes().rbegin(), next.ContainedBoxes().rend());
  }
}

// Pins that have a connector are synced before the node changes, new pins after it, since their
// connector needs the node. Labels come last, when the nodes and connectors they hang on are
// there.
void DiagramMirror::SyncBoxWithPins(GEBox& box) {
  for (int32_t i = 0; i < box.GetPinCount(); ++i) {
    if (box.GetPin(i)->LayoutObject) SyncPin(*box.GetPin(i), nullptr, false);
  }
  bool newNode = false;
  GNode* node = SyncBoxNode(box, newNode);
  for (int32_t i = 0; i < box.GetPinCount(); ++i) {
    if (!box.GetPin(i)->LayoutObject) SyncPin(*box.GetPin(i), node, newNode);
  }
  for (int32_t i = 0; i < box.GetPinCount(); ++i) {
    GEPin& pin = *box.GetPin(i);
    auto* connector = static_cast<GConnector*>(pin.LayoutObject);
    if (!connector) continue;
    for (int32_t k = 0; k < pin.GetCompartmentCount(); ++k) SyncNodeLabel(*pin.GetCompartment(k), nullptr, connector);
  }
  if (node) {
    for (int32_t k = 0; k < box.GetCompartmentCount(); ++k) SyncNodeLabel(*box.GetCompartment(k), node, nullptr);
  }
}

// May be called for a compartment without a label. The area is repainted first, as the rectangle
// is lost with the label; the cleared pointer lets a later push make a new one.
void DiagramMirror::DeleteLabel(GECompartment& c) {
  if (GBaseLabel* label = c.GetLabel()) {
    Repaint(label->BoundingRect(), true);
    layout_.DelLabel(label);
  }
  c.LayoutObject = nullptr;
}

void DiagramMirror::SetLabelRect(GECompartment& c) {
  layout_.SetLabelRect_D(c.GetLabel(), {c.X, c.Y, c.Width, c.Height});
}

// Exactly one of `node` and `connector` is set, and it decides the kind of label.
void DiagramMirror::SyncNodeLabel(GECompartment& c, GNode* node, GConnector* connector) {
  if (c.Flags == 0) return;
  auto make = [&] {
    c.LayoutObject = connector
                         ? layout_.AddConnectorLabel_D(connector, c.Width, c.Height, connectorlabel_adj(c.GetAdjustment()))
                         : layout_.AddNodeOutsideLabel_D(node, c.Width, c.Height, nodelabel_adj(c.GetAdjustment()));
  };
  // Zero or less is not an outside label, so one left over from an earlier adjustment is removed.
  if (c.GetAdjustment() <= 0) return DeleteLabel(c);
  otherChange_ = true;
  if (c.Width == 0) return DeleteLabel(c);
  if (c.GetLabel() && (c.Flags & kChangedAdjustment)) {
    DeleteLabel(c);
    // A changed adjustment needs a new label, and its rectangle is not set, so the library places
    // it by the new adjustment.
    return make();
  }
  if (c.GetLabel()) {
    Repaint(c.GetLabel()->BoundingRect(), true);
  } else {
    make();
    // Without a position from the editor a new label stays where the library put it.
    if (!(c.Flags & kChangedPosition)) return;
  }
  SetLabelRect(c);
}

void DiagramMirror::SyncFork(GEFork& fork) {
  if (fork.Flags == 0) return;
  ++changed_;
  auto* support = static_cast<GSupport*>(fork.LayoutObject);
  if (support) {
    if (fork.Flags & kChangedLayoutAttributes) {
      layout_.ChangeSupportOrientation(support, orientations(fork.GetType()));
    } else {
      layout_.MoveSupport_D(support, fork.X, fork.Y);
    }
  } else {
    if (fork.Flags & kChangedPosition) {
      // Marks the fork as placed: PushChanges hands forks that still have this flag to
      // PositionNew.
      fork.Flags &= uint8_t(~kChangedContents);
    } else {
      ++unplaced_;
    }
    support = layout_.AddSupportXY_D(fork.X, fork.Y, orientations(fork.GetType()), direction(1), direction(2));
    fork.LayoutObject = support;
  }
  if (fork.Flags & kChangedFather) {
    // The father is found by position, as the innermost box at the fork's point. Over empty ground
    // the support keeps the father it has.
    if (GEBox* box = diagram_.SymbolAt(fork.X, fork.Y)) {
      layout_.SetSupportFather_D(support, static_cast<GNode*>(box->LayoutObject));
    }
  }
}

void DiagramMirror::SetPathAttributes(GELine& line) {
  GPath* path = line.GetPath();
  // Only the low seven bits are the path type: 130 gives 2.
  layout_.SetPathType(path, pathtype(line.GetLineType() & 127));
  path->setDirection(direction(line.GetDirection()));
  path->setWeight(line.GetWeight());
  // In these two layouts only rectilinear lines influence where nodes go; in others the path's
  // setting is left alone.
  if (diagram_.Layout == 2 || diagram_.Layout == 8) path->setAffectsLayout(line.IsRectilinear());
}

void DiagramMirror::GivePoints(GELine& line) {
  std::vector<GPoint> points = line.Points().ToArray();
  layout_.SetPathPoint_D(line.GetPath(), points.data(), int32_t(points.size()));
}

namespace {

GPoint EndPointOf(const GELine& line, bool atStart) {
  const PointCollection& p = line.Points();
  if (p.Count() == 0) return {};
  return atStart ? p.At(0) : p.At(p.Count() - 1);
}

// A free end of a line without points, such as one whose start went with a line left out of a
// ring, stands a spacing above the symbol its line ends on, or below the one it starts from:
// at the diagram's origin the router drew a long line that every line on it followed.
GPoint FreeEndPointOf(const GELine& line, bool atStart, int32_t spacing) {
  const GEGraphicalSymbol* other = atStart ? line.EndBox : line.StartBox;
  // Points of the line itself win. With no symbol at the other end, or a line there, nothing gives
  // a place, and the default point is returned.
  if (line.Points().Count() > 0 || !other || other->IsLine()) return EndPointOf(line, atStart);
  const int32_t x = other->X + other->Width / 2;
  // For a symbol at (100,200) sized 80 by 40 and a spacing of 30, a free start goes to (140,170)
  // and a free end to (140,270).
  return atStart ? GPoint{x, other->Y - spacing} : GPoint{x, other->Y + other->Height + spacing};
}

// Where a line runs, roughly: half way along its points, else half way between the boxes or
// forks it ends on. False for a line without points with a free end or an end on a line: a
// chain of lines on lines without points leaves its ends where the layout puts them.
bool PlaceOfLine(const GELine& line, GPoint& place) {
  const PointCollection& points = line.Points();
  if (points.Count() >= 2) {
    place = points.At(0);
    points.PointAtDistance(place.x, place.y, points.PolylineLength() / 2);
    return true;
  }
  // Summed in 64 bits, as two coordinates near the top of the 32-bit range would overflow before
  // the halving.
  int64_t x = 0, y = 0;
  for (const GEGraphicalSymbol* end : {line.StartBox, line.EndBox}) {
    if (!end || end->IsLine()) return false;
    // A fork's coordinates are used as they are; for a box half its size is added to reach the
    // centre. Centres at 100 and 300 give 200.
    x += end->X + (end->IsFork() ? 0 : end->Width / 2);
    y += end->Y + (end->IsFork() ? 0 : end->Height / 2);
  }
  place = {int32_t(x / 2), int32_t(y / 2)};
  return true;
}

// An end on a line, of a line without points, stands where the line it is on runs: at the
// diagram's origin its route would start far from that line, and the next reading of the
// diagram would route it anew.
GPoint OnLineEndPointOf(const GELine& line, bool atStart) {
  // The cast requires that this end is on a line; MakePath calls this only for an end that needs a
  // support and is not free, which means a line.
  const auto& carrier = static_cast<const GELine&>(*(atStart ? line.StartBox : line.EndBox));
  GPoint place;
  if (line.Points().Count() > 0 || !PlaceOfLine(carrier, place)) return EndPointOf(line, atStart);
  return place;
}

// Boxes and forks have a layout object a path can end on; a free end or an end on a line needs a
// support to stand in for it.
bool EndNeedsSupport(const GEGraphicalSymbol* end) { return !end || end->IsLine(); }

}  // namespace

GPoint ApartFromOtherEnd(const GSupport* otherEnd, GPoint at, int32_t spacing) {
  if (!otherEnd || otherEnd->rect.x != at.x || otherEnd->rect.y != at.y) return at;
  // Comparing with the limit less the spacing avoids a sum beyond the range. With a spacing of 20,
  // an end at 50 goes to 70, while one 10 below the limit goes 20 to the left.
  return {at.x <= kCoordinateLimit - spacing ? at.x + spacing : at.x - spacing, at.y};
}

void DiagramMirror::MakePath(GELine& line) {
  // An end whose symbol has no layout object yet waits for the next push.
  for (GEGraphicalSymbol* end : {line.StartBox, line.EndBox}) {
    // Both ends are checked before any support is made, so leaving here adds nothing to the layout
    // diagram, and the line keeps its flags for the next try.
    if (!EndNeedsSupport(end) && !end->LayoutObject) return;
  }
  if (shown_) diagram_.newLayoutObject_ = true;
  // The start goes first, because the place of the end is compared with the start's support.
  for (const bool atStart : {true, false}) {
    GEGraphicalSymbol* end = atStart ? line.StartBox : line.EndBox;
    GSupport*& support = atStart ? line.StartSupport : line.EndSupport;
    // A support made by an earlier push is used again.
    if (!EndNeedsSupport(end) || support) continue;
    GPoint p = end ? OnLineEndPointOf(line, atStart) : FreeEndPointOf(line, atStart, layout_.GetDelta());
    if (!atStart) p = ApartFromOtherEnd(line.StartSupport, p, layout_.GetDelta());
    support = layout_.AddSupportXY_D(p.x, p.y, orientations::any, direction(1), direction(2));
  }
  // Where no support was made, EndNeedsSupport was false, so the symbol is there and has its
  // layout object.
  GVisualDiagramObject* start = line.StartSupport ? line.StartSupport : line.StartBox->LayoutObject;
  GVisualDiagramObject* end = line.EndSupport ? line.EndSupport : line.EndBox->LayoutObject;
  GPath* path = layout_.addPath_D(start, end);
  // The layout library makes no path from a fork to itself; such a line stays without one.
  if (!path) return;
  line.LayoutObject = path;
  // A pin without a connector is passed over, and the path then ends on the symbol as a whole.
  if (line.SPin && line.SPin->LayoutObject) {
    layout_.setPathBeginConnector_D(path, static_cast<GConnector*>(line.SPin->LayoutObject));
  }
  if (line.EPin && line.EPin->LayoutObject) {
    layout_.setPathEndConnector_D(path, static_cast<GConnector*>(line.EPin->LayoutObject));
  }
  SetPathAttributes(line);
  // Exactly this value marks a new line for AssociateSupports(true).
  line.Flags = kChangedContents;
  if (shown_ && LeftToRouting(line)) return;
  // When the diagram is not shown the points are not given here, as SyncLine hands them over right
  // after this call.
  if (shown_) GivePoints(line);
}

void DiagramMirror::SyncLine(GELine& line) {
  if (line.Flags != 0) {
    linesChanged_ = 1;
    // Noted before MakePath, which would otherwise make a new line look like an existing one.
    const bool isNew = !line.GetPath();
    if (isNew) MakePath(line);
    if (line.GetPath() && (!isNew || !shown_)) {
      if (line.Flags & kChangedLayoutAttributes) {
        // Has to come before the reroute, while the line still has the course that is on the
        // screen.
        if (shown_) line.Invalidate(diagram_.Host().Window());
        SetPathAttributes(line);
        // Changed attributes win over changed points: the line is routed anew and its points are
        // not handed over.
        layout_.ReroutePath_D(line.GetPath());
      } else if (!shown_ || (line.Flags & kChangedPosition)) {
        GivePoints(line);
      } else if (line.Flags & kChangedAppearance) {
        diagram_.SetModified(true);
        line.Invalidate(diagram_.Host().Window());
      }
    }
  }
  // Labels are synced even if the line itself has no flags, but only when there is a path to
  // attach them to.
  if (GPath* path = line.GetPath()) {
    for (int32_t k = 0; k < line.GetCompartmentCount(); ++k) SyncPathLabel(*line.GetCompartment(k), path);
  }
}

void DiagramMirror::SyncPathLabel(GECompartment& c, GPath* path) {
  if (c.Flags == 0) return;
  linesChanged_ = 1;
  if (c.Width == 0) return DeleteLabel(c);
  auto make = [&] { c.LayoutObject = layout_.AddPathLabel_D(path, c.Width, c.Height, label_adj(c.GetAdjustment())); };
  if (c.GetLabel() && (c.Flags & kChangedAdjustment)) {
    DeleteLabel(c);
    // Unlike the label of a box or pin, a replaced path label is given its rectangle again below.
    make();
  } else if (c.GetLabel()) {
    Repaint(c.GetLabel()->BoundingRect(), true);
  } else {
    make();
    // In a diagram that is not shown the coordinates decide instead of the flag: a label at (0,0)
    // counts as unplaced and stays where the library puts it.
    const bool placed = shown_ ? (c.Flags & kChangedPosition) != 0 : (c.X != 0 || c.Y != 0);
    if (!placed) return;
  }
  SetLabelRect(c);
}

// Free comments get no layout object: a changed one only marks the diagram as modified and is
// repainted. Its flags are cleared here, and AnyChange does not count it.
void DiagramMirror::SyncFreeComments() {
  for (auto& comment : diagram_.FreeComments()) {
    if (comment->Flags == 0) continue;
    comment->Flags = 0;
    diagram_.SetModified(true);
    if (shown_) diagram_.Host().Window().RepaintRect({comment->X, comment->Y, comment->X + comment->Width,
                                                     comment->Y + comment->Height}, 5, true);
  }
}

void DiagramMirror::AssociateSupports(bool onlyNew) {
  for (auto& line : diagram_.Lines()) {
    // With `onlyNew` just the lines whose path was made in this push qualify, by the exact value
    // MakePath leaves; otherwise any flag is enough.
    if (onlyNew ? line->Flags != kChangedContents : line->Flags == 0) continue;
    if (line->StartBox && line->StartBox->IsLine() && line->StartSupport) {
      line->StartSupport->changeAssociation(static_cast<GELine*>(line->StartBox)->GetPath());
    }
    if (line->EndBox && line->EndBox->IsLine() && line->EndSupport) {
      line->EndSupport->changeAssociation(static_cast<GELine*>(line->EndBox)->GetPath());
    }
  }
}
