#pragma once
// The library reports misuse and broken routing input with a short message text; callers decide
// what to do with it. Only a failed solve of compaction or normalisation is caught inside: it
// leaves the positions unchanged and is kept as the diagram's last layout error.
#include <stdexcept>
#include <string>

#include "darvik/export.h"

class DARVIK_API GLayoutError : public std::runtime_error {
 public:
  explicit GLayoutError(const std::string& message) : std::runtime_error(message) {}
};
