// Where a dragged end may go: an end on a box or pin attaches there, on a line it rides on that
// line's path, on empty space it becomes free; only a start may go onto a fork, and not onto the
// fork its line ends at. No end goes where its line would close a ring of lines.
#include "interaction/end_drop.h"

#include "plano/beep.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/line_rings.h"
#include "plano/lines.h"
#include "plano/session.h"

EndDrop::EndDrop(GESession& session, GEDiagram& diagram, GELine& line, bool isStart, const GPoint& at)
    : session_(session),
      diagram_(diagram),
      line_(line),
      lineId_(line.GetId()),
      isStart_(isStart),
      at_(at),
      end_(diagram, line, isStart) {}

EndDrop::Target EndDrop::FindTarget() const {
  Target target;
  if ((target.fork = diagram_.ForkAt(at_.x, at_.y))) return target;
  if ((target.line = diagram_.LineAt(at_.x, at_.y, &line_))) return target;
  target.boxOrPin = diagram_.BoxOrPinAt(at_.x, at_.y);
  return target;
}

bool EndDrop::Run() {
  const Target target = FindTarget();
  if (target.fork) return ToFork(*target.fork);
  if (target.line) return ToLine(*target.line);
  if (target.boxOrPin) return ToBoxOrPin(*target.boxOrPin);
  return ToNothing();
}

bool EndDrop::Ask(GEGraphicalSymbol* symbol) {
  const int32_t symbolId = symbol ? symbol->GetId() : 0;
  const bool refused = session_.ReconnectLineEnd(line_, symbol, isStart_);
  // The host may have deleted the line, the new end or the whole diagram while it answered.
  const bool intact = session_.GetActiveDiagram() == &diagram_ && session_.FindObject(lineId_) == &line_ &&
                      (!symbol || session_.FindObject(symbolId) == symbol);
  if (refused && intact) GEBeep();
  return !refused && intact;
}

bool EndDrop::ToFork(GEGraphicalSymbol& fork) {
  if (!isStart_ || GELine::JoinsAForkToItself(&fork, line_.GetEnd()) || ClosesARing(fork)) {
    GEBeep();
    return false;
  }
  if (end_.Symbol() == &fork) return true;
  if (!Ask(&fork)) return false;
  end_.LeaveFork();
  end_.ClearConnector();
  end_.AttachNode(fork);
  end_.SetSymbol(&fork);
  return true;
}

bool EndDrop::ToLine(GELine& carrier) {
  if (ClosesARing(carrier)) {
    GEBeep();
    return false;
  }
  if (end_.IsFree()) {
    if (end_.Symbol() != &carrier) {
      if (!Ask(&carrier)) return false;
      end_.Associate(&carrier);
    }
    end_.MoveSupport(at_);
  } else {
    if (!Ask(&carrier)) return false;
    end_.ClearConnector();
    end_.NewSupport(at_, &carrier);
    end_.LeaveFork();
  }
  end_.SetSymbol(&carrier);
  return true;
}

bool EndDrop::ToBoxOrPin(GEGraphicalSymbol& symbol) {
  const GEGraphicalSymbol* current = end_.Symbol();
  if (current && current->IsBox() && !end_.IsFree()) return ToBoxOrPinFromBox(symbol);
  if (!Ask(&symbol)) return false;
  end_.LeaveFork();
  Attach(symbol);
  end_.SetSymbol(&symbol);
  return true;
}

// An end on a box: another box or a pin of another box moves it; a pin of the same box changes
// only the connector; the box itself drops the end's pin.
bool EndDrop::ToBoxOrPinFromBox(GEGraphicalSymbol& symbol) {
  GEGraphicalSymbol* box = end_.Symbol();
  GEPin* pin = symbol.IsPin() ? static_cast<GEPin*>(&symbol) : nullptr;
  if (pin && pin->GetOwner() == box) {
    if (pin == end_.Pin()) return true;
    if (!Ask(pin)) return false;
    end_.SetConnector(*pin);
  } else if (&symbol == box) {
    if (!end_.Pin()) return true;
    if (!Ask(box)) return false;
    end_.ClearConnector();
  } else {
    if (!Ask(&symbol)) return false;
    end_.ClearConnector();
    Attach(symbol);
  }
  end_.SetSymbol(&symbol);
  return true;
}

bool EndDrop::ToNothing() {
  if (end_.IsFree()) {
    if (end_.Symbol()) {
      if (!Ask(nullptr)) return false;
      end_.Associate(nullptr);
    }
    end_.MoveSupport(at_);
  } else {
    if (!Ask(nullptr)) return false;
    end_.ClearConnector();
    end_.NewSupport(at_, nullptr);
    end_.LeaveFork();
  }
  end_.SetSymbol(nullptr);
  return true;
}

bool EndDrop::ClosesARing(const GEGraphicalSymbol& target) const {
  return WouldCloseARing(diagram_, &line_, isStart_ ? &target : line_.GetStart(), isStart_ ? line_.GetEnd() : &target);
}

void EndDrop::Attach(GEGraphicalSymbol& symbol) {
  if (symbol.IsPin()) return end_.AttachPin(static_cast<GEPin&>(symbol));
  end_.AttachNode(symbol);
}
