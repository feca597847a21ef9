/*
 * Fills a message pattern with up to three arguments; warn and ask show the outcome in a message
 * box.
 */
#include "xml/xml_report.h"

#include "platform/format.h"
#include "platform/ui_services.h"

namespace repxml {

namespace {
WideString formatted(std::u16string_view format, const WideString& a1, const WideString& a2, const WideString& a3) {
  // Each argument is cut to its first 250 characters, so a long one cannot swell the message;
  // shorter or empty ones pass whole.
  return platform::Format(format, {a1.substr(0, 250), a2.substr(0, 250), a3.substr(0, 250)});
}
}  // namespace

void warn(std::u16string_view format, const WideString& a1, const WideString& a2, const WideString& a3) {
  platform::showMessage(u"Message", formatted(format, a1, a2, a3), platform::MessageIcon::Warning);
}

void log(std::u16string_view format, const WideString& a1, const WideString& a2, const WideString& a3) {
  (void)formatted(format, a1, a2, a3);
}

bool ask(std::u16string_view format, const WideString& a1, const WideString& a2, const WideString& a3) {
  // An answer other than ButtonYes counts as no.
  return platform::showMessage(u"Message", formatted(format, a1, a2, a3), platform::MessageIcon::Question,
                               platform::ButtonYes | platform::ButtonNo) == platform::ButtonYes;
}

}  // namespace repxml
