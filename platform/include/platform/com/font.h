#pragma once
// The font object that crosses the interface of a control's Font property: a description of a
// font, readable and writable as a whole.
#include <cstdint>

#include "platform/com/unknown.h"
#include "platform/wide_string.h"

struct FontDescription {
  WideString name;
  int32_t pointSize = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  int16_t charset = 0;

  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

class IFontObject : public IUnknown {
 public:
  virtual HRESULT GetDescription(FontDescription* description) = 0;
  virtual HRESULT SetDescription(const FontDescription& description) = 0;

 protected:
  ~IFontObject() = default;
};

constexpr IID IID_IFontObject{0x4F7C2A10, 0x6E3B, 0x4B8D, {0x9A, 0x51, 0x2C, 0x0D, 0x7E, 0x41, 0x93, 0x6A}};

namespace platform::com {
// A new font object holding the description; the caller owns its one reference.
VL_PLATFORM_API IFontObject* createFontObject(const FontDescription& description);
}  // namespace platform::com
