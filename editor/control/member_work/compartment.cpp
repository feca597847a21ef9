// The members on a symbol's compartments and on one compartment.
#include "control/lookup.h"
#include "control/member_work/window_members.h"

// The symbol must already belong to a diagram, otherwise nothing is created and the answer is 0. A
// template identifier that names no compartment is passed on as null.
int32_t GEWindowMembers::SymbolCreateCompartment(int32_t id, int32_t templateId) {
  auto* symbol = FindAs<GEGraphicalSymbol>(session_, id);
  if (!symbol || !symbol->FindDiagram()) return 0;
  return symbol->CreateCompartment(FindAs<GECompartment>(session_, templateId))->GetId();
}

// The index goes to the symbol unchecked by this member; null from GetCompartment becomes 0.
int32_t GEWindowMembers::SymbolGetCompartment(int32_t id, int32_t index) const {
  const auto* symbol = FindAs<GEGraphicalSymbol>(session_, id);
  const GECompartment* compartment = symbol ? symbol->GetCompartment(index) : nullptr;
  return compartment ? compartment->GetId() : 0;
}

int32_t GEWindowMembers::SymbolGetCompartmentCount(int32_t id) const {
  const auto* symbol = FindAs<GEGraphicalSymbol>(session_, id);
  return symbol ? symbol->GetCompartmentCount() : 0;
}

// The answer is whatever RemoveCompartment returns, and 0 when the identifier names no such
// symbol.
int32_t GEWindowMembers::SymbolRemoveCompartment(int32_t id, int32_t index) {
  auto* symbol = FindAs<GEGraphicalSymbol>(session_, id);
  return symbol ? symbol->RemoveCompartment(index) : 0;
}

// Arranging needs the diagram as an argument, so a symbol that belongs to none keeps its
// arrangement.
void GEWindowMembers::SymbolRearrangeCompartments(int32_t id) {
  auto* symbol = FindAs<GEGraphicalSymbol>(session_, id);
  GEDiagram* diagram = symbol ? symbol->FindDiagram() : nullptr;
  if (diagram) symbol->ArrangeCompartments(*diagram);
}

// An empty text can mean an empty compartment or an identifier that names no compartment.
WideString GEWindowMembers::CompartmentGetText(int32_t id) const {
  const auto* compartment = FindAs<GECompartment>(session_, id);
  return compartment ? compartment->GetText() : WideString();
}

void GEWindowMembers::CompartmentSetText(int32_t id, const WideString& text) {
  if (auto* compartment = FindAs<GECompartment>(session_, id)) compartment->SetText(text);
}

void GEWindowMembers::CompartmentSetFont(int32_t id, int32_t points, int32_t style, int32_t charSet, int32_t color,
                                         const WideString& faceName) {
  if (auto* compartment = FindAs<GECompartment>(session_, id)) {
    // The character set keeps only its low eight bits, so 257 arrives as 1 and -1 as 255. The
    // color keeps all its bits and only loses its sign: -1 arrives as 0xFFFFFFFF.
    compartment->SetFont(points, style, uint8_t(charSet), uint32_t(color), faceName);
  }
}

void GEWindowMembers::CompartmentSetAdjustment(int32_t id, int32_t adjustment) {
  if (auto* compartment = FindAs<GECompartment>(session_, id)) compartment->SetAdjustment(adjustment);
}

void GEWindowMembers::CompartmentSetAlignment(int32_t id, int32_t alignment) {
  if (auto* compartment = FindAs<GECompartment>(session_, id)) compartment->SetAlignment(alignment);
}
