// Stand-ins until pictures of diagrams are built: saving and copying them fail.
#include "plano/session.h"

int32_t GESession::SaveAsPicture(GEDiagram*, const WideString&) { return 0; }

void GESession::CopyPicture(int32_t) {}
