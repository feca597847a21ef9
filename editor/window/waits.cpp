// The host's blocking new-box and new-line calls: a nested event loop until the user is done.
#include <QEventLoop>
#include <QPointer>
#include <algorithm>

#include "plano/editor_window.h"
#include "plano/session.h"

bool TGEWindow::UserNewBox() { return Wait(ws_WaitNewBox, ws_PlaceNewBox); }

bool TGEWindow::UserNewLine(int32_t type) {
  return type == kRectilinearLine ? Wait(ws_WaitRectilinear, ws_DrawRectilinear)
                                  : Wait(ws_WaitPolyline, ws_DrawPolyline);
}

// Every change of the counter or the state wakes the waits to look again; a wait whose counter
// changed was cancelled and answers false.
bool TGEWindow::Wait(uint8_t waiting, uint8_t drawing) {
  const int32_t counter = ++waitCounter_;
  ++waitDepth_;
  SetState(waiting);
  QPointer<TGEWindow> self(this);
  while (waitCounter_ == counter && (state_ == waiting || state_ == drawing)) {
    QEventLoop loop;
    waitLoops_.push_back(&loop);
    loop.exec();
    // The window may have been destroyed while the loop ran.
    if (!self) return false;
    std::erase(waitLoops_, &loop);
  }
  const bool done = state_ == ws_Idle && waitCounter_ == counter;
  if (--waitDepth_ == 0) waitCounter_ = 0;
  return done;
}

void TGEWindow::WakeWaits() {
  for (QEventLoop* loop : waitLoops_) loop->quit();
}

void TGEWindow::EndWaits() {
  if (waitDepth_ > 0) ++waitCounter_;
  WakeWaits();
}

void TGEWindow::SetState(uint8_t state) {
  state_ = state;
  WakeWaits();
}

void TGEWindow::CancelUserNew() {
  EndWaits();
  SetState(ws_Idle);
  TrackIdleCursor();
}

void TGEWindow::CancelByUser() {
  CancelAction();
  if (state_ == ws_Idle) EndWaits();
}
