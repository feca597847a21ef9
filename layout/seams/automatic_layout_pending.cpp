// Stand-ins for the drawing engines of automatic layout until that layer joins the library: each
// does the least the flat layout relies on.
#include "seams/automatic_layout.h"

int PlanarDrawing(int32_t, int32_t, int32_t, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*) {
  return 0;
}

TSpringLay::TSpringLay(int32_t, int32_t) {}

void TSpringLay::Layout(int32_t, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, bool) {}
