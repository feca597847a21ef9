#pragma once
// A structural reader of enhanced metafiles for tests: checks the header, the record sizes and
// counts and the end record, and follows the pens and brushes each figure is drawn with.
#include <cstdint>
#include <string>
#include <vector>

#include "plano/services.h"

struct EmfDrawing {
  uint32_t type = 0;
  // The record's values after its type and size, as 32-bit numbers (the first four at most).
  std::vector<int32_t> values;
  int32_t penStyle = -1;
  uint32_t penColor = 0;
  int32_t brushStyle = -1;
  uint32_t brushColor = 0;
};

struct EmfFile {
  bool valid = false;
  std::string error;
  GERect bounds;
  std::vector<uint32_t> types;
  std::vector<EmfDrawing> drawings;
  // The first figure of the type; an empty one when there is none.
  EmfDrawing FirstOf(uint32_t type) const;
};

EmfFile ReadEmf(const std::vector<uint8_t>& bytes);
