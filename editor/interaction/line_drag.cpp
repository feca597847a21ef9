// The end of a drag of a line's segment, bend or end: the line takes the dragged points, and a
// dropped end is reconnected with the host's consent.
#include "darvik/diagram.h"
#include "interaction/end_drop.h"
#include "plano/beep.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

GPoint FirstOf(const PointCollection& points) { return points.At(0); }
GPoint LastOf(const PointCollection& points) { return points.At(points.Count() - 1); }

}  // namespace

void GESession::EndMoveLine(int32_t index, bool endMoved) {
  GEDiagram* diagram = active_;
  GEGraphicalSymbol* symbol = diagram ? diagram->GetActiveSymbol() : nullptr;
  if (!symbol || !symbol->IsLine() || !window_ || window_->Points().Count() < 2) return;
  auto& line = static_cast<GELine&>(*symbol);
  record_ = {0, window_->MouseX(), window_->MouseY(), line.GetId()};
  const PointCollection& dragged = window_->Points();
  if (diagram->Layout == kSequenceLayout) {
    if (!endMoved) return EndMoveMessage(line);
    GPoint at = index != 0 ? LastOf(dragged) : FirstOf(dragged);
    GEBox* lifeline = diagram->SymbolAt(at.x, at.y);
    if (!lifeline) return GEBeep();
    // A refusal has beeped already.
    if (ReconnectLineEnd(line, lifeline, index == 0)) return GEBeep();
    if (FindObject(line.GetId()) != &line || FindObject(lifeline->GetId()) != lifeline) return;
    index != 0 ? line.SetEnd(lifeline) : line.SetStart(lifeline);
  } else if (endMoved) {
    const bool isStart = index == 0;
    EndDrop drop(*this, *diagram, line, isStart, isStart ? FirstOf(dragged) : LastOf(dragged));
    if (!drop.Run()) return;
  } else {
    LineEndWiring start(*diagram, line, true), end(*diagram, line, false);
    if (index == 0 && !line.GetStart()) start.MoveSupport(FirstOf(dragged));
    if (dragged.Count() == index + 2 && !line.GetEnd()) end.MoveSupport(LastOf(dragged));
  }
  AfterLineMoved(line, index);
}

// In a sequence diagram a message moves up or down only, with its labels, and the messages keep
// the order of their heights.
void GESession::EndMoveMessage(GELine& line) {
  GEDiagram* diagram = active_;
  const PointCollection& dragged = window_->Points();
  const int32_t lineId = line.GetId();
  line.Invalidate(Window());
  const int32_t y = dragged.At(1).y;
  const int32_t dy = y - dragged.At(0).y;
  for (int32_t i = 0; i < line.GetCompartmentCount(); ++i) line.GetCompartment(i)->MoveBy(0, dy);
  if (line.Points().Count() >= 2) {
    line.Points().SetPointY(0, y);
    line.Points().SetPointY(1, y);
  }
  diagram->SortLinesByFirstY();
  FireCallback(cbt_EndMoveLine, record_);
  if (active_ != diagram || FindObject(lineId) != &line) return;
  line.Invalidate(Window());
  diagram->SaveForUndo(ut_MoveLine);
}

void GESession::AfterLineMoved(GELine& line, int32_t index) {
  GEDiagram* diagram = active_;
  PointCollection dragged;
  window_->Points().CopyTo(dragged);
  if (!line.IsRectilinear()) dragged.RemoveCollinear(index);
  line.Invalidate(Window());
  if (line.GetPath()) {
    dragged.CopyTo(line.Points());
    line.SetFlag(kChangedPosition);
  }
  diagram->Refresh();
  diagram->SaveForUndo(ut_MoveLine);
  if (active_ != diagram) return;
  line.Invalidate(Window());
  if (OverviewOpen()) RepaintOverview();
}

bool GESession::ReconnectLineEnd(GELine& line, GEGraphicalSymbol* symbol, bool isStart) {
  if (window_ && window_->Restricted()) return true;
  const int32_t lineId = line.GetId();
  const int32_t symbolId = symbol ? symbol->GetId() : 0;
  auto current = [&line, isStart]() -> GEGraphicalSymbol* {
    if (GEPin* pin = isStart ? line.GetStartPin() : line.GetEndPin()) return pin;
    return isStart ? line.GetStart() : line.GetEnd();
  };
  auto other = [&line, isStart]() -> GEGraphicalSymbol* {
    if (GEPin* pin = isStart ? line.GetEndPin() : line.GetStartPin()) return pin;
    return isStart ? line.GetEnd() : line.GetStart();
  };
  const int32_t currentId = current() ? current()->GetId() : 0;
  const int32_t otherId = other() ? other()->GetId() : 0;
  HitSymbol = isStart ? symbolId : otherId;
  NewLineEnd = isStart ? otherId : symbolId;
  record_ = {0, window_ ? window_->MouseX() : 0, window_ ? window_->MouseY() : 0, lineId};
  if (!FireCallback(cbt_ChangeConnection, record_)) return true;
  if (FindObject(lineId) != &line || (symbol && FindObject(symbolId) != symbol)) return true;
  record_.MouseX = currentId;
  record_.MouseY = symbolId;
  // During the report the line already has the end it would get; its old end comes back through
  // the setter, as every change of an end does, so that the index of line ends follows both.
  GEGraphicalSymbol* const oldEnd = isStart ? line.GetStart() : line.GetEnd();
  GEPin* const oldPin = isStart ? line.GetStartPin() : line.GetEndPin();
  isStart ? line.SetStart(symbol) : line.SetEnd(symbol);
  FireCallback(isStart ? cbt_ChangeStart : cbt_ChangeEnd, record_);
  if (FindObject(lineId) != &line) return true;
  if (isStart) {
    line.SetStartBox(oldEnd);
    line.SPin = oldPin;
  } else {
    line.SetEndBox(oldEnd);
    line.EPin = oldPin;
  }
  return record_.SymbolId == 0;
}
