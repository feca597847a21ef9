// The undo members: each works on the active diagram's undo states, and without an active
// diagram does nothing.
#include "control/member_work/window_members.h"
#include "plano/diagram.h"
#include "plano/session.h"

void GEWindowMembers::SaveForUndo(int32_t type) {
  if (GEDiagram* diagram = session_.GetActiveDiagram()) diagram->SaveForUndo(type);
}

void GEWindowMembers::MakeUndo() {
  if (GEDiagram* diagram = session_.GetActiveDiagram()) diagram->MakeUndo();
}

void GEWindowMembers::MakeRedo() {
  if (GEDiagram* diagram = session_.GetActiveDiagram()) diagram->MakeRedo();
}

int32_t GEWindowMembers::GetUndoType() const {
  const GEDiagram* diagram = session_.GetActiveDiagram();
  return diagram ? diagram->GetUndoType() : 0;
}

int32_t GEWindowMembers::GetRedoType() const {
  const GEDiagram* diagram = session_.GetActiveDiagram();
  return diagram ? diagram->GetRedoType() : 0;
}

void GEWindowMembers::CancelUndo() {
  if (GEDiagram* diagram = session_.GetActiveDiagram()) diagram->CancelUndo();
}
