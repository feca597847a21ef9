// The options the host sets and reads by code.
#include "persistence/after_load.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"
#include "plano/stored_size.h"
#include "plano/undo_room.h"

namespace {

bool IsSlot(int32_t code) { return code >= 1 && code <= 16 && code != 12; }

// The slots a host can read back; 15 and 16 only store.
bool IsReadableSlot(int32_t code) { return IsSlot(code) && code <= 14; }

}  // namespace

void GESession::SetOption(int32_t code, intptr_t value) {
  if (!OptionStored(code, value)) OptionAction(code, value);
}

int32_t GESession::GetOption(int32_t code) const {
  if (IsReadableSlot(code)) return settings_.Option(code);
  switch (code) {
    case 59: return OverviewOpen() ? 1 : 0;
    case 64: return ObjectDistance;
    case 65: return LabelDistance;
    default: return 0;
  }
}

void GESession::StoreSlot(int32_t code, int32_t value) { settings_.options[size_t(code)] = value; }

bool GESession::OptionStored(int32_t code, intptr_t value) {
  if (!IsSlot(code)) return false;
  const auto slot = int32_t(value);
  StoreSlot(code, slot);
  switch (code) {
    case 1:
      if (window_) window_->SetViewMode(slot != 0);
      break;
    case 2:
      if (slot != 0 && !ComputePageLayout()) StoreSlot(code, 0);
      RepaintWindow();
      break;
    case 3:
      RepaintWindow();
      break;
    case 4:
      if (window_) window_->SetRestricted(slot != 0);
      break;
    default:
      break;
  }
  return true;
}

bool GESession::OptionAction(int32_t code, intptr_t value) {
  if (NewSymbolOption(code, int32_t(value)) || UndoOption(code, int32_t(value)) || OverviewOption(code, value)) {
    return true;
  }
  switch (code) {
    case 55:
      owner_ = reinterpret_cast<QWidget*>(value);
      return true;
    case 56:
      alignIcon_ = value ? *reinterpret_cast<const QIcon*>(value) : QIcon();
      return true;
    case 61:
    case 62:
      CopyPicture(code);
      return true;
    case 64:
      ObjectDistance = int32_t(value);
      return true;
    case 65:
      LabelDistance = int32_t(value);
      return true;
    case 66:
      CenterSymbol(int32_t(value));
      return true;
    case 67:
      SmallMoveDistance = int32_t(value);
      return true;
    case 68:
      RefreshKeepingPlaces(int32_t(value));
      return true;
    case kOptionStoredBoxSize:
      if (value != 0) {
        const auto& size = *reinterpret_cast<const GEStoredBoxSize*>(value);
        if (auto* box = dynamic_cast<GEAbstractBox*>(FindObject(size.box))) box->SetStoredSize(size.width, size.height);
      }
      return true;
    default:
      return false;
  }
}

namespace {

// The layout library takes what a box holds along when the box moves; where every box stands
// where the host gave it, each box a moved box holds is moved to its own place after it. A step
// may have moved a container a unit while what it holds kept its place.
void KeepHeldBoxesWhereGiven(GEDiagram& diagram) {
  constexpr uint8_t kMoved = kChangedPosition | kChangedFather;
  std::vector<GEBox*> held;
  for (const auto& box : diagram.Boxes()) {
    if (box->Flags & kMoved) held.insert(held.end(), box->ContainedBoxes().begin(), box->ContainedBoxes().end());
  }
  while (!held.empty()) {
    GEBox* box = held.back();
    held.pop_back();
    if (box->Flags & kMoved) continue;
    box->SetFlag(kChangedPosition);
    held.insert(held.end(), box->ContainedBoxes().begin(), box->ContainedBoxes().end());
  }
}

}  // namespace

// A host that gave every symbol the place it showed before, as a step of its history stored
// them, has them taken as a loaded diagram's are: the layout library's normalisation, or a flow
// layout's packing, need not leave boxes where a state already laid out put them.
void GESession::RefreshKeepingPlaces(int32_t diagramId) {
  GEDiagram* diagram = FindDiagram(diagramId);
  if (!diagram) return;
  if (!diagram->LayoutDiagram()) return diagram->Refresh();
  KeepHeldBoxesWhereGiven(*diagram);
  RefreshKeepingGeometry(*diagram);
}

bool GESession::NewSymbolOption(int32_t code, int32_t value) {
  switch (code) {
    case 28:
      if (window_) window_->SetState(ws_WaitNewBox);
      return true;
    case 29:
      if (window_) window_->SetState((value & 127) == 1 ? ws_WaitRectilinear : ws_WaitPolyline);
      return true;
    case 63:
      std::swap(HitSymbol, NewLineEnd);
      if (window_) window_->Points().Reverse();
      return true;
    default:
      return false;
  }
}

bool GESession::UndoOption(int32_t code, int32_t value) {
  if (code != 41 && code != 42 && code != kOptionDropUndoState) return false;
  if (!active_) return true;
  if (code == 41) {
    active_->GoToUndoState(value);
  } else if (code == 42) {
    active_->DropUndoStatesBefore(value);
  } else {
    active_->DropUndoState(value);
  }
  return true;
}
