/*
 * Keeps one list for the whole process, which the C entries below append to and the tests read or
 * clear. Entries pile up from test to test until someone clears them.
 */
#include "support/engine_calls.h"

#include "host/trovi.h"
#include "htmlexport/pexo.h"

namespace vltree::testing {

std::vector<std::string>& engineCalls() {
  static std::vector<std::string> calls;
  return calls;
}

}  // namespace vltree::testing

using vltree::testing::engineCalls;

extern "C" {

QWidget* VL_Trovi_OpenEditor(int32_t, int32_t diagramId, int32_t) noexcept {
  engineCalls().push_back("VL_Trovi_OpenEditor " + std::to_string(diagramId));
  // No editor window is made; only the diagram's identifier is kept.
  return nullptr;
}

int32_t VL_Pexo_PrintDiagram(int32_t diagramId) noexcept {
  engineCalls().push_back("VL_Pexo_PrintDiagram " + std::to_string(diagramId));
  return 17;
}

int32_t VL_Pexo_ExportProjectToHTML() noexcept {
  engineCalls().push_back("VL_Pexo_ExportProjectToHTML");
  return 1;
}

}  // extern "C"
