/*
 * Saves diagram objects to byte records, loads them into new objects and compares fields and
 * bytes, so the reading and writing code are held to one layout. RecordOf writes through a growing
 * stream, ReaderOf wraps the bytes in a block of exactly their length, and RoundTrip joins the two
 * and writes the copy once more. Objects saved together share a counter that hands out save
 * numbers from 1; lines and contained boxes name other objects by these numbers. The last tests
 * feed impossible counts and shortened records, which must make both the load and the stream fail.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "plano/boxes.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"
#include "tests/fakes.h"

namespace {

using plano_test::DiagramFixture;

// Copies up to GetSize, the count of written bytes, and not up to the block's own size: the block
// grows in whole chunks, so it reaches past the record.
std::vector<uint8_t> BytesOf(TSingleMemStream& stream) {
  const uint8_t* data = stream.GetBlock()->data();
  return std::vector<uint8_t>(data, data + stream.GetSize());
}

// The record an object writes, with a counter of its own.
std::vector<uint8_t> RecordOf(GEObject& object) {
  TSingleMemStream stream;
  stream.Open();
  // Starting from 0 in each call gives an object the same save number each time, without which the
  // byte comparison in RoundTrip could not hold.
  int32_t counter = 0;
  object.SaveToStream(stream, counter);
  EXPECT_FALSE(stream.Failed());
  return BytesOf(stream);
}

// The block is exactly as long as the record. Attach takes the whole block as readable, so a
// longer one would hide a truncated record behind extra bytes and break the position check in
// RoundTrip.
std::unique_ptr<TSingleMemStream> ReaderOf(const std::vector<uint8_t>& bytes) {
  auto block = platform::MemoryBlock::allocate(bytes.size());
  // An empty vector may return a null data(), which memcpy must not be given even for zero bytes.
  // The cut of length 0 comes through here.
  if (!bytes.empty()) std::memcpy(block->data(), bytes.data(), bytes.size());
  auto reader = std::make_unique<TSingleMemStream>();
  reader->Attach(std::move(block));
  return reader;
}

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
  // Lowest byte first, as the stream writes numbers. The cast to unsigned makes the shift well
  // defined for negative values: -1 becomes four bytes of 0xFF.
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(uint32_t(value) >> (8 * i));
}

struct RecordTest : DiagramFixture, ::testing::Test {
  template <typename T>
  std::unique_ptr<T> Fresh() {
    auto object = std::make_unique<T>();
    // The diagram is where a loaded compartment finds a font equal to its own, so that original
    // and copy end up with the same font object.
    object->SetOwner(&diagram);
    return object;
  }

  // Reads the record into a fresh object, which must write the same bytes again.
  template <typename T>
  std::unique_ptr<T> RoundTrip(T& original) {
    const std::vector<uint8_t> bytes = RecordOf(original);
    auto copy = Fresh<T>();
    auto reader = ReaderOf(bytes);
    EXPECT_TRUE(copy->LoadFromStream(*reader));
    EXPECT_EQ(reader->GetPosition(), reader->GetSize()) << "the whole record is read";
    // A value that is written but lost in reading shows up here, provided it differs from what a
    // fresh object holds. That is why the helpers below set unusual values.
    EXPECT_EQ(RecordOf(*copy), bytes);
    return copy;
  }

  // Fills the values every graphical object writes.
  void Dress(GEGraphicalObject& o, bool withPicture) {
    // Numbers of the same kind differ from one another, such as Width 130 and DW 120, so that two
    // fields swapped in reading change the bytes. The letter U+0101 needs more than eight bits and
    // would be damaged by narrow text.
    o.SetName(u"name \u0101");
    o.SetShortName(u"short");
    o.SetId(77);
    o.ExtId1 = 11;
    o.ExtId2 = -12;
    o.Width = 130;
    o.Height = 40;
    o.DW = 120;
    o.DH = 30;
    o.X = -5;
    o.Y = 500;
    o.IsVisible = 0;
    o.SetExtInfo(u"42|ext");
    // The comma keeps both assignments under the one condition. A style without a picture name
    // would not do, since the picture values are written for an object that has a picture.
    if (withPicture) o.SetPictureStyle(1, 2, 3, 4, 5, 6), o.Picture = u"pic.png";
    o.GetShape().SetShapeCode(7);
    o.GetShape().SetColors(0x102030, 0x405060);
  }

  GECompartment& DressedCompartment(GEGraphicalSymbol& symbol, bool ownFont) {
    GECompartment* c = symbol.CreateCompartment(nullptr);
    c->SetText(u"text");
    c->CachedLayoutText = "laid out";
    c->SetAdjustment(8);
    c->SetAlignment(2);
    c->LabelSide = 5;
    // Without this call the compartment has no font of its own and GetFont stays null after
    // loading, too.
    if (ownFont) c->SetFont(12, kFontItalic, 186, 0xFF, u"Times New Roman");
    return *c;
  }
};

TEST_F(RecordTest, AShapeRecordIsByteExact) {
  GEBox box;
  GEShape& shape = box.GetShape();
  shape.SetShapeCode(5);
  shape.SetShapeStyle(2);
  shape.SetLineWidth(3);
  shape.SetDashBreak(4, 6);
  shape.SetAdornment(2);
  shape.SetColors(0x112233, 0x445566);
  TSingleMemStream stream;
  stream.Open();
  shape.WriteToStream(stream);
  // Six values of one byte each, then two colors of four bytes with the lowest first: 0x112233
  // becomes 33 22 11 00. The total of 14 bytes is what the offset of the point count further down
  // relies on.
  const std::vector<uint8_t> expected = {5, 2, 3, 4, 6, 2, 0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0};
  EXPECT_EQ(BytesOf(stream), expected);
}

TEST_F(RecordTest, ABoxWithPinsAndCompartmentsRoundTrips) {
  auto box = Fresh<GEBox>();
  Dress(*box, true);
  box->SetAlignment(3);
  DressedCompartment(*box, true);
  DressedCompartment(*box, false);
  GEPin* pin = box->AddPin(nullptr);
  pin->SetProportional(0.25f, -1.0f);
  pin->SetAlignment(kConnectorOutside);
  DressedCompartment(*pin, false);
  box->AddPin(nullptr);
  auto copy = RoundTrip(*box);
  EXPECT_EQ(copy->GetId(), 77) << "a read object keeps its stored identifier";
  EXPECT_EQ(copy->GetOwnNumber(), 11);
  EXPECT_EQ(copy->PicHeight, 6);
  EXPECT_EQ(copy->GetAlignment(), 3);
  ASSERT_EQ(copy->GetPinCount(), 2);
  // PinIndex counts from 1 while GetPin counts from 0.
  EXPECT_EQ(copy->GetPin(0)->PinIndex, 1);
  EXPECT_EQ(copy->GetPin(1)->PinIndex, 2);
  EXPECT_FLOAT_EQ(copy->GetPin(0)->RY, -1.0f);
  EXPECT_EQ(copy->GetPin(0)->GetOwner(), copy.get());
  const GECompartment& c = *copy->GetCompartment(0);
  EXPECT_EQ(c.GetText(), u"text");
  ASSERT_NE(c.GetFont(), nullptr);
  EXPECT_EQ(c.GetFont(), box->GetCompartment(0)->GetFont()) << "the diagram's equal font is shared";
  EXPECT_EQ(copy->GetCompartment(1)->GetFont(), nullptr);
  EXPECT_TRUE(copy->Flags & kChangedPosition);
}

TEST_F(RecordTest, EveryOtherRecordRoundTrips) {
  auto comment = Fresh<GEFreeComment>();
  Dress(*comment, false);
  DressedCompartment(*comment, true);
  RoundTrip(*comment);

  auto compartment = Fresh<GECompartment>();
  Dress(*compartment, true);
  RoundTrip(*compartment);

  auto fork = Fresh<GEFork>();
  Dress(*fork, false);
  fork->SetType(kForkMm);
  EXPECT_EQ(RoundTrip(*fork)->GetType(), kForkMm);

  GEFont font;
  font.SetDefault();
  font.Style = kFontUnderline;
  font.Pitch = 2;
  TSingleMemStream stream;
  stream.Open();
  font.WriteToStream(stream);
  GEFont back;
  auto reader = ReaderOf(BytesOf(stream));
  ASSERT_TRUE(back.ReadFromStream(*reader));
  EXPECT_TRUE(back.Equals(&font));
  // Pitch is compared separately, so the check does not depend on whether Equals looks at it.
  EXPECT_EQ(back.Pitch, 2);
}

TEST_F(RecordTest, ALineRoundTripsWithItsEndsAsNumbers) {
  auto start = Fresh<GEBox>();
  auto end = Fresh<GEBox>();
  end->AddPin(nullptr);
  GEPin* endPin = end->AddPin(nullptr);
  auto line = Fresh<GELine>();
  Dress(*line, false);
  line->SetStart(start.get());
  line->SetEnd(endPin);
  line->SetLineType(132);
  const int32_t xy[] = {0, 0, 40, 0, 40, 30};
  line->SetPoints(3, xy);
  line->GetEndShape().SetShapeCode(4);
  line->GetMiddleShape().SetAdornment(5);
  DressedCompartment(*line, false);

  TSingleMemStream stream;
  stream.Open();
  int32_t counter = 0;
  // One counter runs through all three calls. The boxes go first and get 1 and 2, the numbers the
  // line then stores for its ends; the line itself is 3.
  start->SaveToStream(stream, counter);
  end->SaveToStream(stream, counter);
  line->SaveToStream(stream, counter);
  EXPECT_EQ(counter, 3);
  auto copy = Fresh<GELine>();
  auto reader = ReaderOf(BytesOf(stream));
  auto startCopy = Fresh<GEBox>();
  auto endCopy = Fresh<GEBox>();
  ASSERT_TRUE(startCopy->LoadFromStream(*reader));
  ASSERT_TRUE(endCopy->LoadFromStream(*reader));
  ASSERT_TRUE(copy->LoadFromStream(*reader));
  EXPECT_EQ(copy->StartSaveIndex, 1);
  // Pin index 0 means the line ends at the box itself. The other end was set to the second pin,
  // hence 2 below.
  EXPECT_EQ(copy->StartPinIndex, 0);
  EXPECT_EQ(copy->EndSaveIndex, 2);
  EXPECT_EQ(copy->EndPinIndex, 2);
  EXPECT_EQ(copy->GetLineType(), 132);
  EXPECT_EQ(copy->Points().Count(), 3);
  EXPECT_EQ(copy->Points().At(2), (GPoint{40, 30}));
  EXPECT_EQ(copy->GetEndShape().GetShapeCode(), 4);
  EXPECT_EQ(copy->GetMiddleShape().GetAdornment(), 5);
  EXPECT_EQ(copy->GetCompartmentCount(), 1);
}

TEST_F(RecordTest, ContainedBoxesFollowTheirFatherDepthFirst) {
  auto outer = Fresh<GEBox>();
  auto inner = Fresh<GEBox>();
  auto innermost = Fresh<GEBox>();
  inner->ChangeFather(outer.get());
  innermost->ChangeFather(inner.get());
  TSingleMemStream stream;
  stream.Open();
  int32_t counter = 0;
  // Saving the outer box writes the boxes inside it as well, which brings the counter to 3. Each
  // record names its father's save number, with 0 for none, so the chain reads back as 0, 1, 2.
  outer->SaveToStream(stream, counter);
  EXPECT_EQ(counter, 3);
  auto reader = ReaderOf(BytesOf(stream));
  int32_t fathers[3] = {};
  for (int32_t& father : fathers) {
    auto box = Fresh<GEBox>();
    ASSERT_TRUE(box->LoadFromStream(*reader));
    father = box->FatherSaveIndex;
  }
  EXPECT_EQ(fathers[0], 0);
  EXPECT_EQ(fathers[1], 1);
  EXPECT_EQ(fathers[2], 2);
}

TEST_F(RecordTest, ARecordWithoutAPictureHasNoPictureValues) {
  auto plain = Fresh<GEFreeComment>();
  auto pictured = Fresh<GEFreeComment>();
  pictured->Picture = u"p";
  // The name "p" adds one 16-bit unit, 2 bytes, and six 32-bit picture values add 24. The text's
  // own count is present in both records and cancels out.
  EXPECT_EQ(RecordOf(*pictured).size(), RecordOf(*plain).size() + 2 + 6 * 4);
  auto copy = RoundTrip(*plain);
  EXPECT_EQ(copy->PicStyle, 0);
  EXPECT_EQ(copy->PicWidth, 0);
}

TEST_F(RecordTest, CountsThatCannotBeAreRefusedBeforeAnythingIsMade) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<GEGraphicalSymbol>()> make;
    // The offset includes the count's own 4 bytes. For the line, three shapes of 14 bytes and
    // another 4-byte count follow the point count, giving 4 + 4 + 42 = 50; this holds as long as
    // the line under test has no points.
    int32_t countFromEnd;  // where the count lies, counted back from the end of the record
    int32_t bad;
  };
  const Case cases[] = {
      {"compartments", [] { return std::make_unique<GEFreeComment>(); }, 4, 0x7FFFFFFF},
      {"negative compartments", [] { return std::make_unique<GEFreeComment>(); }, 4, -1},
      {"pins", [] { return std::make_unique<GEBox>(); }, 4, 100000},
      {"points", [] { return std::make_unique<GELine>(); }, 4 + 4 + 3 * 14, 1000000000},
      {"fork compartments", [] { return std::make_unique<GEFork>(); }, 8, 2},
  };
  for (const Case& c : cases) {
    auto original = c.make();
    std::vector<uint8_t> bytes = RecordOf(*original);
    PutInt32(bytes, bytes.size() - c.countFromEnd, c.bad);
    auto copy = c.make();
    copy->SetOwner(&diagram);
    auto reader = ReaderOf(bytes);
    EXPECT_FALSE(copy->LoadFromStream(*reader)) << c.what;
    EXPECT_TRUE(reader->Failed()) << c.what;
    EXPECT_EQ(copy->GetCompartmentCount(), 0) << c.what;
  }
}

TEST_F(RecordTest, EveryCutOfARecordFailsCleanly) {
  auto box = Fresh<GEBox>();
  Dress(*box, true);
  DressedCompartment(*box, true);
  DressedCompartment(*box->AddPin(nullptr), true);
  const std::vector<uint8_t> bytes = RecordOf(*box);
  // Stops one byte short of the full record, which would load. The box carries a picture, a
  // compartment with a font and a dressed pin, so the cuts also fall inside nested parts.
  for (size_t length = 0; length < bytes.size(); ++length) {
    auto copy = Fresh<GEBox>();
    auto reader = ReaderOf(std::vector<uint8_t>(bytes.begin(), bytes.begin() + length));
    EXPECT_FALSE(copy->LoadFromStream(*reader)) << length;
    EXPECT_TRUE(reader->Failed()) << length;
  }
}

}  // namespace
