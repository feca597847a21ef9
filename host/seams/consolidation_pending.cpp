// Stand-in for consolidation: the editor diagram is not brought in line with the repository.
#include "window/diagram_storage.h"

namespace host {

void ReapplyElementStyles(TMyMDIForm&) {}
void ReconcileEditorDiagram(TMyMDIForm&) {}

}  // namespace host
