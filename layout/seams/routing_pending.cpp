// Stand-in for the path-label placement until it joins the library: labels stay where they are.
#include "darvik/diagram.h"

void GDiagram::AdjustPathLabels() {}
