/*
 * Refreshes a diagram with its layout held at manual, then restores its layout type and the
 * matching style.
 */
#include "persistence/after_load.h"

#include "darvik/diagram.h"
#include "plano/diagram.h"

layoutMode LayoutModeOf(const GEDiagram& diagram) {
  // Flow layout other than the matrix is re-placed automatically.
  if (diagram.LayoutType == 2 && diagram.Layout != 8) return layoutMode::automatic;
  return layoutMode(uint8_t(diagram.LayoutType));
}

void RefreshKeepingGeometry(GEDiagram& diagram) {
  diagram.CompartmentsArranged();
  diagram.LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
  const int32_t layoutType = diagram.LayoutType;
  diagram.LayoutType = 1;
  diagram.Refresh();
  diagram.LayoutType = layoutType;
  // LayoutModeOf reads LayoutType, so that must be restored first.
  diagram.LayoutDiagram()->SetLayoutStyle_noUpdate(LayoutModeOf(diagram));
}
