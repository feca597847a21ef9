#pragma once
// Late-bound calls as far as the editor control's events need them: a VARIANT of 32-bit
// integers by value and by reference, the argument block, and IDispatch, whose four slots
// follow IUnknown's in every dual interface.
#include <cstdint>

#include "platform/com/unknown.h"

using DISPID = int32_t;
using VARIANT_BOOL = int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr uint16_t VT_EMPTY = 0;
constexpr uint16_t VT_I4 = 3;
constexpr uint16_t VT_BYREF = 0x4000;

struct VARIANT {
  uint16_t vt = VT_EMPTY;
  union {
    int32_t lVal;
    int32_t* plVal;
  };
  VARIANT() : lVal(0) {}
};

// Arguments stand in reverse order, the last argument first.
struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;
  DISPID* rgdispidNamedArgs = nullptr;
  uint32_t cArgs = 0;
  uint32_t cNamedArgs = 0;
};

constexpr uint16_t DISPATCH_METHOD = 1;
constexpr uint16_t DISPATCH_PROPERTYGET = 2;
constexpr uint16_t DISPATCH_PROPERTYPUT = 4;

constexpr DISPID DISPID_UNKNOWN = -1;

class IDispatch : public IUnknown {
 public:
  virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
  // No type information exists: the layer has no type-library compiler.
  virtual HRESULT GetTypeInfo(uint32_t index, uint32_t locale, void** typeInfo) = 0;
  virtual HRESULT GetIDsOfNames(const IID& iid, char16_t** names, uint32_t count, uint32_t locale,
                                DISPID* dispids) = 0;
  virtual HRESULT Invoke(DISPID member, const IID& iid, uint32_t locale, uint16_t flags, DISPPARAMS* params,
                         VARIANT* result, void* exception, uint32_t* argumentError) = 0;

 protected:
  ~IDispatch() = default;
};

constexpr IID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace platform::com {

inline VARIANT variantI4(int32_t value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

inline VARIANT variantI4Ref(int32_t* value) {
  VARIANT v;
  v.vt = VT_I4 | VT_BYREF;
  v.plVal = value;
  return v;
}

// The 32-bit integer a VARIANT holds by value or by reference; false for any other kind.
inline bool variantToI4(const VARIANT& v, int32_t& value) {
  if (v.vt == VT_I4) {
    value = v.lVal;
    return true;
  }
  if (v.vt == (VT_I4 | VT_BYREF) && v.plVal) {
    value = *v.plVal;
    return true;
  }
  return false;
}

}  // namespace platform::com
