// Positions and bend points read from stored locations, and the token readers of the stored
// texts on complete, short and malformed texts.
#include "host/stored_geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "storage/text_reader.h"
#include "support/host_project.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using platform::testing::testUi;

// The nodes carry a location and nothing else. They are not linked to a diagram, since the readers
// under test take an object id and look at its location alone.
class StoredGeometryTest : public HostProjectTest {
 protected:
  int32_t nodeAt(const std::string& location) {
    const int32_t node = createObject("Node");
    setAttr(node, "location", location);
    return node;
  }
};

TEST_F(StoredGeometryTest, PositionIsTheThirdAndFourthNumber) {
  EXPECT_EQ(host::StoredPosition(nodeAt("100;50;300;-20;0;0;0;")), (GPoint{300, -20}));
  // With no location at all the position is (100, 100), unlike a text that is merely short.
  EXPECT_EQ(host::StoredPosition(nodeAt("")), (GPoint{100, 100}));
  // A short text stops at its end: the missing y is 0, and no box is shown for it.
  EXPECT_EQ(host::StoredPosition(nodeAt("100;50;7;")), (GPoint{7, 0}));
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(StoredGeometryTest, BendPointsLessTheOffset) {
  const int32_t edge = createObject("Edge");
  setAttr(edge, "location", "2\\10,20\\30,40\\");
  // The offset is subtracted from each point: (10, 20) becomes (10 - 5, 20 + 5) = (5, 25).
  EXPECT_EQ(host::StoredBendPoints(edge, 5, -5), (std::vector<GPoint>{{5, 25}, {25, 45}}));
  setAttr(edge, "location", "");
  EXPECT_TRUE(host::StoredBendPoints(edge, 0, 0).empty());
  // A count beyond the text's numbers stops at the text's end.
  setAttr(edge, "location", "9\\-1,2\\");
  EXPECT_EQ(host::StoredBendPoints(edge, 0, 0), (std::vector<GPoint>{{-1, 2}}));
}

TEST_F(StoredGeometryTest, PasteOffsetBringsTheTopLeftToTheMouse) {
  const std::vector<int32_t> nodes{nodeAt("100;50;300;200;0;0;0;"), nodeAt("100;50;350;260;0;0;0;")};
  // The offset is the nodes' top left less the mouse: 300 - 40 = 260 and 200 - 50 = 150.
  const GPoint offset = host::PasteOffset(nodes, {40, 50});
  EXPECT_EQ(offset, (GPoint{260, 150}));
  EXPECT_EQ((GPoint{300 - offset.x, 200 - offset.y}), (GPoint{40, 50}));
  EXPECT_EQ((GPoint{350 - offset.x, 260 - offset.y}), (GPoint{90, 110}));
  // Nodes stored far out are still the smallest.
  const GPoint far = host::PasteOffset({nodeAt("1;1;200000;300000;0;0;0;")}, {0, 0});
  EXPECT_EQ(far, (GPoint{200000, 300000}));
  // With no nodes the search for the smallest x keeps its starting value, so the result is not a
  // usable offset and callers need at least one node.
  EXPECT_EQ(host::PasteOffset({}, {0, 0}).x, std::numeric_limits<int32_t>::max());
}

struct ReaderCase {
  const char16_t* text;
  int32_t first, second;
  const char* box;  // caption and text, or empty
};

// A semicolon, comma or backslash ends a number. In "12x7;" the x is reported and skipped, so the
// next read gives 7. In "12" the number is kept with a message, and the read after it gives 0
// silently.
TEST_F(StoredGeometryTest, NumbersShowAMissingEndingAndGoOn) {
  const ReaderCase cases[] = {
      {u"12;-3;", 12, -3, ""},
      {u"12,7\\", 12, 7, ""},
      {u"12x7;", 12, 7, "Number error: Number without ending x"},
      {u"12", 12, 0, "Number error: Number without ending "},
      {u"", 0, 0, ""},
  };
  for (const ReaderCase& c : cases) {
    // Clears the boxes of the row before, so that boxCaptions returns only what this row showed.
    testUi().clear();
    if (*c.box) testUi().answerMessage(platform::ButtonOk);
    host::StoredTextReader reader(c.text);
    EXPECT_EQ(reader.ReadNumber(), c.first) << platform::toUtf8(c.text);
    EXPECT_EQ(reader.ReadNumber(), c.second) << platform::toUtf8(c.text);
    EXPECT_TRUE(reader.AtEnd());
    const std::vector<std::string> boxes = boxCaptions();
    if (*c.box) {
      EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << platform::toUtf8(c.text);
    } else {
      EXPECT_TRUE(boxes.empty()) << platform::toUtf8(c.text);
    }
  }
}

TEST_F(StoredGeometryTest, FractionsAndStringsStopAtTheirEnd) {
  // ReadFloat takes the comma as the decimal sign, where ReadNumber would end at it.
  host::StoredTextReader reader(u"0,5;-1,25;name;abc;rest");
  EXPECT_FLOAT_EQ(reader.ReadFloat(), 0.5f);
  EXPECT_FLOAT_EQ(reader.ReadFloat(), -1.25f);
  EXPECT_EQ(reader.ReadString(), u"name");
  EXPECT_TRUE(boxCaptions().empty());
  testUi().answerMessage(platform::ButtonOk);
  // The invalid "abc" is consumed together with its semicolon, so reading goes on at "rest".
  EXPECT_EQ(reader.ReadFloat(), 0.0f);
  EXPECT_EQ(boxCaptions(), std::vector<std::string>{"Number error: 'abc' is not a valid floating point value"});
  testUi().clear();
  testUi().answerMessage(platform::ButtonOk);
  testUi().answerMessage(platform::ButtonOk);
  // Measuring does not move the reader on, so the same missing ending is reported twice, here and
  // by ReadString, and two answers are needed.
  EXPECT_EQ(reader.StringLength(), 4);
  EXPECT_EQ(reader.ReadString(), u"rest");
  EXPECT_EQ(boxCaptions(), std::vector<std::string>(2, "String error: String without ending "));
  EXPECT_TRUE(reader.AtEnd());
  // Past the end a fraction is 0 and a string is empty, with no answer queued for another box.
  EXPECT_EQ(reader.ReadFloat(), 0.0f);
  EXPECT_EQ(reader.ReadString(), u"");
}

}  // namespace
}  // namespace host_testing
