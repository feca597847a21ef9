#pragma once
// Project texts on HTML pages: written as UTF-8 with markup characters as references, and link
// targets kept to the schemes a page may lead to.
#include <string>
#include <string_view>

namespace pexo {

// The text as UTF-8 in which & < > " and ' stand as character references, so that it is read
// as text in an element and in a quoted attribute alike.
std::string EscapeHtml(std::u16string_view text);

// Whether a page may lead to the target: a relative address, or one of the schemes http,
// https, mailto and file (in any case).
bool IsSafeLinkTarget(std::u16string_view target);

}  // namespace pexo
