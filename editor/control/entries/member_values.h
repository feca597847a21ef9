#pragma once
// Results of the members in their automation types.
#include <cstdint>

#include "control/entries/member_barrier.h"
#include "platform/com/dispatch.h"

inline VARIANT_BOOL AsVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// A member with two plain [out] values: both hold 0 unless the body fills them.
template <typename Body>
HRESULT Pair(const char* member, int32_t* first, int32_t* second, Body&& body) noexcept {
  if (!first || !second) return E_POINTER;
  *first = *second = 0;
  return plano::control::Guarded(member, [&] {
    int32_t a = 0;
    int32_t b = 0;
    body(a, b);
    *first = a;
    *second = b;
  });
}
