#pragma once
// Manual mode: labels that have no place yet get one by fixed rules; placed labels stay.
class GDiagram;

namespace labels {

void PlaceNewLabelsByRules(GDiagram& diagram);

}  // namespace labels
