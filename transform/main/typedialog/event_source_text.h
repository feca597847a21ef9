#pragma once
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT std::string T7_Func_get_d_event_source_text(std::string text);

}  // extern "C"
