// The session's side of the overview window: the options that show, hide, create and close it,
// and the repaints it asks for.
#include <QCoreApplication>

#include "dialogs/overview_window.h"
#include "plano/session.h"

namespace {

enum OverviewCode : int32_t { kShowOverview = 57, kHideOverview = 58, kCreateOverview = 59, kCloseOverview = 60 };

}  // namespace

bool GESession::OverviewOpen() const { return TSchemeWindow::Instance() != nullptr; }

void GESession::RepaintOverview() {
  if (TSchemeWindow* overview = TSchemeWindow::Instance()) overview->Repaint();
}

void GESession::PostViewportChanged() {
  if (TSchemeWindow* overview = TSchemeWindow::Instance()) {
    // The event is posted, so the frame moves when the event loop gets to it and not in the middle
    // of the caller's scrolling. Qt owns the event from here on and discards it if the window is
    // deleted first.
    QCoreApplication::postEvent(overview, new QEvent(TSchemeWindow::ViewportChanged));
  }
}

void GESession::OpenOverview() {
  TSchemeWindow* overview = TSchemeWindow::Instance();
  // The pointer need not be stored, as the constructor registers the window as the instance.
  if (!overview) overview = new TSchemeWindow;
  overview->ShowOverview(*this);
}

void GESession::LeaveOverview() {
  if (TSchemeWindow* overview = TSchemeWindow::Instance()) overview->Forget(*this);
}

// Returns whether the code is an overview option, not whether anything happened: hiding or closing
// without a window still gives true.
bool GESession::OverviewOption(int32_t code, intptr_t) {
  TSchemeWindow* overview = TSchemeWindow::Instance();
  switch (code) {
    case kShowOverview:
      if (overview) overview->ShowOverview(*this);
      return true;
    case kHideOverview:
      if (overview) overview->HideOverview();
      return true;
    case kCreateOverview:
      OpenOverview();
      return true;
    case kCloseOverview:
      // close() leads to closeEvent, which also tells the session and deletes the window; hiding
      // keeps it for later.
      if (overview) overview->close();
      return true;
    default:
      return false;
  }
}
