#pragma once
// Lengths as the page setup dialog shows and reads them, and the margins turned with the page.
#include <cstdint>
#include <optional>
#include <string>

#include "plano/page_printing.h"

// Paper units (hundredths of an inch) as "i.ff", in inches or, converted with rounding, in
// centimetres.
std::u16string FormatLength(int32_t value, bool centimetres);
std::u16string FormatPageSize(int32_t width, int32_t height, bool centimetres);
// Blanks, digits, at most one point or comma and two decimals; nothing else. Nothing for a
// text that is no length or a length beyond the margins' 16 bits.
std::optional<int32_t> ParseLength(std::u16string_view text, bool centimetres);

// The margins after the page turned to landscape (or back), the driver turning landscape by
// `rotation` degrees (90 or 270; any other leaves them).
void RotateMargins(TPageSetupRecord& record, int32_t rotation, bool toLandscape);
