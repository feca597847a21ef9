// Deleting the active symbol or the selection, by the Delete key or by the host.
#include <vector>

#include "plano/diagram.h"
#include "plano/session.h"

namespace {

// The host is told whether more than one symbol goes; nothing to delete ends the operation.
bool CountForDeletion(const GEDiagram& diagram, GECallbackRecord& record) {
  // MouseX carries the count's result to the host. An active symbol goes before the selection and
  // leaves it 0; with no active symbol, three selected ones make it 1.
  record.MouseX = 0;
  if (diagram.GetActiveSymbol()) return true;
  const int32_t n = diagram.GetSelectionSize();
  if (n > 1) record.MouseX = 1;
  return n > 0;
}

}  // namespace

void GESession::DeleteKey() {
  GEDiagram* diagram = active_;
  if (!diagram || !CountForDeletion(*diagram, record_)) return;
  record_.SymbolId = kPresetYes;
  // The callback can switch the active diagram, so the pointer is compared again before anything
  // is deleted through it.
  if (!FireCallback(cbt_StartDelete, record_) || active_ != diagram) return;
  if (GEGraphicalSymbol* symbol = diagram->GetActiveSymbol()) {
    diagram->DeleteSymbol(symbol);
  } else {
    diagram->DeleteSelection();
  }
  if (active_ != diagram) return;
  diagram->Refresh();
  FireCallback(cbt_EndDelete, record_);
  if (OverviewOpen()) RepaintOverview();
}

// Returns 2 when the diagram or symbol is not found or there is nothing to delete, 0 when the host
// refuses or the diagram is gone after its answer, else the deletion's result. A symbolId of 0
// means the active symbol or, without one, the selection.
int32_t GESession::RemoveSymbol(int32_t diagramId, int32_t symbolId) {
  GEDiagram* diagram = FindDiagram(diagramId);
  if (!diagram) return 2;
  if (symbolId != 0) {
    GEObject* symbol = FindObject(symbolId);
    if (!symbol || symbol->IsDiagram() || symbol->FindDiagram() != diagram) return 2;
    record_.MouseX = 0;
  } else if (!CountForDeletion(*diagram, record_)) {
    return 2;
  }
  record_.SymbolId = kPresetYes;
  if (!FireCallback(cbt_StartDelete, record_)) return 0;
  // The host may have deleted the symbol or the diagram while it answered.
  if (FindDiagram(diagramId) != diagram) return 0;
  int32_t result = 1;
  if (symbolId != 0) {
    // Looked up again by id, since the earlier pointer may be stale; a symbol already gone counts
    // as deleted, with result 1.
    GEObject* symbol = FindObject(symbolId);
    result = symbol ? diagram->DeleteSymbol(symbol) : 1;
  } else if (GEGraphicalSymbol* active = diagram->GetActiveSymbol()) {
    result = diagram->DeleteSymbol(active);
  } else {
    diagram->DeleteSelection();
  }
  FireCallback(cbt_EndDelete, record_);
  if (OverviewOpen()) RepaintOverview();
  return result;
}

bool GESession::InvalidateSelection() {
  GERect rect;
  if (!active_ || !active_->GetSelectionRect(rect)) return false;
  Window().RepaintRect(rect, 6, true);
  return true;
}

bool GESession::ClearSelectionArea() {
  GEDiagram* diagram = active_;
  const bool any = InvalidateSelection();
  if (!any) return false;
  // The ids are gathered before the first toggle, because toggling changes the very lists that
  // GetSelected indexes.
  std::vector<int32_t> selected;
  for (const int32_t code : {kClassBox, kClassLine, kClassFork, kClassFreeComment}) {
    for (int32_t i = 0; i < diagram->GetSelectedCount(code); ++i) selected.push_back(diagram->GetSelected(code, i)->GetId());
  }
  for (const int32_t id : selected) {
    auto* symbol = dynamic_cast<GEGraphicalSymbol*>(FindObject(id));
    if (active_ != diagram) break;
    // Only a symbol still selected is toggled; otherwise the call would select it again.
    if (symbol && symbol->Selected) diagram->ToggleSelection(symbol);
  }
  return true;
}
