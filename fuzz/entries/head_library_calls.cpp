// The head library's calls that the dialog engine's own host makes. The fuzz targets build the
// engine without the head library and give it a host of their own, so these are never reached;
// they answer as a program without a chain or a main window would.
#include "head/command_chain.h"
#include "head/libraries.h"
#include "head/window_access.h"

extern "C" {

int32_t VL_Mavo_GetFirstCommand() noexcept { return 0; }
void VL_Mavo_EnqueueCmd() noexcept {}
int32_t VL_Mavo_CallTransform(const char*, const char*) noexcept { return 0; }
QWidget* VL_Mavo_GetMainHandle() noexcept { return nullptr; }
head::MainWindowAccess* VL_Mavo_GetMainForm() noexcept { return nullptr; }

}  // extern "C"
