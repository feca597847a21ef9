// Stand-ins until the clipboard and the animation are built.
#include "plano/session.h"

int32_t GESession::CopyToClipboard(GEDiagram*, int32_t, int32_t) { return 0; }

int32_t GESession::PasteFromClipboard(GEDiagram*, int32_t) { return 0; }

void GESession::PastePlaced(int32_t, int32_t, const GERect&) {}

int32_t GESession::StartAnimation(int32_t, int32_t, int32_t) { return 0; }
