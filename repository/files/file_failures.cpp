#include "files/file_failures.h"

#include <cstring>

#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/messages.h"

void ShowFileFailure(int errorNumber, std::u16string_view warning, std::u16string_view a1, std::u16string_view a2) {
  platform::showMessage(u"GetLastError", platform::fromUtf8(std::strerror(errorNumber)),
                        platform::MessageIcon::Information, platform::ButtonOk);
  MXXW(warning, a1, a2);
}
