/*
 * Shows a warning whose text, unlike its caption, first goes to 8-bit and back, losing what the
 * code page lacks.
 */
#include "chain/warning_box.h"

#include "platform/codepage.h"
#include "platform/ui_services.h"

namespace head::detail {

void showWarning(std::u16string_view caption, std::u16string_view text) {
  platform::showMessage(caption, platform::ansiToWide(platform::wideToAnsi(text)), platform::MessageIcon::Warning,
                        platform::ButtonOk);
}

}  // namespace head::detail
