// Stand-ins until the style dialogs and the overview window are built: the dialogs answer
// Cancel and the overview is never shown.
#include "plano/session.h"

int32_t GESession::SymbolStyleDialog(int32_t) { return 0; }

int32_t GESession::AlignSizeDialog() { return 0; }

bool GESession::OverviewOpen() const { return false; }

void GESession::RepaintOverview() {}

void GESession::OpenOverview() {}

bool GESession::OverviewOption(int32_t code, intptr_t) { return code >= 57 && code <= 60; }
