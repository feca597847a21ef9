/*
 * Passes the engine's requests on to the head library unless setHost has put another host in
 * place. The replacement is kept as a plain pointer and not owned, so it must stay alive until it
 * is replaced.
 */
#include "state/dialog_host.h"

#include "head/command_chain.h"
#include "head/libraries.h"
#include "head/window_access.h"

namespace formara {
namespace {

class HeadLibraryHost final : public DialogHost {
 public:
  int32_t firstCommand() override { return VL_Mavo_GetFirstCommand(); }
  void enqueueCommand() override { VL_Mavo_EnqueueCmd(); }
  bool callTransform(const char* library, const char* entry) override {
    // Any answer other than 1 counts as not found.
    return VL_Mavo_CallTransform(library, entry) == 1;
  }
  QWidget* mainWindow() override { return VL_Mavo_GetMainHandle(); }
  QMdiArea* mdiArea() override {
    head::MainWindowAccess* main = VL_Mavo_GetMainForm();
    return main ? main->mdiArea() : nullptr;
  }
};

HeadLibraryHost gHeadLibrary;
DialogHost* gHost = &gHeadLibrary;

}  // namespace

DialogHost& host() { return *gHost; }
void setHost(DialogHost* replacement) { gHost = replacement ? replacement : &gHeadLibrary; }

}  // namespace formara
