// The members for symbols the user points to, the mouse point, the active symbol and the
// selection.
#include "control/lookup.h"
#include "control/member_work/window_members.h"
#include "control/symbol_lookup.h"
#include "plano/boxes.h"
#include "plano/editor_window.h"
#include "plano/lines.h"

// The window is asked only when a diagram is active; without one the answer is false and no new
// box is begun.
bool GEWindowMembers::UserNewBox() { return session_.GetActiveDiagram() && window_.UserNewBox(); }

bool GEWindowMembers::UserNewLine(int32_t type) {
  if (!session_.GetActiveDiagram()) return false;
  // Only the low seven bits choose the type, so 130 is compared as 2. A value that does not match
  // the rectilinear type then starts a polyline, so no type is refused.
  return window_.UserNewLine((type & 127) == kRectilinearLine ? kRectilinearLine : kPolyline);
}

void GEWindowMembers::CancelUserNew() { window_.CancelUserNew(); }

int32_t GEWindowMembers::SymbolHitted() const { return session_.HitSymbol; }

// Reads the same session field as SymbolHitted, so the two members give the same answer at any
// moment.
int32_t GEWindowMembers::NewLineStartBox() const { return session_.HitSymbol; }

int32_t GEWindowMembers::NewLineEndBox() const { return session_.NewLineEnd; }

// A template of another class than the new symbol's would lend it a layout it does not have:
// such a template counts as none.
int32_t GEWindowMembers::UserBoxCreate(int32_t templateId) {
  // FindAs serves only as a test of the kind here: the session receives the identifier, not the
  // object. The pin and line members below do the same with their own kinds.
  return session_.CreateUserBox(FindAs<GEBox>(session_, templateId) ? templateId : 0);
}

int32_t GEWindowMembers::UserPinCreate(int32_t templateId) {
  return session_.CreateUserPin(FindAs<GEPin>(session_, templateId) ? templateId : 0);
}

int32_t GEWindowMembers::UserLineCreate(int32_t templateId) {
  return session_.CreateUserLine(FindAs<GELine>(session_, templateId) ? templateId : 0);
}

int32_t GEWindowMembers::CompartmentHitted() const { return session_.CompartmentHit(); }

int32_t GEWindowMembers::GetMousePositionX() const { return window_.MouseX(); }

int32_t GEWindowMembers::GetMousePositionY() const { return window_.MouseY(); }

// 0 means that no diagram is active or that the active diagram has no active symbol.
int32_t GEWindowMembers::DiagramGetActiveSymbol() const {
  const GEDiagram* diagram = session_.GetActiveDiagram();
  const GEGraphicalSymbol* symbol = diagram ? diagram->GetActiveSymbol() : nullptr;
  return symbol ? symbol->GetId() : 0;
}

void GEWindowMembers::DiagramSetActiveSymbol(int32_t id) {
  GEDiagram* diagram = session_.GetActiveDiagram();
  if (!diagram) return;
  // No symbol where none is active is the same symbol again: nothing to report.
  GEGraphicalSymbol* symbol = SymbolIn(session_, *diagram, id);
  // When SymbolIn finds nothing while a symbol is active, null is passed on and takes that
  // symbol's place.
  if (symbol != diagram->GetActiveSymbol()) diagram->SetActiveSymbol(symbol);
}

int32_t GEWindowMembers::DiagramGetSelectedCount(int32_t diagramId, int32_t classCode) const {
  const GEDiagram* diagram = session_.FindDiagram(diagramId);
  return diagram ? diagram->GetSelectedCount(classCode) : 0;
}

// The index is left to GetSelected, whose null becomes 0, the same answer as for an unknown
// diagram.
int32_t GEWindowMembers::DiagramGetSelected(int32_t diagramId, int32_t classCode, int32_t index) const {
  const GEDiagram* diagram = session_.FindDiagram(diagramId);
  const GEGraphicalSymbol* symbol = diagram ? diagram->GetSelected(classCode, index) : nullptr;
  return symbol ? symbol->GetId() : 0;
}

// A nonzero id selects that one symbol and leaves classCode unused. With id 0, classCode decides:
// 0 or more goes to SelectClass, and a negative one goes to the whole session.
void GEWindowMembers::DiagramSetSelected(int32_t diagramId, int32_t classCode, int32_t id) {
  // This case comes before the diagram lookup because it does not use diagramId: with id 0 and
  // classCode -1 it works even when diagramId names no diagram.
  if (id == 0 && classCode < 0) {
    session_.InvalidateSelection();
    return;
  }
  GEDiagram* diagram = session_.FindDiagram(diagramId);
  if (!diagram) return;
  if (id == 0) {
    diagram->SelectClass(classCode);
  } else if (GEGraphicalSymbol* symbol = SymbolIn(session_, *diagram, id)) {
    diagram->Select(symbol);
  }
}
