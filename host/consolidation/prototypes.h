#pragma once
// The prototype symbols of a window: one per style object, built from the style's attributes
// in the window's template diagram the first time a symbol of that style needs its look.
#include <cstdint>
#include <optional>

#include "platform/wide_string.h"

namespace host {

class TMyMDIForm;

// Each answers the style's prototype, building it the first time.
using PrototypeOf = int32_t (*)(TMyMDIForm& window, int32_t style);
int32_t GetBoxPrototype(TMyMDIForm& window, int32_t style);
int32_t GetPinPrototype(TMyMDIForm& window, int32_t style);
int32_t GetLinePrototype(TMyMDIForm& window, int32_t style);
int32_t GetCompartmentPrototype(TMyMDIForm& window, int32_t style);

struct PictureSize {
  int32_t width = 0;
  int32_t height = 0;
};

// The size of a picture named in a style: a relative name lies in the project's Pictures, as
// the control looks it up. None when the name holds a control character or the picture cannot
// be read.
std::optional<PictureSize> GetPictureSize(const WideString& name);

}  // namespace host
