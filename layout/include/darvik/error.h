#pragma once
// The library reports misuse and broken routing input with a short message text and catches
// none of its own exceptions; callers decide what to do with them.
#include <stdexcept>
#include <string>

#include "darvik/export.h"

class DARVIK_API GLayoutError : public std::runtime_error {
 public:
  explicit GLayoutError(const std::string& message) : std::runtime_error(message) {}
};
