// Starting, opening, creating and closing projects and tools: the engines are told in a fixed
// order, then the main transformation hears of the project through an event object.
#include "access/entry.h"
#include "chain/command_chain.h"
#include "chain/command_classes.h"
#include "chain/repository_values.h"
#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "head/libraries.h"
#include "head/window_access.h"
#include "host/trovi.h"
#include "htmlexport/pexo.h"
#include "loading/transformation_libraries.h"
#include "platform/bstr.h"
#include "tree/vl_tree.h"

namespace head::detail {
namespace {

// Every project export: the classes are resolved and the chain reset, the engines are told in
// their order, then the event named after the project goes to the main transformation.
template <typename TellEngines>
bool startProject(const char* entry, TellEngines tellEngines, int32_t CommandClassIds::*eventClass) {
  guardedEntry(entry, [&] {
    ResolveCommandTypeIds();
    ResetCommandChain();
    tellEngines();
    const platform::BstrHolder projectName(VL_Mavo_GetProjectNameW());
    setPropertyText(CreateEventObject(commandClasses().*eventClass), commandClasses().eventInfo, projectName.text());
    VL_Mavo_CallTransformationMain();
    // The tree was shown before the transformations made the project's diagrams.
    VL_Tree_Refresh();
  });
  return true;
}

}  // namespace
}  // namespace head::detail

extern "C" {

void VL_Mavo_BiblInit(head::MainWindowAccess* mainForm, QApplication* application, QScreen* screen) noexcept {
  head::detail::guardedEntry(__func__, [&] {
    head::setMainWindow(mainForm, application, screen);
    head::detail::clearAtExitRequest();
    VL_Trovi_Init();
    VL_Tree_Init();
    VL_Pexo_Init();
  });
}

bool VL_Mavo_OpenProject() noexcept {
  using namespace head::detail;
  return startProject(
      __func__,
      [] {
        VL_Trovi_OpenProject();
        VL_Tree_OpenProject();
        VL_Pexo_OpenProject();
      },
      &CommandClassIds::openProjectEvent);
}

// The print library is told as well: a project made into the folder of the one it printed last
// would otherwise be printed with that project's metamodel.
bool VL_Mavo_CreateProject() noexcept {
  using namespace head::detail;
  return startProject(
      __func__,
      [] {
        VL_Trovi_CreateProject();
        VL_Tree_CreateProject();
        VL_Pexo_CreateProject();
      },
      &CommandClassIds::createProjectEvent);
}

bool VL_Mavo_CreateTool() noexcept {
  using namespace head::detail;
  // The tool's metamodel and default definition must exist before the classes are resolved.
  guardedEntry(__func__, [] {
    CallMetaLibMain();
    CallConstLibMain();
  });
  return startProject(
      __func__,
      [] {
        VL_Trovi_CreateProject();
        VL_Tree_CreateProject();
        VL_Pexo_CreateProject();
      },
      &CommandClassIds::createProjectEvent);
}

bool VL_Mavo_CloseProject() noexcept {
  return head::detail::guardedEntry(__func__, false, [] {
    VL_Mavo_CallFormara("FinalizeFormara");
    const bool closed = VL_Trovi_CloseProject();
    head::detail::ForgetCommandChain();
    head::detail::ForgetCommandTypeIds();
    return closed;
  });
}

bool VL_Mavo_BiblExit() noexcept {
  head::detail::guardedEntry(__func__, [] {
    head::detail::callAtExitRequest();
    VL_Tree_Close();
    VL_Trovi_Close();
    VL_Pexo_Release();
  });
  return true;
}

}  // extern "C"
