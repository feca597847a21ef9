#pragma once
// Address links in compartment texts, opened on a double click instead of being reported.
#include <cstdint>
#include <optional>

#include "platform/wide_string.h"

namespace host {

class TMyMDIForm;

// Opens the address link under a double click on the symbol's compartment (index 0 or more) at
// the token; true when the click named an address link, which then sends no event.
bool OpenCompartmentLink(TMyMDIForm& window, int32_t compartmentIndex, int32_t tokenIndex, int32_t symbol);

// The target of the address link (web or document) at the token of a compartment text; none
// when the token is not one.
std::optional<WideString> AddressLinkTarget(const WideString& text, int32_t tokenIndex);

// Hands a web address, a mail address or an existing document to the desktop. Anything else
// (another scheme, a missing file, a program) could run something: it is refused with a message.
void OpenAddressLink(const WideString& target);

}  // namespace host
