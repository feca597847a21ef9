/*
 * Reads an EMF metafile from bytes into a list of record types and drawn figures, each figure with
 * the pen and brush current at that point. ReadEmf checks the header, then walks the records once,
 * keeping a table of created objects. The first inconsistency ends the reading with an error text;
 * valid is set only after the closing checks.
 */
#include "tests/emf_reader.h"

#include <map>

namespace {

constexpr uint32_t kHeader = 1, kEof = 14, kSelect = 37, kCreatePen = 38, kCreateBrush = 39, kDelete = 40;

bool IsFigure(uint32_t type) {
  return type == 3 || type == 42 || type == 43 || type == 44 || type == 54 || type == 84 || type == 81;
}

struct Object {
  uint32_t kind = 0;
  int32_t style = 0;
  uint32_t color = 0;
};

// Little-endian. The caller must make sure that four bytes exist at this offset.
int32_t I32(const std::vector<uint8_t>& b, size_t at) {
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

EmfFile Fail(EmfFile file, std::string error) {
  file.error = std::move(error);
  return file;
}

}  // namespace

EmfDrawing EmfFile::FirstOf(uint32_t type) const {
  for (const EmfDrawing& d : drawings) {
    if (d.type == type) return d;
  }
  // No figure of this type: the caller gets an empty drawing, not an error.
  return {};
}

EmfFile ReadEmf(const std::vector<uint8_t>& b) {
  EmfFile file;
  if (b.size() < 108 || I32(b, 0) != int32_t(kHeader)) return Fail(file, "no header record");
  if (uint32_t(I32(b, 40)) != 0x464D4520u) return Fail(file, "no signature");
  if (size_t(I32(b, 48)) != b.size()) return Fail(file, "byte count differs from the file size");
  file.bounds = {I32(b, 8), I32(b, 12), I32(b, 16), I32(b, 20)};
  // The handle count fills only the low 16 bits of this word.
  const int32_t handles = int32_t(uint32_t(I32(b, 56)) & 0xFFFF);
  std::map<int32_t, Object> objects;
  Object pen, brush;
  size_t at = 0;
  while (at < b.size()) {
    if (at + 8 > b.size()) return Fail(file, "record header cut off");
    const auto type = uint32_t(I32(b, at));
    const auto size = size_t(I32(b, at + 4));
    if (size < 8 || size % 4 || at + size > b.size()) return Fail(file, "bad record size at " + std::to_string(at));
    file.types.push_back(type);
    if (type == kCreatePen || type == kCreateBrush) {
      const int32_t slot = I32(b, at + 8);
      // Handle 0 is the metafile itself, so objects use 1 to handles - 1.
      if (slot <= 0 || slot >= handles) return Fail(file, "handle out of range");
      objects[slot] = {type, I32(b, at + 12), uint32_t(I32(b, at + (type == kCreatePen ? 24 : 16)))};
    } else if (type == kSelect) {
      const auto found = objects.find(I32(b, at + 8));
      // Only objects created by a record are found, so a stock object also fails here.
      if (found == objects.end()) return Fail(file, "selecting an object that does not exist");
      (found->second.kind == kCreatePen ? pen : brush) = found->second;
    } else if (type == kDelete) {
      // pen and brush are copies and outlive the table entry.
      objects.erase(I32(b, at + 8));
    } else if (IsFigure(type)) {
      EmfDrawing d{type, {}, pen.style, pen.color, brush.style, brush.color};
      for (size_t v = at + 8; v + 4 <= at + size && d.values.size() < 4; v += 4) d.values.push_back(I32(b, v));
      file.drawings.push_back(d);
    }
    at += size;
  }
  if (file.types.empty() || file.types.back() != kEof) return Fail(file, "no end record");
  // The header's count includes the header and end records.
  if (size_t(I32(b, 52)) != file.types.size()) return Fail(file, "record count differs");
  file.valid = true;
  return file;
}
