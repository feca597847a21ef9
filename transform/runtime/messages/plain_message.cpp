#include "t7/plain_message.h"

#include "platform/codepage.h"
#include "platform/ui_services.h"

namespace t7 {

void showPlainMessage(const std::string& text) {
  platform::showMessage(u"", platform::ansiToWide(text), platform::MessageIcon::None, platform::ButtonOk);
}

}  // namespace t7
