#pragma once
// The one error the property dialog raises: its message is shown to the user as it stands.
#include <stdexcept>
#include <string>

#include "platform/wide_string.h"

namespace property {

class PropertyError : public std::runtime_error {
 public:
  explicit PropertyError(std::u16string_view message) : std::runtime_error(platform::toUtf8(message)) {}
};

}  // namespace property
