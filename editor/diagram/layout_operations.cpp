// The round trip through the layout library and the host operations that start it. The layout
// library reports broken input by throwing: no such exception leaves a diagram operation. The
// editor keeps its geometry, logs the failure and rebuilds the layout diagram at the next refresh.
#include <exception>
#include <string>
#include <vector>

#include "darvik/diagram.h"
#include "diagram/mirror.h"
#include "diagram/stretch.h"
#include "persistence/after_load.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"
#include "plano/warnings.h"

namespace {

// The value of Layout that goes with the matrix mode of the layout library.
constexpr int32_t kWholeLayoutMatrix = 8;

}  // namespace

// What follows the throwing call inside the action is skipped, which may leave a mode or packing
// half switched. That state goes away with the layout diagram, as mirrorBroken_ makes the next
// operation build a new one.
bool GEDiagram::Guarded(const char* step, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& e) {
    plano::LogWarning(std::string("layout library failed in ") + step + ": " + e.what());
  } catch (...) {
    plano::LogWarning(std::string("layout library failed in ") + step);
  }
  mirrorBroken_ = true;
  return false;
}

// Covers the errors the solver stores instead of throwing, which Guarded does not see.
void GEDiagram::LogSolverError() {
  const std::string error = layoutDiagram_->TakeLastLayoutError();
  if (!error.empty()) plano::LogWarning("layout solver: " + error);
}

void GEDiagram::RecreateLayoutDiagram() {
  // Editor objects point into the layout diagram, so they have to let go before it is deleted.
  DetachMirror();
  if (layoutDiagram_) DelDiagram(layoutDiagram_);
  layoutDiagram_ = CreDiagram(ObjectDistance, SmallMoveDistance, LabelNodeDistance);
  mirrorBroken_ = false;
}

namespace {

void DetachCompartments(GEGraphicalSymbol& symbol) {
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    GECompartment& c = *symbol.GetCompartment(i);
    c.LayoutObject = nullptr;
    // Makes the next push give the new label this compartment's rectangle instead of leaving it
    // where the library puts it.
    c.Flags |= kChangedPosition;
  }
}

// Everything is pushed again where it stands.
void Detach(GEGraphicalSymbol& symbol) {
  symbol.LayoutObject = nullptr;
  // With this flag PlaceNewNode and SyncFork take the object as placed; without it the rebuilt
  // diagram would count it as unplaced and lay it out anew.
  symbol.Flags |= kChangedPosition;
  DetachCompartments(symbol);
}

}  // namespace

void GEDiagram::DetachMirror() {
  for (auto& box : boxes_) {
    Detach(*box);
    for (int32_t i = 0; i < box->GetPinCount(); ++i) Detach(*box->GetPin(i));
  }
  for (auto& fork : forks_) Detach(*fork);
  for (auto& line : lines_) {
    Detach(*line);
    // MakePath creates a support only where the pointer is null, so one kept from the old layout
    // diagram would end up in a path of the new one.
    line->StartSupport = line->EndSupport = nullptr;
  }
}

// Callers run this before their push: it leaves an empty layout diagram and flagged objects, and
// the push fills it again.
void GEDiagram::RebuildMirrorIfBroken() {
  if (!mirrorBroken_) return;
  RecreateLayoutDiagram();
  layoutDiagram_->SetLayoutStyle_noUpdate(LayoutModeOf(*this));
}

// Syncs everything, then takes one of several routes: a full layout if more than half of the
// objects have no place, packing for LayoutType 2, or else placing just the new objects and
// finishing the rest.
void GEDiagram::PushChanges(bool shown) {
  if (shown && pendingRepaint_) Host().Window().RepaintRect(pendingRect_, 5, true);
  pendingRepaint_ = false;
  DiagramMirror mirror(*this, shown);
  GDiagram& L = *layoutDiagram_;
  bool ok = Guarded("push", [&] {
    // Nested boxes are synced through their owner. Boxes and forks go before lines, since a path
    // can be made only between ends that have layout objects.
    for (auto& box : boxes_) {
      if (box->GetOwner() == this) mirror.SyncBox(*box);
    }
    for (auto& fork : forks_) mirror.SyncFork(*fork);
    mirror.SyncFreeComments();
    if (shown || !lines_.empty()) {
      for (auto& line : lines_) mirror.SyncLine(*line);
      // Has to wait until all lines are synced: a line may end on one that comes later in the list
      // and has no path before then.
      mirror.AssociateSupports(true);
    }
  });
  if (!ok) return;
  if (mirror.AnyChange()) modified_ = true;
  const int32_t total = GetBoxCount() + GetForkCount();
  // The halving rounds down: of 5 objects, 3 unplaced ones bring a full layout and 2 do not. A
  // single object never does.
  if (total > 1 && total / 2 < mirror.Unplaced()) {
    Guarded("Layout", [&] {
      // LayoutType 1 normally runs in manual mode, so automatic mode is switched on just for this
      // layout.
      if (LayoutType == 1) L.SetLayoutStyle(layoutMode::automatic);
      L.Layout(Layout);
      if (LayoutType == 1) L.SetLayoutStyle(layoutMode::manual);
    });
    return LogSolverError();
  }
  if (LayoutType == 2) {
    Guarded("Layout", [&] {
      L.SetIncrementalPacking();
      L.Layout(Layout);
      L.ResetIncrementalPacking();
    });
    return LogSolverError();
  }
  if (mirror.Unplaced() > 0) {
    std::vector<GBaseNode*> objects;
    for (auto& box : boxes_) {
      // PlaceNewNode leaves exactly this value on a box without a place, hence the equality.
      // Placed boxes keep other flags and are not moved.
      if (box->Flags == kChangedContents && box->LayoutObject) objects.push_back(static_cast<GNode*>(box->LayoutObject));
    }
    for (auto& fork : forks_) {
      // SyncFork takes this flag off a new fork that has a place, so those that still carry it
      // need one.
      if ((fork->Flags & kChangedContents) && fork->LayoutObject) objects.push_back(static_cast<GSupport*>(fork->LayoutObject));
    }
    Guarded("PositionNew", [&] { L.PositionNew(objects.data(), int32_t(objects.size())); });
  }
  if (mirror.AnyChange()) {
    const std::vector<GNode*> added = mirror.OnlyAdded();
    Guarded("Finish", [&] {
      // An empty list also means that something besides placed new boxes changed, and then the
      // whole diagram has to be finished.
      if (added.empty()) return L.Finish();
      L.FinishAdded(added.data(), int32_t(added.size()));
    });
    LogSolverError();
  }
}

// Only fills the layout diagram: the caller runs its own layout step afterwards. The mirror is
// told that nothing is shown, so positions are taken as they stand and nothing is repainted.
void GEDiagram::PushChangesWithoutLayout() {
  DiagramMirror mirror(*this, false);
  Guarded("push", [&] {
    for (auto& box : boxes_) {
      if (box->GetOwner() == this) mirror.SyncBox(*box);
    }
    for (auto& fork : forks_) mirror.SyncFork(*fork);
    for (auto& line : lines_) mirror.SyncLine(*line);
    mirror.AssociateSupports(false);
  });
}

void GEDiagram::PushMissingQuietly() { PushChangesWithoutLayout(); }

void GEDiagram::RepaintAndSetExtent(int32_t flag) {
  if (!IsShown()) return;
  Host().RepaintWindow();
  Host().SetDiagramExtent(flag, GetContentsRect());
}

void GEDiagram::Refresh() {
  CheckLineEndIndex(*this, "a refresh");
  // Sequence diagrams are placed by the editor itself and do not go through the layout library.
  if (Layout == kSequenceLayout) {
    PlaceSequence();
    return RepaintAndSetExtent(0);
  }
  if (!layoutDiagram_) return;
  RebuildMirrorIfBroken();
  if (!IsShown()) {
    PushChanges(false);
    return ReadBack(false);
  }
  // Cleared before the push, which sets it for each new node or path, so the overview is repainted
  // here only when something was added.
  newLayoutObject_ = false;
  PushChanges(true);
  ReadBack(true);
  if (newLayoutObject_ && Host().OverviewOpen()) Host().RepaintOverview();
  Host().SetDiagramExtent(0, GetContentsRect());
}

void GEDiagram::Reposition(int32_t algorithm) {
  if (algorithm == kSequenceLayout) {
    Layout = kSequenceLayout;
    PlaceSequence();
    return RepaintAndSetExtent(1);
  }
  if (!layoutDiagram_) return;
  RebuildMirrorIfBroken();
  modified_ = true;
  // A diagram that is not shown is pushed as well: the read-back must find every layout object.
  PushChangesWithoutLayout();
  GDiagram& L = *layoutDiagram_;
  Guarded("Layout", [&] {
    if (LayoutType == 1) {
      L.SetLayoutStyle(layoutMode::automatic);
      L.Layout(algorithm);
      L.SetLayoutStyle(layoutMode::manual);
      return;
    }
    // The mode changes only when matrix layout is entered or left: going from 8 to 2 sets
    // automatic, going from 2 to 3 keeps the mode. Layout must still hold the previous algorithm
    // here, so it is assigned after the run.
    if (Layout == kWholeLayoutMatrix && algorithm != kWholeLayoutMatrix) L.SetLayoutStyle(layoutMode::automatic);
    if (Layout != kWholeLayoutMatrix && algorithm == kWholeLayoutMatrix) L.SetLayoutStyle(layoutMode::matrix);
    L.Layout(algorithm);
  });
  LogSolverError();
  Layout = algorithm;
  ReadBack(false);
  if (!IsShown()) return;
  RepaintAndSetExtent(1);
  Host().RepaintOverview();
  SaveForUndo(ut_Reposition);
}

void GEDiagram::SetLayoutStyle(int32_t style) {
  if (style == LayoutType) return;
  if (!layoutDiagram_) {
    // Without a layout diagram there is nothing to switch; the style is only remembered.
    LayoutType = style;
    return;
  }
  RebuildMirrorIfBroken();
  modified_ = true;
  const int32_t old = LayoutType;
  LayoutType = style;
  PushMissingQuietly();
  GDiagram& L = *layoutDiagram_;
  auto packedLayout = [&](layoutMode mode) {
    L.SetLayoutStyle(mode);
    L.SetIncrementalPacking();
    L.Layout(Layout);
    L.ResetIncrementalPacking();
  };
  Guarded("SetLayoutStyle", [&] {
    // Matrix layout keeps its mode for every style but 1. Otherwise style 2 packs in automatic
    // mode, and the remaining styles are passed on by number without a new layout.
    if (Layout == kWholeLayoutMatrix && style != 1) {
      packedLayout(layoutMode::matrix);
    } else if (style == 2) {
      packedLayout(layoutMode::automatic);
    } else {
      L.SetLayoutStyle(layoutMode(uint8_t(style)));
    }
  });
  LogSolverError();
  // Coming from style 1, the result is read back quietly, with no new extent and no undo step.
  if (!IsShown() || old == 1) return ReadBack(false);
  ReadBack(true);
  Host().SetDiagramExtent(1, GetContentsRect());
  SaveForUndo(ut_Reposition);
}

void GEDiagram::Stretch(float quotient) {
  if (Layout == kSequenceLayout || !layoutDiagram_) return;
  const StretchStep step = StretchStepFor(quotient);
  RebuildMirrorIfBroken();
  modified_ = true;
  PushMissingQuietly();
  Guarded("CompressDiagram", [&] { layoutDiagram_->CompressDiagram(step.kind, step.factor); });
  LogSolverError();
  ReadBack(false);
  if (!IsShown()) return;
  RepaintAndSetExtent(0);
  if (active_) {
    GERect bounds;
    active_->GetBounds(bounds);
    // Comes after the extent is set, as the stretched diagram may have moved the active object out
    // of view.
    Host().ScrollIntoView(bounds, 50);
  }
  SaveForUndo(ut_Reposition);
}

void GEDiagram::ReroutePaths() {
  if (Layout == kSequenceLayout || !layoutDiagram_) return;
  RebuildMirrorIfBroken();
  modified_ = true;
  PushMissingQuietly();
  Guarded("ReroutePaths", [&] { layoutDiagram_->ReroutePaths(); });
  ReadBack(false);
  if (!IsShown()) return;
  RepaintAndSetExtent(0);
  SaveForUndo(ut_Reposition);
}

void GEDiagram::RerouteSelectedPaths() {
  modified_ = true;
  // Works on a copy, so the active line can stand in for an empty selection without becoming
  // selected.
  std::vector<GELine*> lines = selectedLines_;
  const bool withSelection = !lines.empty();
  if (!withSelection && active_ && active_->IsLine()) lines.push_back(static_cast<GELine*>(active_));
  if (!lines.empty() && layoutDiagram_) {
    RebuildMirrorIfBroken();
    PushMissingQuietly();
    GERect rect;
    const bool shown = IsShown();
    // The selection's rectangle follows its lines, so the old area is repainted before the
    // read-back and the new one after it.
    if (shown && withSelection && GetSelectionRect(rect)) Host().Window().RepaintRect(rect, 5, true);
    Guarded("ReroutePath_D", [&] {
      for (GELine* line : lines) {
        // A line may have no path, for instance while one of its ends waits for a layout object.
        if (line->GetPath()) layoutDiagram_->ReroutePath_D(line->GetPath());
      }
      // One Finish serves the whole batch of rerouted lines.
      layoutDiagram_->Finish();
    });
    LogSolverError();
    ReadBack(shown);
    if (shown && withSelection && GetSelectionRect(rect)) Host().Window().RepaintRect(rect, 5, true);
  }
  SaveForUndo(ut_Reposition);
}
