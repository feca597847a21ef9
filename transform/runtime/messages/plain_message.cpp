/*
 * Shows a text in a box with no icon and an OK button, converting 8-bit text to wide first.
 */
#include "t7/plain_message.h"

#include "platform/codepage.h"
#include "platform/ui_services.h"

namespace t7 {

void showPlainMessage(const std::string& text) { showPlainMessage(platform::ansiToWide(text)); }

void showPlainMessage(std::u16string_view text) {
  platform::showMessage(u"", text, platform::MessageIcon::None, platform::ButtonOk);
}

}  // namespace t7
