/*
 * Deletes a symbol given by id, or else the active symbol or the selection, between a start
 * callback that may refuse and an end callback that may not.
 */
#include "control/symbol_removal.h"

#include "plano/diagram.h"
#include "plano/session.h"

namespace {

constexpr int32_t kRemoved = 1;
constexpr int32_t kRefused = 0;
constexpr int32_t kNothingToRemove = 2;

}  // namespace

int32_t RemoveSymbol(GESession& session, GEDiagram* diagram, int32_t symbolId) {
  if (!diagram) return kNothingToRemove;
  GEObject* symbol = nullptr;
  if (symbolId != 0) {
    symbol = session.FindObject(symbolId);
    // A symbol of another diagram, or a diagram itself, is not this diagram's to remove.
    if (!symbol || symbol->IsDiagram() || symbol->FindDiagram() != diagram) return kNothingToRemove;
  } else {
    symbol = diagram->GetActiveSymbol();
    if (!symbol && diagram->GetSelectionSize() == 0) return kNothingToRemove;
  }
  // Only a selection of two or more is announced as 1; a selection of one counts as 0, like a
  // single symbol.
  const int32_t several = !symbol && diagram->GetSelectionSize() > 1 ? 1 : 0;
  int32_t answer = kPresetYes;
  if (!session.FireCallback(cbt_StartDelete, several, 0, answer)) return kRefused;
  int32_t result = kRemoved;
  // DeleteSymbol answers 1 or 0, the values of kRemoved and kRefused, so its answer is handed on
  // unchanged.
  if (symbol) result = diagram->DeleteSymbol(symbol);
  else diagram->DeleteSelection();
  int32_t ignored = kPresetYes;
  session.FireCallback(cbt_EndDelete, several, 0, ignored);
  session.RepaintOverview();
  return result;
}
