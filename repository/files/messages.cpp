/*
 * Fills a message format with up to three arguments and passes the text to a warning box, the
 * message log or a yes/no question. The exported pointer entries turn their arguments into views
 * and call the view overloads of the same name. Those share FormatMessage, so the length limits
 * hold on both paths.
 */
#include "repository/messages.h"

#include "files/message_format.h"
#include "platform/format.h"
#include "platform/vcl.h"
#include "repository/message_log.h"

namespace {

// The shared formatting buffer of the message layer holds 1024 characters with its end mark.
constexpr size_t kTextLength = 1023;

// A view built straight from a null pointer would search for its end mark through that pointer, so
// null becomes an empty view.
std::u16string_view TextOf(const char16_t* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace

WideString FormatMessage(std::u16string_view format, std::u16string_view a1, std::u16string_view a2,
                         std::u16string_view a3) {
  WideString text;
  try {
    text = platform::Format(format, {a1.substr(0, kMessageArgumentLength), a2.substr(0, kMessageArgumentLength),
                                     a3.substr(0, kMessageArgumentLength)});
  } catch (const platform::EConvertError&) {
    // A format that does not fit its arguments is shown as written.
    text = WideString(format);
  }
  // The cut also covers a format shown as written: 1100 characters become 1023.
  if (text.size() > kTextLength) text.resize(kTextLength);
  return text;
}

void MXXW(std::u16string_view format, std::u16string_view a1, std::u16string_view a2, std::u16string_view a3) {
  ShowWarningBox(FormatMessage(format, a1, a2, a3), MessageSystemName());
}

void PXXW(std::u16string_view format, std::u16string_view a1, std::u16string_view a2, std::u16string_view a3) {
  // The two line breaks are added after the cut, so the logged text can reach 1027 characters.
  AppendToMessageLog(kLogLine, u"\r\n\r\n" + FormatMessage(format, a1, a2, a3));
}

int QXXW(std::u16string_view format, std::u16string_view a1, std::u16string_view a2, std::u16string_view a3) {
  return AskYesNoBox(FormatMessage(format, a1, a2, a3), MessageSystemName()) == platform::ButtonYes ? 1 : 0;
}

extern "C" {

void MXXW(const char16_t* format, const char16_t* a1, const char16_t* a2, const char16_t* a3) {
  // The views select the other overload, so this is no call to itself.
  MXXW(TextOf(format), TextOf(a1), TextOf(a2), TextOf(a3));
}

void PXXW(const char16_t* format, const char16_t* a1, const char16_t* a2, const char16_t* a3) {
  PXXW(TextOf(format), TextOf(a1), TextOf(a2), TextOf(a3));
}

int QXXW(const char16_t* format, const char16_t* a1, const char16_t* a2, const char16_t* a3) {
  return QXXW(TextOf(format), TextOf(a1), TextOf(a2), TextOf(a3));
}

}
