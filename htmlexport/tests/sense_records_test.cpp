#include <gtest/gtest.h>

#include <map>

#include "html/sense_records.h"
#include "platform/testing/small_stack.h"
#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

using pexo::TSenseRecord;
using pexo::ToPicturePixel;

struct PixelCase {
  int32_t x, ex, z;
  int64_t pixel;
};

// Halves round up; the product of a large extent and zoom does not fit 32 bits.
TEST(SenseRecordsTest, ACoordinateBecomesAPixelOfThePictureIn64Bits) {
  for (const PixelCase& c : {PixelCase{10, 0, 1000, 10}, PixelCase{15, 10, 1000, 5}, PixelCase{15, 10, 500, 3},
                             PixelCase{14, 10, 375, 2}, PixelCase{13, 10, 500, 2}, PixelCase{100, 100, 2000, 0},
                             PixelCase{3'000'000, 0, 1000, 3'000'000}, PixelCase{2'000'000, -100, 4000, 8'000'400},
                             PixelCase{INT32_MAX, INT32_MIN, 1000, int64_t(UINT32_MAX)}}) {
    EXPECT_EQ(ToPicturePixel(c.x, c.ex, c.z), c.pixel) << c.x << " " << c.ex << " " << c.z;
  }
}

// Every character 7 wide and every line 14 high, laid out as the session lays texts out.
struct DiagramOfBoxes : ::testing::Test {
  DiagramOfBoxes() {
    session.SetTextLayout(&engine);
    diagram = session.CreateDiagram(nullptr);
    diagram->SetScreenZoom(1000);
  }
  ~DiagramOfBoxes() override { session.SetTextLayout(nullptr); }

  GEBox* Box(int32_t x, int32_t y, int32_t w, int32_t h, int32_t element, GEBox* father = nullptr) {
    GEBox* box = diagram->CreateBox(nullptr);
    box->SetPosition(x, y);
    box->SetSize(w, h);
    box->ExtId1 = element;
    if (father) box->SetFather(father);
    return box;
  }
  // A compartment at the symbol's top-left corner, laid out for the width.
  GECompartment& Text(GEGraphicalSymbol& symbol, const WideString& text, int32_t width) {
    GECompartment& c = *symbol.CreateCompartment(nullptr);
    c.SetText(text);
    engine.DefaultFont = &diagram->DefaultFont();
    engine.LayOut(c, width);
    return c;
  }
  std::vector<TSenseRecord> Collect() {
    return pexo::CollectSenseRecords(*diagram, engine, [this](int32_t element) { return leadsTo[element]; });
  }
  // The record in diagram units, as pixels at the zoom from the diagram's extent.
  TSenseRecord Expected(GERect r, int32_t diagramId, const WideString& text = {}) {
    const GERect e = diagram->GetContentsRect();
    const int32_t z = diagram->GetScreenZoom();
    return {int32_t(ToPicturePixel(r.left, e.left, z)), int32_t(ToPicturePixel(r.top, e.top, z)),
            int32_t(ToPicturePixel(r.right, e.left, z)), int32_t(ToPicturePixel(r.bottom, e.top, z)), diagramId, text};
  }

  GESession session;
  FixedTextMeasurer measurer{7, 14};
  CompartmentTextEngine engine{measurer, session.Settings()};
  GEDiagram* diagram = nullptr;
  std::map<int32_t, int32_t> leadsTo;
};

void ExpectRecords(const std::vector<TSenseRecord>& actual, const std::vector<TSenseRecord>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    const TSenseRecord& a = actual[i];
    const TSenseRecord& e = expected[i];
    EXPECT_EQ((GERect{a.left, a.top, a.right, a.bottom}), (GERect{e.left, e.top, e.right, e.bottom})) << "record " << i;
    EXPECT_EQ(a.targetDiagram, e.targetDiagram) << "record " << i;
    EXPECT_EQ(a.targetText, e.targetText) << "record " << i;
  }
}

TEST_F(DiagramOfBoxes, InnerAreasComeBeforeTheirBoxAndLinesComeLast) {
  GEBox* outer = Box(100, 100, 400, 300, 10);
  GEBox* inner = Box(150, 150, 140, 50, 11, outer);
  GEBox* plain = Box(600, 100, 100, 50, 0);
  Text(*inner, u"<L LREF=\"a</>42</>c\">Go</L> <A HREF=\"notes.htm\">n</A>", 140);
  Text(*outer, u"see <L HREF=\"http://x.org/\">x</L>", 400);
  // Wraps after "one ", the blank included.
  Text(*plain, u"<L HREF=\"a.htm\">one two</L>", 28);
  GELine* line = diagram->CreateLineBetween(nullptr, outer, plain, 1);
  line->ExtId1 = 12;
  GECompartment& label = Text(*line, u"<L>to <SE O=\"7\">seven</SE></L>", 100);
  label.X = 500;
  label.Y = 80;
  leadsTo = {{10, 77}, {11, 0}, {12, 99}};
  diagram->SetScreenZoom(1500);
  const GERect at = label.GetRect();
  ExpectRecords(Collect(), {Expected({150, 150, 164, 164}, 42), Expected({171, 150, 178, 164}, 0, u"notes.htm"),
                            Expected({150, 150, 290, 200}, 0), Expected({128, 100, 135, 114}, 0, u"http://x.org/"),
                            Expected({100, 100, 500, 400}, 77), Expected({600, 100, 628, 114}, 0, u"a.htm"),
                            Expected({600, 114, 621, 128}, 0, u"a.htm"),
                            Expected({at.left, at.top, at.left + 35, at.top + 14}, 7)});
}

// Numbered links without a number lead to pages that are never written; hidden and empty
// texts have no links to show.
TEST_F(DiagramOfBoxes, LinksWithoutANumberAndHiddenTextsGiveNoArea) {
  GEBox* box = Box(0, 0, 300, 100, 0);
  Text(*box, u"<L LREF=\"a</>b</>c\">no</L><L TREF=\"f</>g</>h</>1</>a</>x</>c\">no</L><L><SE A>no</SE></L>", 300);
  Text(*box, u"<A HREF=\"hidden.htm\">hidden</A>", 300).IsVisible = 0;
  Text(*box, u"", 300);
  EXPECT_TRUE(Collect().empty());
}

// Boxes each inside the one before, far deeper than a call for each level could go, each with
// its own diagram: every box gives its area, the innermost first.
TEST_F(DiagramOfBoxes, ANestingFarDeeperThanTheStackGivesEachAreaInnermostFirst) {
  platform::testing::runOnSmallStack([&] {
    constexpr int32_t kLevels = 100000;
    GEBox* father = nullptr;
    for (int32_t level = 0; level < kLevels; ++level) {
      father = Box(0, 0, 100, 50, level + 1, father);
      leadsTo[level + 1] = level + 1;
    }
    const std::vector<TSenseRecord> records = Collect();
    ASSERT_EQ(records.size(), size_t(kLevels));
    EXPECT_EQ(records.front().targetDiagram, kLevels);
    EXPECT_EQ(records[kLevels / 2].targetDiagram, kLevels / 2);
    EXPECT_EQ(records.back().targetDiagram, 1);
  });
}

}  // namespace
