#pragma once
// The transformation libraries the head library itself calls, found in the tool folder, else
// in the runtime folder. Each answers 1 when its entry was found and called, else 0.
#include <cstdint>

namespace head::detail {

int32_t CallMetaLibMain();
int32_t CallConstLibMain();
int32_t CallMainLibMain();

// The shut-down request of VL_Mavo_CallAtExit.
void clearAtExitRequest();
void callAtExitRequest();

}  // namespace head::detail
