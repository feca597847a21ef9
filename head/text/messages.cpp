#include "head/messages.h"

#include "access/entry.h"
#include "head/debug_output.h"
#include "platform/ui_services.h"
#include "text/project_code_page.h"

extern "C" {

void VL_Mavo_OkDialog(const char16_t* text) noexcept {
  head::detail::guardedEntry(__func__, [&] {
    // The box shows the 8-bit form, so characters the project code page lacks show as "?".
    const std::string ansi = head::detail::wideToProjectAnsi(head::detail::wideArgument(text));
    platform::showMessage(u"Tolvo", head::detail::projectAnsiToWide(ansi), platform::MessageIcon::Warning,
                          platform::ButtonOk);
  });
}

bool VL_Mavo_ShowMessage() noexcept {
  DebugOutputC("ShowMessage");
  return true;
}

}  // extern "C"
