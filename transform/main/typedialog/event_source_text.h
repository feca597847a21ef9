#pragma once
// An attribute of the dialog component that raised the current dialog event, read by the
// handlers of the palette entry's rows.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The attribute named by the text, looked up on the source's own class; "" after a message
// when there is no event or it has no source.
T7_EXPORT std::string T7_Func_get_d_event_source_text(std::string text);

}  // extern "C"
