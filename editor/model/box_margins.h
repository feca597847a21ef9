#pragma once
// The inner margins of a rectangular symbol by the shape code of its main shape.
#include <cstdint>

struct BoxMargins {
  int32_t left;
  int32_t right;
  int32_t top;
  int32_t bottom;
};

BoxMargins MarginsOf(int32_t shapeCode, int32_t width, int32_t height);
