// Stand-in until the diagram's recalculation arrives: loading asks for a refresh, which for
// now changes nothing, so a loaded diagram keeps the geometry it was read with.
#include "plano/diagram.h"

void GEDiagram::Refresh() {}
