#pragma once
// The size a host gives back to a box as a step of its history stored it, through the control's
// option 69 with the record's address as its value: taken as it is, as a loaded diagram's sizes
// are, so that a box the window showed smaller than `GEBoxSetSize` makes any box (a height the
// mouse or the layout gave it) comes back at the size it showed. A size not above 0 changes
// nothing.
#include <cstdint>

constexpr int32_t kOptionStoredBoxSize = 69;

struct GEStoredBoxSize {
  int32_t box = 0;
  int32_t width = 0;
  int32_t height = 0;
};
