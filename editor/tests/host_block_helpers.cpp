/*
 * Builds and takes apart blocks of the host format. Bytes spells out expected bytes by hand, while
 * the other functions go between blocks and records. For a round trip, SavedRecords parses a saved
 * block, LoadRecordsFrom gives its records the numbers a load needs, and BlockOf writes them out
 * again.
 */
#include "tests/host_block_helpers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "plano/mem_stream.h"

namespace plano_test {

Bytes& Bytes::I32(int32_t v) {
  const auto u = uint32_t(v);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(uint8_t(u >> shift));
  return *this;
}

Bytes& Bytes::U8(uint8_t v) {
  bytes_.push_back(v);
  return *this;
}

// The count is in 16-bit units and has two bytes, so a text of 65536 units would get the count 0.
Bytes& Bytes::Text(const WideString& text) {
  bytes_.push_back(uint8_t(text.size()));
  bytes_.push_back(uint8_t(text.size() >> 8));
  for (const char16_t c : text) {
    bytes_.push_back(uint8_t(c));
    bytes_.push_back(uint8_t(c >> 8));
  }
  return *this;
}

Bytes& Bytes::Shape(uint8_t code, int32_t bkg, uint8_t lineWidth) {
  return U8(code).U8(0).U8(lineWidth).U8(0).U8(0).U8(0).I32(bkg).I32(0);
}

std::vector<uint8_t> BytesOf(const platform::MemoryBlock& block) {
  return {block.data(), block.data() + block.size()};
}

platform::MemoryBlockPtr BlockOf(const std::vector<uint8_t>& bytes) {
  auto block = platform::MemoryBlock::allocate(bytes.size());
  // An empty vector may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!bytes.empty()) std::memcpy(block->data(), bytes.data(), bytes.size());
  return block;
}

platform::MemoryBlockPtr BlockOf(const hostblock::BlockRecord& records, hostblock::BlockLayout layout, bool paste) {
  TSingleMemStream stream;
  stream.Open();
  hostblock::WriteBlock(stream, records, layout, paste);
  // Read while the stream still holds the block; the resize then makes the block end with the last
  // byte written.
  const int32_t size = stream.GetSize();
  auto block = stream.TakeBlock();
  block->resize(size_t(size));
  return block;
}

hostblock::BlockRecord SavedRecords(const platform::MemoryBlock& block) {
  TSingleMemStream stream;
  stream.Attach(BlockOf(BytesOf(block)));
  hostblock::BlockRecord records;
  std::string reason;
  EXPECT_EQ(hostblock::ReadBlock(stream, records, hostblock::BlockLayout::Save, false, reason),
            hostblock::ReadResult::Read)
      << reason;
  return records;
}

hostblock::BlockRecord LoadRecordsFrom(hostblock::BlockRecord saved, int32_t firstId) {
  // One counter serves symbols and compartments, so new numbers never repeat. With firstId 200, a
  // box that carries 100 keeps it and its first compartment gets 200.
  int32_t next = firstId;
  auto number = [&next](hostblock::SymbolRecord& symbol) {
    if (symbol.extId1 == 0) symbol.extId1 = next++;
    for (auto& c : symbol.compartments) c.key = next++;
  };
  for (auto& box : saved.boxes) {
    number(box.symbol);
    for (auto& pin : box.pins) number(pin.symbol);
  }
  for (auto& line : saved.lines) number(line.symbol);
  return saved;
}

}  // namespace plano_test
