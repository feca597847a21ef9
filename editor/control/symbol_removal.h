#pragma once
// Removing a symbol, or the active symbol or the selection, with the host asked first.
#include <cstdint>

class GEDiagram;
class GESession;

// 1 when removed, 0 when the host or the diagram refused, 2 when there was nothing to remove.
int32_t RemoveSymbol(GESession& session, GEDiagram* diagram, int32_t symbolId);
