/*
 * Exercises the memory stream that records are written to and read from. The fixture opens a
 * stream for writing; a test writes to it, hands its block to a second stream through Reread and
 * compares what comes back. Other tests attach small blocks made by hand to reach the failures at
 * the end of the data. Growth by chunks, 16-bit text counts, byte order and the warning for
 * overlong text are checked on the way.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plano/mem_stream.h"
#include "plano/warnings.h"

namespace {

// Captures warnings for one test.
class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plano::SetWarningSink([this](std::string_view line) { warnings.emplace_back(line); });
    stream.Open();
  }
  // The sink set in SetUp captures this fixture, so it has to be replaced before the fixture is
  // destroyed.
  void TearDown() override { plano::SetWarningSink({}); }

  // The written bytes as a reader receives them.
  std::unique_ptr<TSingleMemStream> Reread() {
    auto reader = std::make_unique<TSingleMemStream>();
    // The block moves from the writer to the reader, so a test has to check the writer's size and
    // block before calling this.
    reader->Attach(stream.TakeBlock());
    return reader;
  }

  TSingleMemStream stream;
  std::vector<std::string> warnings;
};

TEST_F(StreamTest, AFreshBlockIsOneChunkWithNothingValid) {
  EXPECT_EQ(stream.GetSize(), 0);
  EXPECT_EQ(stream.GetCapacity(), 32768);
  ASSERT_NE(stream.GetBlock(), nullptr);
  EXPECT_EQ(stream.GetBlock()->size(), 32768u);
  EXPECT_EQ(stream.GetErrorCode(), 0u);
}

TEST_F(StreamTest, GrowsOneChunkAtATimeKeepingWhatWasWritten) {
  const std::vector<uint8_t> chunk(32768, 0xAB);
  ASSERT_TRUE(stream.Write(chunk.data(), int32_t(chunk.size())));
  // A write that exactly fills the chunk does not grow the block yet; the single byte after it
  // does, and lands at index 32768.
  EXPECT_EQ(stream.GetCapacity(), 32768);
  const uint8_t one = 7;
  ASSERT_TRUE(stream.Write(&one, 1));
  EXPECT_EQ(stream.GetCapacity(), 65536);
  EXPECT_EQ(stream.GetBlock()->data()[32768], 7);
  EXPECT_EQ(stream.GetSize(), 32769);
}

TEST_F(StreamTest, ALargeWriteGrowsInChunksAndReadsBackUnchanged) {
  std::vector<uint8_t> head(10), body(100000);
  for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(i * 31);
  ASSERT_TRUE(stream.Write(head.data(), 10));
  ASSERT_TRUE(stream.Write(body.data(), int32_t(body.size())));
  // 10 + 100000 bytes do not fit into three chunks of 32768, which hold 98304, so the block grows
  // to four.
  EXPECT_EQ(stream.GetCapacity(), 131072);
  const auto owned = Reread();
  TSingleMemStream& reader = *owned;
  std::vector<uint8_t> back(100000);
  ASSERT_TRUE(reader.Read(head.data(), 10));
  ASSERT_TRUE(reader.Read(back.data(), int32_t(back.size())));
  EXPECT_EQ(back, body);
}

TEST_F(StreamTest, AReceivedBlockIsReadToItsAllocatedSizeWithAZeroTail) {
  stream.WriteInt32(5);
  const auto owned = Reread();
  TSingleMemStream& reader = *owned;
  // The reader does not learn how much was written: its size is that of the whole block. Reading
  // on past the 5 therefore succeeds and returns 0 from the unused tail.
  EXPECT_EQ(reader.GetSize(), 32768);
  int32_t value = 0;
  ASSERT_TRUE(reader.ReadInt32(value));
  EXPECT_EQ(value, 5);
  ASSERT_TRUE(reader.ReadInt32(value));
  EXPECT_EQ(value, 0);
}

TEST_F(StreamTest, AShortReadMarksItsEndAndFails) {
  auto block = platform::MemoryBlock::allocate(2);
  block->data()[0] = 1;
  block->data()[1] = 2;
  TSingleMemStream reader;
  reader.Attach(std::move(block));
  uint8_t buffer[4] = {9, 9, 9, 9};
  EXPECT_FALSE(reader.Read(buffer, 4));
  EXPECT_EQ(buffer[0], 1);
  EXPECT_EQ(buffer[1], 2);
  // The two available bytes are copied, the first missing place receives the value 26, and the
  // place after it keeps what the caller had there.
  EXPECT_EQ(buffer[2], 26);
  EXPECT_EQ(buffer[3], 9);
  EXPECT_EQ(reader.GetPosition(), reader.GetSize());
  EXPECT_EQ(reader.GetErrorCode(), uint32_t(TSingleMemStream::kReadFailed));
}

TEST_F(StreamTest, SeekCountsFromTheStartAndStopsAtTheEnd) {
  stream.Write("abc", 3);
  EXPECT_EQ(stream.Seek(5, 2), 0);
  EXPECT_EQ(stream.GetPosition(), 3);
  // The second argument does not make the offset relative: from position 3 this lands on 1, not 4.
  // The return value is 0 in both calls and is not the new position.
  EXPECT_EQ(stream.Seek(1, 1), 0);
  EXPECT_EQ(stream.GetPosition(), 1);
}

TEST_F(StreamTest, StringsRoundTripWithTheirSixteenBitCounts) {
  ASSERT_TRUE(stream.WriteWideString(u""));
  ASSERT_TRUE(stream.WriteWideString(u"Kl\u0101ve \U0001F600"));
  ASSERT_TRUE(stream.WriteAnsiString("Box"));
  // The empty text is a bare 2-byte count. The second has 8 units, because the last character
  // takes a surrogate pair, and the narrow text takes one byte per character.
  EXPECT_EQ(stream.GetSize(), 2 + 2 + 2 * 8 + 2 + 3);
  const auto owned = Reread();
  TSingleMemStream& reader = *owned;
  WideString wide = u"old";
  std::string narrow;
  ASSERT_TRUE(reader.ReadWideString(wide));
  EXPECT_EQ(wide, u"");
  EXPECT_EQ(reader.GetPosition(), 2);
  ASSERT_TRUE(reader.ReadWideString(wide));
  EXPECT_EQ(wide, u"Kl\u0101ve \U0001F600");
  ASSERT_TRUE(reader.ReadAnsiString(narrow));
  EXPECT_EQ(narrow, "Box");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(StreamTest, AnOverlongTextIsCutToItsCountWithOneWarning) {
  const WideString text(70000, u'x');
  ASSERT_TRUE(stream.WriteWideString(text));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("70000"), std::string::npos);
  const auto owned = Reread();
  TSingleMemStream& reader = *owned;
  WideString back;
  ASSERT_TRUE(reader.ReadWideString(back));
  // 65535 is the largest number a 16-bit count can hold.
  EXPECT_EQ(back, WideString(65535, u'x'));
}

TEST_F(StreamTest, AnOverlongTextIsNeverCutInsideACharacter) {
  // 65534 units and a surrogate pair make 65536, one too many. Cutting at 65535 would leave half
  // of the pair, so the whole character goes.
  const WideString text = WideString(65534, u'x') + u"\U0001F600";
  ASSERT_TRUE(stream.WriteWideString(text));
  const auto owned = Reread();
  TSingleMemStream& reader = *owned;
  WideString back;
  ASSERT_TRUE(reader.ReadWideString(back));
  EXPECT_EQ(back, WideString(65534, u'x'));
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(StreamTest, ACountPastTheEndFailsWithoutReadingOutside) {
  for (const bool wide : {true, false}) {
    auto block = platform::MemoryBlock::allocate(6);
    // The count's high byte is not set here; the test relies on the allocated block being zero
    // there.
    block->data()[0] = 0x10;  // 16 units or bytes, but only 4 bytes follow
    TSingleMemStream reader;
    reader.Attach(std::move(block));
    WideString w = u"kept?";
    std::string n = "kept?";
    EXPECT_FALSE(wide ? reader.ReadWideString(w) : reader.ReadAnsiString(n));
    EXPECT_TRUE(reader.Failed());
    // In each turn one of the two strings is not read and keeps its old text, so the check on it
    // is switched off.
    EXPECT_TRUE(w.empty() || !wide);
    EXPECT_TRUE(n.empty() || wide);
    // The count has been consumed, but none of the text.
    EXPECT_EQ(reader.GetPosition(), 2);
  }
}

// Every kind of field written where the block ends, so that some fit and others make it grow.
TEST_F(StreamTest, FieldsAtTheEndOfTheBlockReadBackUnchanged) {
  const WideString text = u"\u0416\u4E2D \U0001F600";
  // The fields take 12 + 4 + 1 + 5 = 22 bytes. With 24 bytes left all of them fit, and with each
  // further step the end of the chunk moves through them, until a single byte is left and the
  // first count itself straddles it.
  for (int32_t fill = TSingleMemStream::kChunk - 24; fill < TSingleMemStream::kChunk; ++fill) {
    TSingleMemStream writer;
    writer.Open();
    const std::vector<uint8_t> padding(size_t(fill), 0x5A);
    ASSERT_TRUE(writer.Write(padding.data(), fill));
    ASSERT_TRUE(writer.WriteWideString(text));
    ASSERT_TRUE(writer.WriteInt32(-123456789));
    ASSERT_TRUE(writer.WriteByte(0xC3));
    ASSERT_TRUE(writer.WriteAnsiString("end"));
    ASSERT_EQ(writer.GetSize(), fill + 2 + 2 * int32_t(text.size()) + 4 + 1 + 2 + 3) << fill;
    TSingleMemStream reader;
    reader.Attach(writer.TakeBlock());
    reader.Seek(fill, 0);
    WideString wide;
    int32_t number = 0;
    uint8_t byte = 0;
    std::string narrow;
    ASSERT_TRUE(reader.ReadWideString(wide) && reader.ReadInt32(number) && reader.ReadByte(byte) &&
                reader.ReadAnsiString(narrow))
        << fill;
    EXPECT_EQ(wide, text) << fill;
    EXPECT_EQ(number, -123456789) << fill;
    EXPECT_EQ(byte, 0xC3) << fill;
    EXPECT_EQ(narrow, "end") << fill;
  }
}

TEST_F(StreamTest, NumbersAreLittleEndian) {
  stream.WriteInt32(0x01020304);
  stream.WriteFloat(1.0f);
  const uint8_t* bytes = stream.GetBlock()->data();
  // 1.0f is 0x3F800000 in IEEE 754 form, so its bytes run 00 00 80 3F from the lowest up.
  const uint8_t expected[] = {4, 3, 2, 1, 0, 0, 0x80, 0x3F};
  EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
}

}  // namespace
