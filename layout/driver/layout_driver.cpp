// The automatic layout of a whole diagram: its connected components laid out one by one in
// sub-diagrams, then packed side by side or kept where they were.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "containers/container_layout.h"
#include "darvik/diagram.h"
#include "driver/layout_hook.h"
#include "driver/layout_snapshot.h"
#include "driver/polylines_on_tracks.h"
#include "driver/sub_diagrams.h"
#include "engines/packing.h"
#include "layered/layered_layout.h"
#include "model/scope_exit.h"

namespace {

constexpr int32_t kClusterStyle = 0;
constexpr int32_t kCircleStyle = 1;
constexpr int32_t kFlowStyle = 2;
constexpr int32_t kUniversalStyle = 3;
constexpr int32_t kRadialStyle = 4;
constexpr int32_t kSpringStyle = 5;
constexpr int32_t kFlatStyle = 6;
constexpr int32_t kMatrixStyle = 8;
constexpr int32_t kUnplaced = 30000;
// The second routing of the placed styles spares fewer crossings the larger the drawing (16% of
// cluster drawings of up to 450 lines, 5% at 1,500 and 3,000 lines, none for the spring style
// there) at a fifth more time; above this many lines it is left out.
constexpr int32_t kMostRoutedTwice = 2000;
// The cluster style packs its boxes tight and its lines cross most: its detour searches may take
// this many times the share of the plain routing's work that the other styles allow them, a time
// that its placement's still dwarfs.
constexpr int32_t kClusterDetourScale = 40;

ComponentLaidOutHook componentLaidOut = nullptr;

// The styles that put the boxes in rows and columns: the flow and matrix layers, and the grid
// that the container layout takes for every style without a placement of its own.
bool placesInRowsAndColumns(int32_t style) {
  switch (style) {
    case kClusterStyle:
    case kCircleStyle:
    case kRadialStyle:
    case kSpringStyle:
    case kFlatStyle:
      return false;
    default:
      return true;
  }
}

// The universal style draws lines other than rectilinear ones straight and spreads its drawing
// for them itself; the other styles of rows and columns lay them on tracks.
bool putsPolylinesOnTracks(int32_t style) { return placesInRowsAndColumns(style) && style != kUniversalStyle; }

// The sub-diagrams of one run; any still held when the run ends give up their objects unharmed.
class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  ~ComponentList() {
    for (GDiagram* sub : subs_) {
      if (sub == nullptr) continue;
      sub->all->Clear();
      delete sub;
    }
  }

  void Add(GDiagram* sub) { subs_.push_back(sub); }
  GDiagram* operator[](size_t i) const { return subs_[i]; }
  GDiagram* Take(size_t i) { return std::exchange(subs_[i], nullptr); }
  size_t Size() const { return subs_.size(); }

 private:
  std::vector<GDiagram*> subs_;
};

void cutIntoComponents(GDiagram& d, ComponentList& components) {
  CutIntoComponents(d, [&components](GDiagram* sub) { components.Add(sub); });
}

void keepInPlace(GDiagram& d, ComponentList& components, std::vector<GRectangle>& rects,
                 const std::vector<GRectangle>& bounds) {
  RemoveComponentOverlaps(2 * d.GetDelta(), static_cast<int32_t>(rects.size()), rects.data());
  for (size_t i = 0; i < components.Size(); ++i) {
    d.AddSubDiagram(components.Take(i), rects[i].x - bounds[i].x, rects[i].y - bounds[i].y);
  }
}

// The side of a packing cell for components of the given bounds.
int32_t cellSide(const std::vector<GRectangle>& bounds, int32_t delta) {
  double area = 0;
  double perimeter = 0;
  for (const GRectangle& b : bounds) {
    const double w = b.l + 2.0 * delta;
    const double h = b.h + 2.0 * delta;
    area += w * h;
    perimeter += w + h;
  }
  perimeter *= 0.5;
  const double n = static_cast<double>(bounds.size());
  return static_cast<int32_t>((perimeter + std::sqrt(perimeter * perimeter + 4 * n * 100.0 * area)) / (2 * n * 100.0));
}

void packSideBySide(GDiagram& d, ComponentList& components, const std::vector<GRectangle>& bounds) {
  const int32_t side = cellSide(bounds, d.GetDelta());
  // A side that truncates to 0 would divide by zero when the cells are counted.
  const int32_t cellHeight = std::max(1, static_cast<int32_t>(side * 0.75f * 1.1428572f));
  const int32_t cellWidth = std::max(1, static_cast<int32_t>(side * 1.1428572f));
  std::vector<pmino> pminos(components.Size());
  for (size_t i = 0; i < components.Size(); ++i) components[i]->PolyMinoRepresentation(&pminos[i], cellWidth, cellHeight);
  PackPolyominoes(pminos.data(), static_cast<int32_t>(pminos.size()));
  for (size_t i = 0; i < components.Size(); ++i) {
    d.AddSubDiagram(components.Take(i), pminos[i].x * cellWidth - bounds[i].x, pminos[i].y * cellHeight - bounds[i].y);
  }
}

// Returns false for a diagram without nodes and supports, which stays untouched.
bool layoutComponents(GDiagram& d, int32_t style, ComponentList& components) {
  const bool incremental = d.incrementalPacking != 0;
  cutIntoComponents(d, components);
  if (components.Size() == 0) return false;
  std::vector<GRectangle> rects(components.Size());
  std::vector<GRectangle> bounds(components.Size());
  for (size_t i = 0; i < components.Size(); ++i) rects[i] = components[i]->BoundingRect(false);
  for (size_t i = 0; i < components.Size(); ++i) {
    components[i]->simpleLayout(style);
    if (componentLaidOut != nullptr) componentLaidOut(*components[i]);
    bounds[i] = components[i]->BoundingRect(true);
    rects[i].l = bounds[i].l;
    rects[i].h = bounds[i].h;
  }
  if (incremental) {
    keepInPlace(d, components, rects, bounds);
  } else {
    packSideBySide(d, components, bounds);
  }
  d.clearMatrixInfo();
  return true;
}

// Paths out of layout joined no component; their ends have moved under them.
void rerouteFreePaths(GDiagram& d) {
  for (int32_t i = 0; i < d.pathList->Count(); ++i) {
    if (static_cast<GPath*>(d.pathList->Get(i))->affectsLayout != 0) continue;
    ++d.keepPlacement;
    d.Reroute();
    d.AdjustPathLabels();
    --d.keepPlacement;
    return;
  }
}

void layoutWhole(GDiagram& d, int32_t style, ComponentList& components) {
  if (style == kMatrixStyle) {
    d.simpleLayout(kMatrixStyle);
  } else if (!layoutComponents(d, style, components)) {
    return;
  }
  rerouteFreePaths(d);
  d.AdjustAssociatedSupports();
}

}  // namespace

void SetComponentLaidOutHook(ComponentLaidOutHook hook) { componentLaidOut = hook; }

void GDiagram::Layout(int32_t algorithm) {
  const LayoutSnapshot before(*this);
  const PolylinesOnTracks onTracks(*this, putsPolylinesOnTracks(algorithm));
  try {
    ComponentList components;
    layoutWhole(*this, algorithm, components);
  } catch (...) {
    before.Restore();
    throw;
  }
}

void GDiagram::simpleLayout(int32_t style) {
  ++keepPlacement;
  layeredRoutes = style == kFlowStyle;
  // The cluster style packs its boxes a spacing apart as closely as the grid does.
  crossedGapsWidened = placesInRowsAndColumns(style) || style == kClusterStyle;
  const int32_t detourShare = detourWork;
  if (style == kClusterStyle) {
    detourWork = static_cast<int32_t>(std::min<int64_t>(int64_t{detourShare} * kClusterDetourScale, INT32_MAX));
  }
  // The flags and the detour share hold for this run only and the row gaps name its paths and
  // nodes: all go with it, also when the layout throws.
  const ScopeExit routingSettled([this, detourShare] {
    layeredRoutes = false;
    crossedGapsWidened = false;
    rowGaps.clear();
    detourWork = detourShare;
  });
  // Routes that are routed again once the nodes have settled take no detour.
  auto routeDraft = [this] {
    draftRoutes = true;
    const ScopeExit draftDone([this] { draftRoutes = false; });
    Reroute();
  };
  switch (style) {
    case kFlowStyle:
      FlowLayoutKeepingRowGaps(this);
      MakeNodesCorrect();
      Reroute();
      break;
    case kFlatStyle:
      Oneconnl(2);
      MakeNodesCorrect();
      break;
    case kMatrixStyle:
      MatrixLayout(this);
      MakeNodesCorrect();
      routeDraft();
      break;
    default:
      currentLayoutStyle = style;
      LayoutContainers(this);
      if (style == kUniversalStyle) {
        routeDraft();
        Compress(3, 1.0f);
        RemoveLabelIntersections();
      } else if (pathList->Count() <= kMostRoutedTwice) {
        // These first routes run between the boxes as the placement packed them. The
        // normalisation after them spreads the boxes to give every track its room but keeps each
        // route's course; routed once more between the spread boxes, lines take the straighter
        // courses that now fit, and cross fewer others.
        routeDraft();
      }
      break;
  }
  for (int32_t i = 0; i < labelList->Count(); ++i) {
    auto* label = static_cast<GBaseLabel*>(labelList->Get(i));
    label->x = label->y = kUnplaced;
  }
  Reroute();
  AdjustPathLabels();
  --keepPlacement;
}
