#pragma once
// Blocks of the host format as the tests build and inspect them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/memory_block.h"
#include "platform/wide_string.h"
#include "plano/host_records.h"

namespace plano_test {

// Expected bytes, field by field, little-endian.
class Bytes {
 public:
  Bytes& I32(int32_t v);
  Bytes& U8(uint8_t v);
  Bytes& Text(const WideString& text);
  // A shape record of the given code with the other values of a new shape.
  Bytes& Shape(uint8_t code, int32_t bkg = 0xFFFFFF, uint8_t lineWidth = 1);
  const std::vector<uint8_t>& Get() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

std::vector<uint8_t> BytesOf(const platform::MemoryBlock& block);
platform::MemoryBlockPtr BlockOf(const std::vector<uint8_t>& bytes);
platform::MemoryBlockPtr BlockOf(const hostblock::BlockRecord& records, hostblock::BlockLayout layout,
                                 bool paste = false);
// The records of a block written in the save layout.
hostblock::BlockRecord SavedRecords(const platform::MemoryBlock& block);
// The load block the host would build from saved records: the symbols numbered from `firstId`
// unless they carry a number, no links, compartment texts left empty.
hostblock::BlockRecord LoadRecordsFrom(hostblock::BlockRecord saved, int32_t firstId = 1);

}  // namespace plano_test
