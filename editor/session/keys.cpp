// The editor's key commands; keys the editor does not consume go to the host.
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

// Handles a key press in the active diagram: the editor's own commands are tried first, and what
// they do not consume is reported to the host. Commands act on the active symbol, the selection or
// the window, and both paths report through the shared record_. Without an active diagram keys are
// dropped.
enum VirtualKey : int32_t {
  vk_Return = 13,
  vk_Escape = 27,
  vk_Prior = 33,
  vk_Next = 34,
  vk_Left = 37,
  vk_Up = 38,
  vk_Right = 39,
  vk_Down = 40,
  vk_Delete = 46,
  vk_F6 = 117,
  vk_F7 = 118,
};

constexpr int32_t kShiftOrAlt = 1 | 2;
constexpr int32_t kCtrl = 4;

}  // namespace

void GESession::KeyDown(int32_t key, int32_t modifiers) {
  if (!active_) return;
  // The host's handler may remove the active diagram; while this guard lives, RemoveDiagram parks
  // it instead of destroying it under the running code.
  const RemovalsHeld held(*this);
  record_.MouseX = key;
  record_.MouseY = modifiers;
  // Shift or Alt sends even an arrow key straight to the host, while Ctrl still reaches the
  // commands.
  if ((modifiers & kShiftOrAlt) == 0 && KeyCommand(key, modifiers)) return;
  GEGraphicalSymbol* symbol = active_->GetActiveSymbol();
  HitSymbol = symbol ? symbol->GetId() : 0;
  // Starts the answer field with the key code; the host's answer is not used here.
  record_.SymbolId = key;
  FireCallback(cbt_KeyDown, record_);
}

bool GESession::KeyCommand(int32_t key, int32_t modifiers) {
  switch (key) {
    case vk_Return:
      if (GEGraphicalSymbol* symbol = active_->GetActiveSymbol()) {
        HitSymbol = symbol->GetId();
        // Replaces the key and modifiers that KeyDown stored, as this report carries the mouse
        // position.
        record_.MouseX = window_ ? window_->MouseX() : 0;
        record_.MouseY = window_ ? window_->MouseY() : 0;
        record_.SymbolId = HitSymbol;
        FireCallback(cbt_NewContents, record_);
      }
      return true;
    case vk_Escape:
      return EscapeKey();
    case vk_Prior:
    case vk_Next:
      PageKey(key, modifiers);
      return true;
    case vk_Left:
    case vk_Up:
    case vk_Right:
    case vk_Down:
      ArrowKey(key);
      return true;
    case vk_Delete:
      // In view or restricted mode Delete is still consumed, so the host gets no key report for
      // it.
      if (!window_ || (!window_->ViewMode() && !window_->Restricted())) DeleteKey();
      return true;
    case vk_F6:
      ShowLineEnds();
      return true;
    case vk_F7:
      if (!OverviewOpen()) OpenOverview();
      return true;
    default:
      return false;
  }
}

// Esc gives up, one at a time, the current action, the active symbol and the selection.
bool GESession::EscapeKey() {
  if (window_ && window_->State() != ws_Idle) {
    window_->CancelByUser();
  } else if (active_->GetActiveSymbol()) {
    active_->SetActiveSymbol(nullptr);
  } else if (active_->GetSelectionSize() > 0) {
    active_->ClearSelection();
  } else {
    // With nothing to give up, Esc goes on to the host.
    return false;
  }
  return true;
}

void GESession::PageKey(int32_t key, int32_t modifiers) {
  if (!window_) return;
  window_->ScrollPage((modifiers & kCtrl) != 0, key == vk_Next);
  RepaintOverview();
}

void GESession::ArrowKey(int32_t key) {
  switch (key) {
    case vk_Left: active_->ActivateNearestLeft(); break;
    case vk_Up: active_->ActivateNearestUp(); break;
    case vk_Right: active_->ActivateNearestRight(); break;
    default: active_->ActivateNearestDown(); break;
  }
  ScrollToCurrent();
}

// Brings into view the first end of the active line that is out of sight.
void GESession::ShowLineEnds() {
  GEGraphicalSymbol* symbol = active_->GetActiveSymbol();
  if (!symbol || !symbol->IsLine() || !window_) return;
  const auto& line = static_cast<const GELine&>(*symbol);
  for (GEGraphicalSymbol* end : {line.GetStart(), line.GetEnd()}) {
    if (!end) continue;
    GERect bounds;
    end->GetBounds(bounds);
    // An end already in view is skipped, so once the first end shows, a further F6 can bring in
    // the second.
    if (window_->IsRectVisible(0, bounds)) continue;
    window_->ScrollRectIntoView(50, bounds);
    return;
  }
}
