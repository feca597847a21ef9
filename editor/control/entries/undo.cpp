// The undo members, on the active diagram's undo states.
#include "control/control_form.h"
#include "control/entries/member_barrier.h"
#include "control/ge_window_impl.h"
#include "control/member_work/window_members.h"

using plano::control::Answer;
using plano::control::Guarded;

// UndoType is passed on unchecked, and a failed save shows only in the log.
HRESULT TGEWindowImpl::GESaveForUndo(int32_t UndoType) {
  return Guarded("GESaveForUndo", [&] { GEWindowMembers(Form()).SaveForUndo(UndoType); });
}

// The caller gets S_OK whether or not a state was restored.
HRESULT TGEWindowImpl::GEMakeUndo() {
  return Guarded("GEMakeUndo", [&] { GEWindowMembers(Form()).MakeUndo(); });
}

HRESULT TGEWindowImpl::GEMakeRedo() {
  return Guarded("GEMakeRedo", [&] { GEWindowMembers(Form()).MakeRedo(); });
}

// Answers 0 on failure, with S_OK; a null pointer gives E_POINTER.
HRESULT TGEWindowImpl::GEGetUndoType(int32_t* UndoType) {
  return Answer("GEGetUndoType", UndoType, [&] { return GEWindowMembers(Form()).GetUndoType(); });
}

HRESULT TGEWindowImpl::GEGetRedoType(int32_t* RedoType) {
  return Answer("GEGetRedoType", RedoType, [&] { return GEWindowMembers(Form()).GetRedoType(); });
}

// Like the other members without a result, it reports an exception only to the log.
HRESULT TGEWindowImpl::GECancelUndo() {
  return Guarded("GECancelUndo", [&] { GEWindowMembers(Form()).CancelUndo(); });
}
