/*
 * Creates a line in the active diagram with the editor window's points, or with none when there is
 * no window.
 */
#include "control/user_line.h"

#include "control/symbol_lookup.h"
#include "plano/editor_window.h"
#include "plano/session.h"

GELine* CreateUserLine(GESession& session, GEGraphicalObject* templ, int32_t startId, int32_t endId, int32_t type) {
  GEDiagram* diagram = session.GetActiveDiagram();
  if (!diagram) return nullptr;
  const PointCollection none;
  const PointCollection& points = session.EditorWindow() ? session.EditorWindow()->Points() : none;
  // An id that names no symbol of this diagram becomes a null end.
  return diagram->CreateLineWithPoints(templ, SymbolIn(session, *diagram, startId),
                                       SymbolIn(session, *diagram, endId), points, type);
}
