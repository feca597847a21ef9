#pragma once
// Symbols named by the host, as far as they belong to the diagram at hand: a symbol of another
// diagram is a caller error and counts as none.
#include <cstdint>

#include "plano/diagram.h"
#include "plano/session.h"

inline GEGraphicalSymbol* SymbolIn(const GESession& session, const GEDiagram& diagram, int32_t id) {
  auto* symbol = dynamic_cast<GEGraphicalSymbol*>(session.FindObject(id));
  return symbol && !symbol->IsDiagram() && symbol->FindDiagram() == &diagram ? symbol : nullptr;
}
