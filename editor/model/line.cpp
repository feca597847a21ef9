/*
 * Draws and maintains a line that runs through a list of points between two ends, each on a box, a
 * pin, a fork, another line or nothing. The points hold its geometry; for a spline with a layout
 * path, a sampled curve replaces them for bounds and repainting. The ends are set through SetStart
 * and SetEnd, which also keep the diagram's index of line ends up to date. Labels are compartments
 * that the owner's text layout sizes. The selection tests follow lines that end on other lines.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "model/store_differing.h"
#include "model/symbol_drawing.h"
#include "plano/box_outline.h"
#include "plano/boxes.h"
#include "plano/coordinate_range.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/line_end_index.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"

namespace {

// The curve of a spline is evaluated in this many steps between its first and last points.
constexpr int kSplineSteps = 10;

}  // namespace

GELine::GELine()
    : GEGraphicalSymbol(kClassLine),
      startShape_(std::make_unique<GEShape>(this, 1)),
      endShape_(std::make_unique<GEShape>(this, 2)),
      middleShape_(std::make_unique<GEShape>(this, 1)) {}

GELine::~GELine() = default;

// The cast is unchecked: a line's LayoutObject must be a GPath or null.
GPath* GELine::GetPath() const { return static_cast<GPath*>(LayoutObject); }

PointCollection GELine::OutlinePoints() const {
  const std::vector<GPoint> curve = SplinePoints();
  if (curve.empty()) return points_;
  PointCollection outline;
  for (const GPoint& p : curve) outline.AddPoint(p.x, p.y);
  return outline;
}

std::vector<GPoint> GELine::SplinePoints() const {
  GPath* path = GetPath();
  // An empty result tells OutlinePoints to fall back on the plain points.
  if (!IsSpline() || !path || points_.Count() < 2) return {};
  GPoint first = points_.At(0);
  GPoint last = points_.At(points_.Count() - 1);
  float* xs = nullptr;
  float* ys = nullptr;
  const int count = path->GetSplinePoint(&last, &first, &xs, &ys, kSplineSteps);
  std::vector<GPoint> samples;
  // The samples are cut to whole numbers toward zero: 12.9 becomes 12.
  for (int i = 0; i < count; ++i) samples.push_back({int32_t(xs[i]), int32_t(ys[i])});
  // GetSplinePoint hands over both arrays, so they are freed here once the samples are copied.
  FreeMemory(xs);
  FreeMemory(ys);
  return samples;
}

void GELine::SaveToStream(TSingleMemStream& stream, int32_t& counter) {
  GEGraphicalSymbol::SaveToStream(stream, counter);
  // The ends are written as numbers taken from the symbols at this moment, so the boxes and pins
  // must have theirs before a line is saved. A 0 stands for no box or no pin.
  StartSaveIndex = StartBox ? StartBox->SaveIndex : 0;
  StartPinIndex = SPin ? SPin->PinIndex : 0;
  EndSaveIndex = EndBox ? EndBox->SaveIndex : 0;
  EndPinIndex = EPin ? EPin->PinIndex : 0;
  for (const int32_t value : {StartSaveIndex, StartPinIndex, EndSaveIndex, EndPinIndex}) stream.WriteInt32(value);
  points_.SaveToStream(stream);
  stream.WriteInt32(lineType_);
  startShape_->WriteToStream(stream);
  endShape_->WriteToStream(stream);
  middleShape_->WriteToStream(stream);
}

bool GELine::LoadFromStream(TSingleMemStream& stream) {
  if (!GEGraphicalSymbol::LoadFromStream(stream)) return false;
  // Only the numbers are read; StartBox, EndBox, SPin and EPin are not set here and have to be
  // found from them afterwards.
  for (int32_t* field : {&StartSaveIndex, &StartPinIndex, &EndSaveIndex, &EndPinIndex}) {
    if (!stream.ReadInt32(*field)) return false;
  }
  return points_.LoadFromStream(stream) && stream.ReadInt32(lineType_) && startShape_->ReadFromStream(stream) &&
         endShape_->ReadFromStream(stream) && middleShape_->ReadFromStream(stream);
}

void GELine::AssignTo(GEObject& target) {
  GEGraphicalSymbol::AssignTo(target);
  auto& line = static_cast<GELine&>(target);
  // The ends are not copied here, so the copy is not attached to this line's symbols by this
  // method.
  points_.CopyTo(line.points_);
  line.lineType_ = lineType_;
  startShape_->CopyTo(*line.startShape_);
  endShape_->CopyTo(*line.endShape_);
  middleShape_->CopyTo(*line.middleShape_);
}

void GELine::CopyStyleTo(GEGraphicalObject& target, bool withCompartments) {
  GEGraphicalSymbol::CopyStyleTo(target, withCompartments);
  auto& line = static_cast<GELine&>(target);
  // The setters are used so that the target is marked for a new layout only where a value really
  // differs.
  line.SetLineType(lineType_);
  line.SetDirection(direction_);
  line.SetWeight(weight_);
  startShape_->CopyStyleTo(*line.startShape_);
  endShape_->CopyStyleTo(*line.endShape_);
  middleShape_->CopyStyleTo(*line.middleShape_);
}

void GELine::MoveBy(int32_t dx, int32_t dy) {
  // A line's place is in its points, so X and Y are held at 0 even when the move is empty.
  X = Y = 0;
  if (dx == 0 && dy == 0) return;
  points_.MoveBy(dx, dy);
  SetFlag(kChangedPosition);
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) GetCompartment(i)->MoveBy(dx, dy);
}

void GELine::AddToBounds(GERect& rect) {
  OutlinePoints().AddToBounds(rect);
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    // A label of width 0 has no extent yet and would only pull its position into the bounds.
    if (GetCompartment(i)->Width != 0) GetCompartment(i)->AddToBounds(rect);
  }
}

void GELine::GetBounds(GERect& rect) {
  // With fewer than two points the rectangle is left as the caller passed it.
  if (points_.Count() < 2) return;
  const GPoint first = points_.At(0);
  // Starting from the first point discards what the rectangle held; AddToBounds only widens.
  rect = {first.x, first.y, first.x, first.y};
  AddToBounds(rect);
  GERect area;
  if (LineEndArea(*this, true, area)) rect = UnionOf(rect, area);
  if (LineEndArea(*this, false, area)) rect = UnionOf(rect, area);
}

void GELine::ArrangeCompartments(GEDiagram& diagram) {
  TextLayout* layout = diagram.Owner().GetTextLayout();
  if (!layout) return;
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    GECompartment& c = *GetCompartment(i);
    if (!(c.Flags & kChangedContents)) continue;
    // A label never laid out, with width 0, gets 200; narrower ones are raised to 100 and wider
    // ones keep theirs: 40 becomes 100 and 150 stays.
    const int32_t width = c.Width >= 100 ? c.Width : (c.Width == 0 ? 200 : 100);
    layout->LayOutLineLabel(c, width);
    SetFlag(kChangedAppearance);
  }
}

// Tests by laying each label out at its present width: if the layout answers with another width,
// the label no longer fits. Without a text layout only the line's own flag decides.
bool GELine::CompartmentsArranged(GEDiagram& diagram) {
  bool result = !(Flags & kChangedLayoutAttributes);
  TextLayout* layout = diagram.Owner().GetTextLayout();
  if (!layout) return result;
  for (int32_t i = 0; i < GetCompartmentCount(); ++i) {
    GECompartment& c = *GetCompartment(i);
    const int32_t given = c.Width;
    // The layout call stands apart from the test below so that every label is laid out, even once
    // the result is false.
    const int32_t width = layout->LayOutLineLabel(c, given);
    result = result && width == given && !(c.Flags & kChangedAdjustment);
  }
  return result;
}

void GELine::Invalidate(RepaintSink& window) {
  if (points_.Count() < 2) return;
  GERect area;
  if (LineEndArea(*this, true, area)) window.RepaintRect(area, 0, true);
  const int32_t pen = GetShape().GetLineWidth();
  if (IsSpline() && GetPath()) {
    // A curve is repainted as one box around its samples, while straight pieces are repainted one
    // by one, which leaves the area between them alone.
    GERect bounds{points_.At(0).x, points_.At(0).y, points_.At(0).x, points_.At(0).y};
    OutlinePoints().AddToBounds(bounds);
    window.RepaintRect(bounds, pen, true);
  } else {
    for (int32_t i = 1; i < points_.Count(); ++i) {
      const GPoint a = points_.At(i - 1), b = points_.At(i);
      window.RepaintSegment(a.x, a.y, b.x, b.y, pen);
    }
  }
  if (LineEndArea(*this, false, area)) window.RepaintRect(area, 0, true);
  InvalidateLabels(window);
}

namespace {

// The end of a line on a pin lies on the pin's box, with the pin; on a box, on the box.
std::pair<GEGraphicalSymbol*, GEPin*> EndOn(GEGraphicalSymbol* symbol) {
  if (!symbol || !symbol->IsPin()) return {symbol, nullptr};
  auto* pin = static_cast<GEPin*>(symbol);
  // The owner may be missing or no graphical symbol; the box is then null although the pin is set.
  return {dynamic_cast<GEGraphicalSymbol*>(pin->GetOwner()), pin};
}

}  // namespace

void GELine::SetStart(GEGraphicalSymbol* symbol) {
  const auto [box, pin] = EndOn(symbol);
  SPin = pin;
  SetStartBox(box);
}

void GELine::SetEnd(GEGraphicalSymbol* symbol) {
  const auto [box, pin] = EndOn(symbol);
  EPin = pin;
  SetEndBox(box);
}

void GELine::SetStartBox(GEGraphicalSymbol* symbol) {
  // The index must hear of the move while StartBox still holds the old symbol. Were it assigned
  // first, old and new would be equal and EndMoved would do nothing. A line in no index has a null
  // listedIn_.
  if (listedIn_) listedIn_->EndMoved(*this, StartBox, symbol, EndBox);
  StartBox = symbol;
}

void GELine::SetEndBox(GEGraphicalSymbol* symbol) {
  if (listedIn_) listedIn_->EndMoved(*this, EndBox, symbol, StartBox);
  EndBox = symbol;
}

bool GELine::JoinsAForkToItself(const GEGraphicalSymbol* start, const GEGraphicalSymbol* end) {
  // Two free ends are equal too, but null, and join nothing.
  return start && start == end && start->IsFork();
}

// A free end and any symbol but a pin are accepted; a pin only if its owner is a box.
bool GELine::MayEndOn(const GEGraphicalSymbol* symbol) {
  if (!symbol || !symbol->IsPin()) return true;
  const GEObject* box = symbol->GetOwner();
  return box && box->IsBox();
}

void GELine::SetLineType(int32_t type) {
  if (StoreDiffering(lineType_, type)) SetFlag(kChangedLayoutAttributes);
}

void GELine::SetDirection(int32_t direction) {
  if (StoreDiffering(direction_, direction)) SetFlag(kChangedLayoutAttributes);
}

void GELine::SetWeight(int32_t weight) {
  if (StoreDiffering(weight_, weight)) SetFlag(kChangedLayoutAttributes);
}

// A point beyond the coordinate range is drawn to its edge.
void GELine::SetPoints(int32_t count, const int32_t* xy) {
  // The array holds x and y in turn, so a count of 3 reads six values. A negative count copies
  // none.
  std::vector<int32_t> kept(xy, xy + 2 * size_t(std::max(count, 0)));
  for (int32_t& v : kept) v = ClampedToCoordinateRange(v);
  points_.SetPoints(kept.data(), count);
}

void GELine::Reverse() {
  points_.Reverse();
  // The start and end shapes change places with the ends, and the middle shape stays.
  std::swap(startShape_, endShape_);
  // The index of line ends lists a line under both its ends alike: a swap leaves it as it is.
  std::swap(StartBox, EndBox);
  std::swap(SPin, EPin);
  std::swap(StartPoint, EndPoint);
  std::swap(StartSupport, EndSupport);
  SetFlag(kChangedAdjustment);
}

bool GELine::IsInside(int32_t l, int32_t t, int32_t r, int32_t b) const { return points_.AllInside(l, t, r, b); }
bool GELine::Crosses(int32_t l, int32_t t, int32_t r, int32_t b) const { return points_.IntersectsRect(l, t, r, b); }

namespace {

// Lines may end on lines that end on them in turn; a chain this long is taken as a loop.
constexpr int kLongestEndChain = 64;

bool EndSelected(const GEGraphicalSymbol* end, int depth);
bool EndCopied(const GEGraphicalSymbol* end, int depth);

bool EndsSelectedFrom(const GELine& line, int depth) {
  // Depth starts at 0 and grows by one for each line followed; at 64 the answer is false, which
  // ends the recursion when lines end on each other.
  return depth < kLongestEndChain && EndSelected(line.StartBox, depth) && EndSelected(line.EndBox, depth);
}

bool EndsCopiedFrom(const GELine& line, int depth) {
  return depth < kLongestEndChain && EndCopied(line.StartBox, depth) && EndCopied(line.EndBox, depth);
}

bool EndSelected(const GEGraphicalSymbol* end, int depth) {
  // A free end holds nothing back, and a selected one settles the matter. An unselected line still
  // counts if both its own ends do.
  if (!end || end->Selected) return true;
  return end->IsLine() && EndsSelectedFrom(static_cast<const GELine&>(*end), depth + 1);
}

bool EndCopied(const GEGraphicalSymbol* end, int depth) {
  if (!end) return true;
  // Stricter than EndSelected, as the end itself must be selected. If this line ends on an
  // unselected line between two selected boxes, EndSelected accepts that end and EndCopied refuses
  // it.
  if (!end->Selected) return false;
  return !end->IsLine() || EndsCopiedFrom(static_cast<const GELine&>(*end), depth + 1);
}

}  // namespace

bool GELine::EndsSelected() const { return EndsSelectedFrom(*this, 0); }
bool GELine::EndsCopied() const { return EndsCopiedFrom(*this, 0); }

void GELine::ClipEndsToShapes() {
  const int32_t n = points_.Count();
  if (n < 2) return;
  // The unclipped ends are kept before the points change. A second call without new points would
  // store the clipped ones here instead.
  StartPoint = points_.At(0);
  EndPoint = points_.At(n - 1);
  if (StartBox && StartBox->IsBox()) {
    // The pin's outline is used in place of the box's when the end is on a pin. Ends on forks, on
    // lines or on nothing keep their points.
    const auto& symbol = static_cast<const GEAbstractBox&>(SPin ? *SPin : *StartBox);
    const GPoint p = OutlinePoint(symbol, points_.At(0), points_.At(1));
    points_.SetPoint(0, p.x, p.y);
  }
  if (EndBox && EndBox->IsBox()) {
    const auto& symbol = static_cast<const GEAbstractBox&>(EPin ? *EPin : *EndBox);
    // The neighbouring point gives the direction. In a line of two points that neighbour is the
    // start, which may already have been clipped above.
    const GPoint p = OutlinePoint(symbol, points_.At(n - 1), points_.At(n - 2));
    points_.SetPoint(n - 1, p.x, p.y);
  }
}
