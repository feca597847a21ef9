/*
 * Remembers which paths it switched, so that the destructor turns back those and leaves lines that
 * were rectilinear before alone; the paths must outlive it.
 */
#include "driver/polylines_on_tracks.h"

#include "darvik/diagram.h"

PolylinesOnTracks::PolylinesOnTracks(GDiagram& diagram, bool active) {
  if (!active) return;
  for (int32_t i = 0; i < diagram.pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(diagram.pathList->Get(i));
    if (path->shape != pathtype::polyline) continue;
    path->shape = pathtype::rectilinear;
    switched_.push_back(path);
  }
}

PolylinesOnTracks::~PolylinesOnTracks() {
  for (GPath* path : switched_) path->shape = pathtype::polyline;
}
