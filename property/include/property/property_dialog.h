#pragma once
// The property dialog's entry, which the head library finds by name in vl_property.so.
#define VL_PROPERTY_API __attribute__((visibility("default")))

extern "C" {

// Shows the property diagram of the first PropertyDgrCmd as a modal dialog, stores the values
// on OK, records the outcome as an event object and deletes the command. False when an error
// was shown to the user; the command is deleted then too.
VL_PROPERTY_API bool ShowPropertyDialog() noexcept;

}  // extern "C"
