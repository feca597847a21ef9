#include "text/project_code_page.h"

#include <array>
#include <utility>

#include "access/entry.h"
#include "access/main_window_registry.h"
#include "head/text_conversion.h"
#include "platform/bstr.h"
#include "platform/codepage.h"

namespace head::detail {
namespace {

// The code page the project text is in. The character sets outside the table, 1 (the plain
// conversion) among them, and a missing main window take the system's default code page.
int projectCodePage() {
  const int32_t codePage = CharsetToCodePage(readMainWindow<int32_t>(&MainWindowAccess::projectFontCharset, 0));
  return codePage != 0 ? codePage : platform::systemCodePage();
}

}  // namespace

std::string wideToProjectAnsi(std::u16string_view text) {
  if (text.empty()) return {};
  return platform::wideToCodePage(text, projectCodePage());
}

WideString projectAnsiToWide(std::string_view text) {
  if (text.empty()) return {};
  return platform::codePageToWide(text, projectCodePage());
}

}  // namespace head::detail

extern "C" {

int32_t CharsetToCodePage(int32_t charset) noexcept {
  static constexpr std::array<std::pair<int32_t, int32_t>, 11> kCodePages{{
      {128, 932},
      {134, 936},
      {136, 950},
      {161, 1253},
      {162, 1254},
      {177, 1255},
      {178, 1256},
      {186, 1257},
      {204, 1251},
      {222, 874},
      {238, 1250},
  }};
  for (const auto& [set, codePage] : kCodePages) {
    if (set == charset) return codePage;
  }
  return 0;
}

std::string VL_Mavo_WideToAnsi(const char16_t* text) noexcept {
  return head::detail::guardedEntry(__func__, std::string(),
                                    [&] { return head::detail::wideToProjectAnsi(head::detail::wideArgument(text)); });
}

BSTR VL_Mavo_AnsiToWide(const std::string& text) noexcept {
  return head::detail::guardedEntry<BSTR>(
      __func__, nullptr, [&] { return platform::allocBstr(head::detail::projectAnsiToWide(text)); });
}

}  // extern "C"
