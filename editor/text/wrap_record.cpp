/*
 * Packs a list of counts into a compact byte string and unpacks it again: the number of entries
 * first, then each count in bytes of at most 255, so both directions must change together.
 */
#include "plano/compartment_text.h"

namespace {

constexpr int32_t kPiece = 255;
constexpr size_t kMostCountedEntries = 255;

// A byte of 255 means that more follows, so 600 becomes 255, 255, 90 and exactly 255 becomes 255,
// 0.
void PutEntry(std::string& record, int32_t count) {
  for (; count >= kPiece; count -= kPiece) record.push_back(char(kPiece));
  record.push_back(char(count));
}

}  // namespace

std::string EncodeWrapRecord(const std::vector<int32_t>& entries) {
  std::string record;
  if (entries.size() <= kMostCountedEntries) {
    record.push_back(char(entries.size()));
  } else {
    record.push_back(0);
    for (int shift = 0; shift < 32; shift += 8) record.push_back(char((entries.size() >> shift) & 0xFF));
  }
  for (int32_t count : entries) PutEntry(record, count);
  return record;
}

std::vector<int32_t> DecodeWrapRecord(const std::string& record) {
  if (record.empty()) return {};
  size_t at = 1;
  size_t count = uint8_t(record[0]);
  // An empty list is a lone 0 byte; with at least four bytes behind it, the 0 announces a 32-bit
  // count, low byte first.
  if (count == 0 && record.size() >= 5) {
    count = 0;
    for (int shift = 0; shift < 32; shift += 8) count |= size_t(uint8_t(record[at++])) << shift;
  }
  std::vector<int32_t> entries;
  while (entries.size() < count && at < record.size()) {
    int32_t value = 0;
    while (at < record.size() && uint8_t(record[at]) == kPiece) value += kPiece, ++at;
    if (at < record.size()) value += uint8_t(record[at++]);
    entries.push_back(value);
  }
  return entries;
}
