// Undo states: the modified byte and the diagram stream, kept in the diagram's undo tree, and
// the callbacks through which the host ties each state to its own history.
#include "darvik/diagram.h"
#include "persistence/after_load.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_host.h"
#include "plano/lines.h"
#include "plano/warnings.h"

void GEDiagram::Clean() {
  ClearSelectionLists();
  if (active_) active_->Active = 0;
  active_ = nullptr;
  DestroySymbols();
  RecreateLayoutDiagram();
}

int32_t GEDiagram::SaveForUndo(int32_t type) {
  auto state = std::make_unique<TSingleMemStream>();
  state->Open();
  state->WriteByte(modified_ ? 1 : 0);
  WriteStream(*state);
  if (state->Failed()) {
    // A state that could not be written whole would restore a broken diagram.
    plano::LogWarning("undo state not saved: the diagram could not be written");
    return Ask(cbt_UndoSaved, 0, type, 0);
  }
  if (type < 0) return undoTree_.ReplaceCurrent(std::move(state));
  if (undoTree_.FindFreeSlot() == 0) {
    // The host is told the state it shows as well: one whose history outlives the tree's room
    // makes room itself, by dropping a state its history can do without (option 70). At the root
    // the oldest is the first child's branch.
    const int32_t nextRoot = undoTree_.NextRootOnCurrentPath();
    const int32_t next = nextRoot != 0 ? nextRoot : undoTree_.FirstChildOfRoot();
    if (!Ask(cbt_UndoStateDrop, next, undoTree_.GetCurrent(), 0)) undoTree_.DropOldest();
  }
  const int32_t slot = undoTree_.Add(std::move(state), type);
  return Ask(cbt_UndoSaved, slot, type, 0);
}

int32_t GEDiagram::RestoreState(TSingleMemStream& stream) {
  stream.Seek(0, 0);
  Clean();
  uint8_t modified = 0;
  stream.ReadByte(modified);
  ReadStream(stream);
  // The state comes back as the window showed it when it was saved: the layout library takes it
  // in manual mode, as it takes a loaded diagram, and only then gets the diagram's own mode. Its
  // normalisation, or a flow layout's packing, run on a state already laid out need not leave the
  // boxes where they stood: boxes beside a line's route moved a few pixels at every Redo.
  Guarded("SetLayoutStyle", [&] { layoutDiagram_->SetLayoutStyle(layoutMode::manual); });
  const int32_t layoutType = LayoutType;
  LayoutType = 1;
  PushChanges(false);
  LayoutType = layoutType;
  ReadBack(false);
  Guarded("SetLayoutStyle", [&] { layoutDiagram_->SetLayoutStyle_noUpdate(LayoutModeOf(*this)); });
  RepaintAndSetExtent(0);
  modified_ = modified != 0;
  return 1;
}

int32_t GEDiagram::MakeUndo() {
  TSingleMemStream* state = undoTree_.GoToParent();
  return state ? RestoreState(*state) : 0;
}

int32_t GEDiagram::MakeRedo() {
  TSingleMemStream* state = undoTree_.GoToFirstChild();
  return state ? RestoreState(*state) : 0;
}

int32_t GEDiagram::GoToUndoState(int32_t slot) {
  if (slot < 1 || slot > kHighestUndoState) return 0;
  TSingleMemStream* state = undoTree_.GoTo(slot);
  return state ? RestoreState(*state) : 0;
}

int32_t GEDiagram::CancelUndo() {
  const int32_t current = undoTree_.GetCurrent();
  if (current == 0) return 0;
  if (Ask(cbt_UndoStateDrop, current, 0, 0)) return 1;
  undoTree_.MakeRoot(current);
  return 0;
}

int32_t GEDiagram::DropUndoStatesBefore(int32_t slot) { return undoTree_.MakeRoot(slot); }

int32_t GEDiagram::DropUndoState(int32_t slot) { return undoTree_.Drop(slot); }
