// The printing and export library's entries. No exception leaves an entry: it is reported and
// the entry answers as when nothing was done.
#include <cstdio>
#include <exception>

#include "html/project_export.h"
#include "htmlexport/pexo.h"
#include "manager/manager.h"
#include "platform/format.h"
#include "platform/ui_services.h"

namespace pexo {
namespace {

void ReportFailure(const char* entry, const char* reason) noexcept {
  std::fprintf(stderr, "%s: %s\n", entry, reason);
  try {
    platform::showMessage(u"Error", platform::Format(u"%s: %s", {entry, reason}), platform::MessageIcon::Error);
  } catch (...) {
    // The error stream already has it.
  }
}

template <typename Result, typename Body>
Result Guarded(const char* entry, Result failure, Body body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    ReportFailure(entry, error.what());
  } catch (...) {
    ReportFailure(entry, "unknown exception");
  }
  return failure;
}

}  // namespace
}  // namespace pexo

extern "C" {

void VL_Pexo_Init() noexcept {
  pexo::Guarded(__func__, 0, [] {
    pexo::createManager();
    return 0;
  });
}

bool VL_Pexo_OpenProject() noexcept {
  if (pexo::MyManager* manager = pexo::manager()) manager->RequestRebind();
  return true;
}

bool VL_Pexo_CreateProject() noexcept { return VL_Pexo_OpenProject(); }

int32_t VL_Pexo_PrintDiagram(int32_t diagramId) noexcept {
  return pexo::Guarded(__func__, 0, [&] {
    pexo::MyManager* manager = pexo::manager();
    return manager ? manager->PrintDiagram(diagramId) : 0;
  });
}

int32_t VL_Pexo_ExportProjectToHTML() noexcept {
  return pexo::Guarded(__func__, 0, [] {
    if (pexo::MyManager* manager = pexo::manager()) pexo::ExportProjectToHtml(*manager);
    return 0;
  });
}

void VL_Pexo_Release() noexcept {
  pexo::Guarded(__func__, 0, [] {
    pexo::releaseManager();
    return 0;
  });
}

}  // extern "C"
