/*
 * Reads one attribute through a BSTR holder and returns its text as a WideString.
 */
#include "host/property_text.h"

#include "platform/bstr.h"
#include "repository/oxu_rep.h"

namespace host {

WideString propertyText(int32_t object, int32_t attribute) {
  platform::BstrHolder value;
  GetPropertyValue(value.out(), object, attribute);
  return WideString(value.text());
}

}  // namespace host
