// The host's own rewiring of a line's two ends, without callbacks.
#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "interaction/line_end_wiring.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/line_rings.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

// 0 is no symbol; any other number must name a symbol of the line's diagram a line may end on.
bool FindEnd(const GESession& session, int32_t id, const GEDiagram& diagram, GEGraphicalSymbol*& symbol) {
  symbol = nullptr;
  if (id == 0) return true;
  symbol = dynamic_cast<GEGraphicalSymbol*>(session.FindObject(id));
  return symbol && symbol->FindDiagram() == &diagram && GELine::MayEndOn(symbol);
}

// A line may end at a fork only as the fork's root, which a reconnection never makes; an end
// at a fork stays there. Both are refused before anything changes.
bool EndRefused(const LineEndWiring& end, const GEGraphicalSymbol* symbol) {
  if (symbol == end.Current()) return false;
  if (symbol && symbol->IsFork()) return true;
  const GEGraphicalSymbol* current = end.Symbol();
  return current && !end.IsFree() && current->IsFork();
}

void Attach(LineEndWiring& end, GEGraphicalSymbol& symbol) {
  if (symbol.IsPin()) return end.AttachPin(static_cast<GEPin&>(symbol));
  end.AttachNode(symbol);
}

void Rewire(LineEndWiring& end, GEGraphicalSymbol* symbol, const GPoint& q) {
  if (symbol == end.Current()) {
    if (end.Pin()) end.ClearConnector();
    return;
  }
  GEGraphicalSymbol* current = end.Symbol();
  auto* carrier = symbol && symbol->IsLine() ? static_cast<GELine*>(symbol) : nullptr;
  if (end.IsFree()) {
    if (!symbol || carrier) {
      end.Associate(carrier);
    } else {
      Attach(end, *symbol);
    }
  } else {
    const bool atFork = current && current->IsFork();
    end.ClearConnector();
    end.LeaveFork();
    if (!symbol) {
      end.NewSupport(q, nullptr);
    } else if (carrier) {
      end.NewSupport(q, atFork ? nullptr : carrier);
    } else if (symbol->IsPin() && symbol->GetOwner() == current) {
      end.SetConnector(static_cast<GEPin&>(*symbol));
    } else {
      Attach(end, *symbol);
    }
  }
  end.SetSymbol(symbol);
}

}  // namespace

int32_t GESession::ChangeLineEnds(int32_t lineId, int32_t startId, int32_t endId) {
  auto* line = dynamic_cast<GELine*>(FindObject(lineId));
  GEDiagram* diagram = line ? line->FindDiagram() : nullptr;
  GEGraphicalSymbol* newStart = nullptr;
  GEGraphicalSymbol* newEnd = nullptr;
  if (!diagram || !FindEnd(*this, startId, *diagram, newStart) || !FindEnd(*this, endId, *diagram, newEnd)) return 0;
  if (GELine::JoinsAForkToItself(newStart, newEnd) || WouldCloseARing(*diagram, line, newStart, newEnd)) return 0;
  LineEndWiring start(*diagram, *line, true), end(*diagram, *line, false);
  // A reversal moves both ends and obeys the rules of a moved end: a fork's root, whose end
  // would leave the fork, and a branch, whose end would come onto it, keep their ends.
  if (EndRefused(end, newEnd)) return 0;
  const GPoint q{window_ ? window_->MouseX() : 0, window_ ? window_->MouseY() : 0};
  if (newStart == end.Current() && newEnd == start.Current() && newStart != newEnd) {
    start.ClearConnector();
    end.ClearConnector();
    line->Reverse();
    if (GPath* path = line->GetPath(); path && diagram->LayoutDiagram()) {
      GDiagram& layout = *diagram->LayoutDiagram();
      layout.ChangePathEnds_D(path, path->getEndNode(), path->getBeginNode());
      if (GEPin* pin = line->GetStartPin()) start.SetConnector(*pin);
      if (GEPin* pin = line->GetEndPin()) end.SetConnector(*pin);
    }
  } else {
    Rewire(start, newStart, q);
    Rewire(end, newEnd, q);
  }
  diagram->Refresh();
  if (diagram == active_) {
    line->Invalidate(Window());
    if (OverviewOpen()) RepaintOverview();
  }
  return 1;
}
