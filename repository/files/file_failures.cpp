#include "files/file_failures.h"

#include "files/message_format.h"
#include <cstring>

#include "platform/ui_services.h"
#include "platform/wide_string.h"
#include "repository/messages.h"

// The box names the file and the system's reason together: the repository's own warning may
// go to the log window while a project opens, so the box may be all the user sees.
void ShowFileFailure(int errorNumber, std::u16string_view warning, std::u16string_view a1, std::u16string_view a2) {
  const WideString reason = platform::fromUtf8(std::strerror(errorNumber));
  platform::showMessage(u"GetLastError", FormatMessage(warning, a1, a2, {}) + u"\n" + reason,
                        platform::MessageIcon::Information, platform::ButtonOk);
  MXXW(warning, a1, a2);
}
