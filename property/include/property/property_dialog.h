#pragma once
// The property dialog's entry, which the head library finds by name in vl_property.so.
#define VL_PROPERTY_API __attribute__((visibility("default")))

extern "C" {

// Carries out the first PropertyDgrCmd and deletes it; the head library's walk relies on
// that deletion.
VL_PROPERTY_API void ShowPropertyDialog() noexcept;

}  // extern "C"
