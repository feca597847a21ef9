/*
 * Converts a wide text to 8-bit text and back, so that characters lost there show as lost.
 */
#include "window/shown_text.h"

#include "head/text_conversion.h"
#include "platform/bstr.h"

namespace host {

QString ShownAs8Bit(const WideString& text) {
  const platform::BstrHolder shown(VL_Mavo_AnsiToWide(VL_Mavo_WideToAnsi(text.c_str())));
  return QString::fromStdU16String(shown.text());
}

}  // namespace host
