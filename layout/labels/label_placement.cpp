// Places the labels of paths, nodes and connectors after routing and after every edit.
#include "darvik/diagram.h"
#include "labels/label_assigner.h"
#include "labels/label_geometry.h"
#include "labels/manual_labels.h"
#include "labels/rectilinear_labels.h"

namespace {

// Labels of rectilinear paths go beside their segments; the normalisation then re-places the
// diagram with them, keeping each label's anchored edge on its segment.
void placeRectilinearLabels(GDiagram& diagram) {
  // Without labels the layout is not worth collecting.
  if (!labels::HasRectilinearLabels(diagram)) return;
  labels::RectilinearLayout layout = labels::CollectRectilinearLayout(diagram);
  labels::FindFreeRegions(layout, diagram.delta);
  labels::PlaceInRegions(layout, diagram.delta);
  labels::WriteAnchored(layout, diagram.delta);
  try {
    diagram.Normalize_internal(true, false);
  } catch (...) {
    labels::ReleaseAnchors(layout);
    throw;
  }
  labels::ReleaseAnchors(layout);
}

}  // namespace

void GDiagram::AdjustPathLabels() {
  // Stored geometry beyond the limits of the sweeps is left as it is.
  if (!labels::GeometryInRange(*this)) return;
  if (IsManual()) {
    ConnectPathEnds();
    labels::PlaceNewLabelsByRules(*this);
    return;
  }
  placeRectilinearLabels(*this);
  ConnectPathEnds();
  OblLabelAssigner().Assign(*this);
}
