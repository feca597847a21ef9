// Stand-ins for automatic layout and compaction until that layer joins the library: each does the
// least the editing operations rely on. Replacing this file replaces them all.
#include <algorithm>

#include "darvik/diagram.h"
#include "seams/automatic_layout.h"

void GDiagram::Normalize_i() {
  lastQueryX = lastQueryY = kNoQuery;
  if (mode == layoutMode::matrix) {
    for (int32_t i = 0; i < pathList->Count(); ++i) static_cast<GPath*>(pathList->Get(i))->DelPoint();
  }
  if (IsManual()) return;
  // Nodes grow to their minimum size around their centre; overlaps stay until compaction exists.
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    auto* node = static_cast<GNode*>(nodes->Get(i));
    const int32_t width = std::max(node->rect.l, node->GetMinL());
    const int32_t height = std::max(node->rect.h, node->GetMinH());
    node->rect.x -= (width - node->rect.l) / 2;
    node->rect.y -= (height - node->rect.h) / 2;
    node->rect.l = width;
    node->rect.h = height;
  }
}

void GDiagram::Compress(int32_t, float) {}

// The router's normalisation after routing: nothing moves until compaction exists.
void GDiagram::Normalize_internal(bool, bool) {}

void GDiagram::AdjustSupport(int32_t) {}

int PlanarDrawing(int32_t, int32_t, int32_t, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*) {
  return 0;
}

TSpringLay::TSpringLay(int32_t, int32_t) {}

void TSpringLay::Layout(int32_t, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, bool) {}
