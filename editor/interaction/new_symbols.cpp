// New boxes, pins and lines: the window reports the user's click or drawn line, and the host
// creates the symbol from inside that report.
#include "interaction/user_line.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

// New symbols are placed where the user clicked, centred at the point once laid out.
constexpr uint8_t kUserPlaced = kChangedPosition | kChangedCentrePosition;

// A new line's end attaches to a fork, else a line, else the innermost box or pin there.
GEGraphicalSymbol* EndSymbolAt(const GEDiagram& diagram, const GPoint& p) {
  if (GEFork* fork = diagram.ForkAt(p.x, p.y)) return fork;
  if (GELine* line = diagram.LineAt(p.x, p.y, nullptr)) return line;
  return diagram.BoxOrPinAt(p.x, p.y);
}

// The end's identifier (0 for none); an end on a symbol counts at the symbol's centre.
int32_t ResolveEnd(const GEDiagram& diagram, GPoint& p) {
  GEGraphicalSymbol* symbol = EndSymbolAt(diagram, p);
  if (!symbol) return 0;
  GERect bounds;
  symbol->GetBounds(bounds);
  p = {bounds.left + (bounds.right - bounds.left) / 2, bounds.top + (bounds.bottom - bounds.top) / 2};
  return symbol->GetId();
}

// The user's new symbol lies at the point of the last new-box report.
int32_t PlaceAt(GEGraphicalObject& symbol, const GECallbackRecord& record) {
  symbol.X = record.MouseX;
  symbol.Y = record.MouseY;
  symbol.SetFlag(kUserPlaced);
  return symbol.GetId();
}

}  // namespace

void GESession::FireNewBox() {
  GEGraphicalSymbol* active = active_ ? active_->GetActiveSymbol() : nullptr;
  HitSymbol = active ? active->GetId() : 0;
  record_.SymbolId = HitSymbol;
  record_.MouseX = window_ ? window_->MouseX() : 0;
  record_.MouseY = window_ ? window_->MouseY() : 0;
  FireCallback(cbt_NewBox, record_);
}

void GESession::FireNewLine(int32_t type) {
  if (!active_ || !window_ || window_->Points().Count() == 0) return;
  const PointCollection& points = window_->Points();
  GPoint first = points.At(0);
  GPoint last = points.At(points.Count() - 1);
  HitSymbol = ResolveEnd(*active_, first);
  NewLineEnd = ResolveEnd(*active_, last);
  record_.MouseX = (first.x + last.x) / 2;
  record_.MouseY = (first.y + last.y) / 2;
  NewLineType = type;
  FireCallback(cbt_NewLine, record_);
}

int32_t GESession::CreateUserBox(int32_t templateId) {
  if (!active_) return 0;
  auto* templ = dynamic_cast<GEGraphicalObject*>(FindObject(templateId));
  return PlaceAt(*active_->CreateBoxFrom(templ), record_);
}

int32_t GESession::CreateUserPin(int32_t templateId) {
  auto* box = dynamic_cast<GEBox*>(FindObject(HitSymbol));
  if (!box) return 0;
  auto* templ = dynamic_cast<GEGraphicalObject*>(FindObject(templateId));
  return PlaceAt(*box->AddPin(templ), record_);
}

int32_t GESession::CreateUserLine(int32_t templateId) {
  if (!window_) return 0;
  auto* templ = dynamic_cast<GEGraphicalObject*>(FindObject(templateId));
  GELine* line = ::CreateUserLine(*this, templ, HitSymbol, NewLineEnd, NewLineType);
  return line ? line->GetId() : 0;
}

GELine* CreateUserLine(GESession& session, GEGraphicalObject* templ, int32_t startId, int32_t endId, int32_t type) {
  GEDiagram* diagram = session.GetActiveDiagram();
  if (!diagram) return nullptr;
  auto symbolIn = [&](int32_t id) {
    auto* symbol = dynamic_cast<GEGraphicalSymbol*>(session.FindObject(id));
    return symbol && symbol->FindDiagram() == diagram ? symbol : nullptr;
  };
  const PointCollection none;
  const PointCollection& points = session.EditorWindow() ? session.EditorWindow()->Points() : none;
  return diagram->CreateLineWithPoints(templ, symbolIn(startId), symbolIn(endId), points, type);
}
