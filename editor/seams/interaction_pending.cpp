// Stand-ins until the mouse interaction and the editing operations are built: the mouse and
// the Delete key do nothing, and Esc gives up only the waits for a new box or line.
#include "plano/editor_window.h"
#include "plano/session.h"

void TGEWindow::MousePress(bool, int32_t, int32_t, Qt::KeyboardModifiers) {}

void TGEWindow::MouseMove() {}

void TGEWindow::MouseRelease(bool) {}

void TGEWindow::CancelAction() {
  if (state_ != ws_WaitNewBox && state_ != ws_WaitRectilinear && state_ != ws_WaitPolyline) return;
  GECallbackRecord record;
  session_->FireCallback(cbt_CancelNew, record);
  SetState(ws_Idle);
}

void GESession::DeleteKey() {}
