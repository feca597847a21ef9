/*
 * Tests saving a diagram to the host's block format, loading it and pasting into an existing
 * diagram. Save tests compare exact bytes; load tests mostly build records, write them in the load
 * layout and inspect the diagram that comes out. Symbols refer to each other by external number,
 * so many cases deal with references that are unknown, arrive later or would form a ring. The rest
 * feed in blocks that are cut, changed or out of range, and check that a refused block leaves no
 * objects behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "darvik/diagram.h"
#include "platform/testing/recording_ui.h"
#include "platform/testing/small_stack.h"
#include "plano/host_format.h"
#include "plano/lines.h"
#include "plano/warnings.h"
#include "tests/capture.h"
#include "tests/fakes.h"
#include "tests/host_block_helpers.h"

using namespace hostblock;
using platform::testing::testUi;
using plano_test::BlockOf;
using plano_test::Bytes;
using plano_test::BytesOf;
using plano_test::LogCapture;

namespace {

class HostSave : public ::testing::Test, public plano_test::DiagramFixture {
 protected:
  // A box with fixed values: first external identifier 7 at (10, 20), 150 by 25, shape code 3.
  GEBox& AddBareBox() {
    GEBox& box = *diagram.AddBox(NewBox());
    box.ExtId1 = 7;
    box.GetShape().LoadValues(3, 0, 1, 0, 0, 0, 0xFFFFFF, 0);
    box.X = 10, box.Y = 20;
    return box;
  }

  std::vector<uint8_t> Saved() { return BytesOf(*SaveDiagramForVL(diagram)); }
};

// Seven 32-bit numbers, 28 bytes: version, background, screen and print zoom, layout type, layout
// and box count. The line count comes after the boxes, so each caller has to append it.
Bytes DiagramHead(int32_t boxCount) {
  Bytes b;
  b.I32(1005).I32(kSystemWindowColor).I32(1000).I32(1000).I32(0).I32(3).I32(boxCount);
  return b;
}

TEST_F(HostSave, EmptyDiagramIsThirtyTwoBytes) {
  // The 28 bytes of the head and a line count of 0 make 32.
  EXPECT_EQ(Saved(), DiagramHead(0).I32(0).Get());
}

TEST_F(HostSave, BareBoxIsFiftyThreeBytes) {
  AddBareBox();
  const std::vector<uint8_t> bytes = Saved();
  // The 53 bytes are 4 for the identifier, 14 for the shape, 16 for size and position, 4 for the
  // compartment count, 2 for the empty picture name, 9 for default size and alignment, and 4 for
  // the pin count.
  ASSERT_EQ(bytes.size(), 32u + 53u);
  const auto expected = DiagramHead(1)
                            .I32(7)
                            .Shape(3)
                            .I32(150).I32(25).I32(10).I32(20)
                            .I32(0)      // compartments
                            .Text(u"")   // picture
                            .I32(150).I32(25).U8(0)
                            .I32(0)      // pins
                            .I32(0)      // lines
                            .Get();
  EXPECT_EQ(bytes, expected);
}

// The compartment record of the compartment that CompartmentBox() makes, up to its font.
Bytes& CompartmentHead(Bytes& b) {
  // Appends to the caller's Bytes and returns that same object, so the font part can be chained
  // on.
  return b.Text(u"").U8(0).I32(-1).Shape(0, 0, 0).I32(40).I32(14).I32(2).I32(3).U8(1);
}

TEST_F(HostSave, CompartmentWithEmptyNameWritesCountZeroAndTheDefaultFont) {
  GEBox& box = AddBareBox();
  GECompartment& c = *box.CreateCompartment(nullptr);
  c.GetShape().LoadValues(0, 0, 0, 0, 0, 0, 0, 0);
  c.Width = 40, c.Height = 14, c.X = 2, c.Y = 3;
  // The same geometry as the first compartment, so the two records differ only from the font on.
  GECompartment& own = *box.CreateCompartment(nullptr);
  own.GetShape().LoadValues(0, 0, 0, 0, 0, 0, 0, 0);
  own.Width = 40, own.Height = 14, own.X = 2, own.Y = 3;
  own.SetFontPixels(-16, kFontBold, 0, 0xFF, u"Courier");

  Bytes expected = DiagramHead(1).I32(7).Shape(3).I32(150).I32(25).I32(10).I32(20).I32(2);
  // The byte after the head is 1 for the compartment that has no font of its own and 0 for the
  // other. Font values follow in both cases, so a reader need not skip anything.
  CompartmentHead(expected).U8(1).U8(0).I32(-13).I32(0).I32(0).Text(u"Arial").Text(u"");
  CompartmentHead(expected).U8(0).U8(0).I32(-16).I32(kFontBold).I32(0xFF).Text(u"Courier").Text(u"");
  expected.Text(u"").I32(150).I32(25).U8(0).I32(0).I32(0);
  EXPECT_EQ(Saved(), expected.Get());
}

TEST_F(HostSave, TextOverTheCountFieldIsCutWithOneLogLine) {
  GEBox& box = AddBareBox();
  // The count field holds at most 65535. A cut there would keep the unit at 65534, the first half
  // of a surrogate pair, without its second half, so the saved name has to end one unit earlier,
  // at 65534.
  WideString name(70000, u'x');
  name[65534] = char16_t(0xD83D);  // a surrogate pair across the cut
  name[65535] = char16_t(0xDE00);
  box.CreateCompartment(nullptr)->SetName(name);
  LogCapture log;
  const auto saved = plano_test::SavedRecords(*SaveDiagramForVL(diagram));
  EXPECT_EQ(log.lines.size(), 1u);
  ASSERT_EQ(saved.boxes.size(), 1u);
  EXPECT_EQ(saved.boxes[0].symbol.compartments.at(0).name, name.substr(0, 65534));
  // Only the written copy is cut; the compartment keeps its whole name.
  EXPECT_EQ(box.GetCompartment(0)->GetName().size(), 70000u);
}

class HostLoad : public ::testing::Test {
 protected:
  // Sessions without a text layout keep the compartments' geometry as read.
  GESession session;

  std::unique_ptr<GEDiagram> Load(const BlockRecord& records) {
    return LoadDiagramForVL(session, BlockOf(records, BlockLayout::Load));
  }
};

// The second identifier is the first plus 1000, so the two cannot be mistaken for each other. Box,
// pin and line records all start from this one.
SymbolRecord Symbol(int32_t id, int32_t x = 0) {
  SymbolRecord s;
  s.extId1 = id;
  s.extId2 = id + 1000;
  s.width = 40, s.height = 20, s.x = x, s.y = 5;
  return s;
}

// A container of 0 puts the box directly in the diagram; another value is the external number of
// the box around it.
BoxRecord Box(int32_t id, int32_t container = 0) {
  BoxRecord b;
  b.symbol = Symbol(id);
  b.container = container;
  b.defaultWidth = 40, b.defaultHeight = 20;
  return b;
}

// The references are external numbers, which may name a box, a pin or another line.
LineRecord Line(int32_t id, int32_t start, int32_t end) {
  LineRecord l;
  l.symbol = Symbol(id);
  l.startRef = start, l.endRef = end;
  l.lineType = kLineSegment;
  l.points = {{0, 0}, {50, 60}};
  return l;
}

TEST_F(HostLoad, EmptyEntryIsFourBytesAndAnEmptyCompartmentListIsTheEndMarkAlone) {
  Bytes b;
  // The box count of 2 includes the empty entry, yet only one box may come out of it.
  b.I32(1005).I32(0xABCDEF).I32(900).I32(1100).I32(1).I32(7).I32(2);
  b.I32(0);  // an empty box entry
  // The load layout carries two identifiers where the save layout has one. The -1 stands where the
  // first compartment's key would be and ends the list at once.
  b.I32(5).I32(6).I32(0).Shape(1).I32(40).I32(20).I32(1).I32(2).I32(-1);  // no compartments
  b.Text(u"").I32(40).I32(20).U8(2).I32(0);
  b.I32(0);
  auto diagram = LoadDiagramForVL(session, BlockOf(b.Get()));
  ASSERT_TRUE(diagram);
  ASSERT_EQ(diagram->Boxes().size(), 1u);
  const GEBox& box = *diagram->Boxes()[0];
  EXPECT_EQ(box.ExtId1, 5);
  EXPECT_EQ(box.ExtId2, 6);
  EXPECT_EQ(box.GetCompartmentCount(), 0);
  EXPECT_EQ(box.GetAlignment(), 2);
  EXPECT_EQ(diagram->Bkg, 0xABCDEF);
  EXPECT_EQ(diagram->ScreenZoomCoeff, 900);
  EXPECT_EQ(diagram->PrintZoomCoeff, 1100);
  EXPECT_EQ(diagram->Layout, 7);
  EXPECT_EQ(session.FindObject(diagram->GetId()), diagram.get());
}

TEST_F(HostLoad, LineStartingAtAPinStartsAtItsBox) {
  BlockRecord records;
  records.boxes = {Box(1), Box(2)};
  PinRecord pin;
  pin.symbol = Symbol(3);
  pin.rx = 0.5f;
  pin.ry = 1;  // on the bottom edge, where the layout library keeps it
  records.boxes[0].pins = {pin};
  // The start names the pin, number 3, and the end names box 2 directly. The line must therefore
  // know both pin and box at its start, but no pin at its end.
  records.lines = {Line(4, 3, 2)};
  auto diagram = Load(records);
  ASSERT_TRUE(diagram);
  const GELine& line = *diagram->Lines().at(0);
  GEBox& first = *diagram->Boxes()[0];
  EXPECT_EQ(line.GetStartPin(), first.GetPin(0));
  EXPECT_EQ(line.GetStart(), &first);
  EXPECT_EQ(line.GetEnd(), diagram->Boxes()[1].get());
  EXPECT_EQ(line.GetEndPin(), nullptr);
  EXPECT_EQ(first.GetPin(0)->RX, 0.5f);
  EXPECT_EQ(line.Points().Count(), 2);
}

TEST_F(HostLoad, ContainingBoxIsLinkedAndUnknownReferencesStayUnset) {
  BlockRecord records;
  // Box 2 lies in box 1. No symbol has the number 99 or, for the line below, 98, and 5 does exist
  // but is no box, so it cannot contain one.
  records.boxes = {Box(1), Box(2, 1), Box(3, 99), Box(4, 5)};
  records.lines = {Line(5, 98, 0)};
  auto diagram = Load(records);
  ASSERT_TRUE(diagram);
  const auto& boxes = diagram->Boxes();
  EXPECT_EQ(boxes[1]->GetOwner(), boxes[0].get());
  EXPECT_EQ(boxes[0]->ContainedBoxes(), std::vector<GEBox*>{boxes[1].get()});
  EXPECT_EQ(boxes[2]->GetOwner(), diagram.get());
  EXPECT_EQ(boxes[3]->GetOwner(), diagram.get());  // 5 is a line
  EXPECT_EQ(diagram->Lines()[0]->GetStart(), nullptr);
}

// A line that would close a ring of lines with those before it keeps its ends on lines free, as
// an unknown reference does: deleting a line of a ring would never end.
TEST_F(HostLoad, ALineClosingARingOfLinesKeepsItsEndsOnLinesFree) {
  BlockRecord records;
  records.boxes = {Box(1), Box(2)};
  records.lines = {Line(3, 1, 4), Line(4, 2, 3), Line(5, 5, 2), Line(6, 1, 3)};
  auto diagram = Load(records);
  ASSERT_TRUE(diagram);
  const auto& lines = diagram->Lines();
  const GEBox* first = diagram->Boxes()[0].get();
  const GEBox* second = diagram->Boxes()[1].get();
  using Ends = std::pair<const GEGraphicalSymbol*, const GEGraphicalSymbol*>;
  auto ends = [](const GELine& line) { return Ends{line.GetStart(), line.GetEnd()}; };
  EXPECT_EQ(ends(*lines[0]), Ends(first, lines[1].get()));
  EXPECT_EQ(ends(*lines[1]), Ends(second, nullptr));
  EXPECT_EQ(ends(*lines[2]), Ends(nullptr, second));
  EXPECT_EQ(ends(*lines[3]), Ends(first, lines[0].get()));
  EXPECT_EQ(diagram->DeleteSymbol(lines[1].get()), 1);
  EXPECT_EQ(diagram->Lines().size(), 1u) << "the lines on it went too";
}

TEST_F(HostLoad, BlockOfAnotherVersionIsRefusedWithOneBox) {
  testUi().answerMessage(platform::ButtonOk, u"Incompatibile libraries");
  BlockRecord records;
  records.version = 1004;
  records.boxes = {Box(1)};
  EXPECT_FALSE(Load(records));
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"Veltra");
  // The refusal comes before anything is registered, or takes it back: not even the diagram may
  // stay in the session.
  EXPECT_EQ(session.Objects().Size(), 0u);
}

// One pairing of the two stored numbers with the mode expected from them. Layout 3 gives automatic
// under types 0 and 2 but manual under type 1, so the layout alone does not decide.
struct ModeCase {
  int32_t layoutType;
  int32_t layout;
  layoutMode mode;
};

class HostLoadMode : public HostLoad, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(HostLoadMode, LayoutTypeAndLayoutGiveTheLayoutLibrarysMode) {
  BlockRecord records;
  records.layoutType = GetParam().layoutType;
  records.layout = GetParam().layout;
  auto diagram = Load(records);
  ASSERT_TRUE(diagram);
  EXPECT_EQ(diagram->LayoutDiagram()->GetLayoutMode(), GetParam().mode);
  EXPECT_EQ(diagram->LayoutType, GetParam().layoutType);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostLoadMode,
                         ::testing::Values(ModeCase{2, 3, layoutMode::automatic}, ModeCase{2, 8, layoutMode::matrix},
                                           ModeCase{1, 3, layoutMode::manual},
                                           ModeCase{0, 3, layoutMode::automatic}),
                         [](const auto& info) {
                           return "Type" + std::to_string(info.param.layoutType) + "Layout" +
                                  std::to_string(info.param.layout);
                         });

TEST_F(HostLoad, PasteAddsSymbolsAndLinksOldOnesToThem) {
  BlockRecord first;
  // Neither 11 nor 12 exists yet, so after this load the box has no container and the line no end.
  // The numbers must be kept, because the paste below brings both boxes and completes the links.
  first.boxes = {Box(1, 11)};
  first.lines = {Line(2, 1, 12)};
  auto diagram = Load(first);
  ASSERT_TRUE(diagram);
  BlockRecord paste;
  paste.boxes = {Box(11), Box(12)};
  ASSERT_TRUE(PasteDiagramForVL(*diagram, BlockOf(paste, BlockLayout::Load, true)));
  const auto& boxes = diagram->Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0]->GetOwner(), boxes[1].get());
  const GELine& line = *diagram->Lines()[0];
  EXPECT_EQ(line.GetEnd(), boxes[2].get());
  // The paste does not carry 1: the start found by the first load stays.
  EXPECT_EQ(line.GetStart(), boxes[0].get());
}

// A nesting far deeper than a call for each level could go, in a block that lists each box
// before the box around it, as a host may list it: loaded, and pasted into an empty diagram,
// each box lies in the box listed after it.
TEST_F(HostLoad, ANestingListedInnermostFirstIsLoadedAndPastedWhole) {
  platform::testing::runOnSmallStack([&] {
    constexpr int32_t kLevels = 100000;
    BlockRecord records;
    // Box 1 lies in box 2, box 2 in box 3 and so on; the last one has container 0 and lies in the
    // diagram.
    for (int32_t id = 1; id <= kLevels; ++id) records.boxes.push_back(Box(id, id < kLevels ? id + 1 : 0));
    auto loaded = Load(records);
    auto pasted = Load(BlockRecord{});
    ASSERT_TRUE(loaded && pasted);
    ASSERT_TRUE(PasteDiagramForVL(*pasted, BlockOf(records, BlockLayout::Load, true)));
    for (GEDiagram* diagram : {loaded.get(), pasted.get()}) {
      const auto& boxes = diagram->Boxes();
      ASSERT_EQ(boxes.size(), size_t(kLevels));
      // An assertion rather than an expectation, so that a broken nesting stops at the first wrong
      // box instead of reporting up to 99999 of them.
      for (size_t i = 0; i + 1 < boxes.size(); ++i) ASSERT_EQ(boxes[i]->GetOwner(), boxes[i + 1].get()) << i;
      EXPECT_EQ(boxes.back()->GetOwner(), diagram);
    }
  });
}

TEST_F(HostLoad, MalformedPasteAddsNothingAndLogsTheReason) {
  plano_test::DiagramFixture target;
  BlockRecord paste;
  paste.boxes = {Box(11)};
  std::vector<uint8_t> bytes = BytesOf(*BlockOf(paste, BlockLayout::Load, true));
  // Takes 6 bytes off the end, so the block breaks off only after the box itself has begun.
  bytes.resize(bytes.size() - 6);
  LogCapture log;
  EXPECT_FALSE(PasteDiagramForVL(target.diagram, BlockOf(bytes)));
  EXPECT_TRUE(target.diagram.Boxes().empty());
  // The one object is the fixture's own diagram.
  EXPECT_EQ(target.session.Objects().Size(), 1u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("refused"), std::string::npos);
}

// A box of a negative width or height, loaded or pasted, is refused with its block: the layout
// library could not route around it. A box of no size is taken.
TEST_F(HostLoad, ABoxOfANegativeSizeIsRefusedWithItsBlock) {
  struct Case {
    const char* name;
    int32_t width, height;
    bool taken;
  };
  const Case cases[] = {{"no size", 0, 0, true}, {"a negative width", -1, 20, false}, {"a negative height", 40, -226, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockRecord records;
    records.boxes = {Box(1), Box(2)};
    records.boxes[1].symbol.width = c.width;
    records.boxes[1].symbol.height = c.height;
    // 7 and 8 match no symbol, so this line has two free ends and the case turns on the box size
    // alone.
    records.lines = {Line(3, 7, 8)};
    LogCapture log;
    auto diagram = Load(records);
    EXPECT_EQ(diagram != nullptr, c.taken);
    plano_test::DiagramFixture target;
    EXPECT_EQ(PasteDiagramForVL(target.diagram, BlockOf(records, BlockLayout::Load, true)), c.taken);
    // The first box is sound in each case, but it must not be added when the second one is
    // refused.
    EXPECT_EQ(target.diagram.GetBoxCount(), c.taken ? 2 : 0);
    if (c.taken) continue;
    // One line from the load and one from the paste.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("refused: box size"), std::string::npos) << log.lines[0];
  }
}

TEST_F(HostLoad, CountBeyondTheBytesLeftIsRefusedWithoutAllocating) {
  Bytes b;
  // The block ends right after this count. The reader has to compare the count with the bytes left
  // before it reserves room for that many boxes.
  b.I32(1005).I32(0).I32(1000).I32(1000).I32(0).I32(3).I32(0x7FFFFFFF);
  LogCapture log;
  EXPECT_FALSE(LoadDiagramForVL(session, BlockOf(b.Get())));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("box count"), std::string::npos);
}

// Each case puts one extreme of the block's geometry at the given value.
struct GeometryReach {
  const char* name;
  const char* reason;  // the part the log names when the block is refused
  void (*reach)(BlockRecord& records, int32_t value);
};

// Holds one box with a compartment and a pin, and one line, so each case finds the record it
// changes. The case's function runs last and moves a single value.
BlockRecord ReachingBlock(const GeometryReach& c, int32_t value) {
  BlockRecord records;
  records.boxes = {Box(1)};
  records.boxes[0].symbol.compartments.emplace_back().key = 5;
  PinRecord& pin = records.boxes[0].pins.emplace_back();
  pin.symbol = Symbol(2);
  records.lines = {Line(3, 0, 0)};
  c.reach(records, value);
  return records;
}

// Positions of far edges are worked out from the size: for 1000, the box 40 wide goes to x = 960,
// so that x plus width is 1000. Some cases negate the value to reach the limit on the negative
// side.
const GeometryReach kGeometryReaches[] = {
    {"FarEdgeOfABox", "symbol", [](BlockRecord& r, int32_t v) { r.boxes[0].symbol.x = v - r.boxes[0].symbol.width; }},
    {"TopOfABox", "symbol", [](BlockRecord& r, int32_t v) { r.boxes[0].symbol.y = -v; }},
    {"WidthOfABox", "symbol",
     [](BlockRecord& r, int32_t v) {
       r.boxes[0].symbol.x = 0;
       r.boxes[0].symbol.width = v;
     }},
    {"FarEdgeOfACompartment", "compartment",
     [](BlockRecord& r, int32_t v) {
       CompartmentRecord& c = r.boxes[0].symbol.compartments[0];
       c.height = 10;
       // Needs the height set first, as the far edge is y plus height.
       c.y = v - c.height;
     }},
    {"DefaultWidth", "box", [](BlockRecord& r, int32_t v) { r.boxes[0].defaultWidth = -v; }},
    {"PictureHeight", "picture values",
     [](BlockRecord& r, int32_t v) {
       r.boxes[0].picture.file = u"a.png";
       r.boxes[0].picture.height = v;
     }},
    {"PinPosition", "symbol", [](BlockRecord& r, int32_t v) { r.boxes[0].pins[0].symbol.x = -v; }},
    {"LinePoint", "points", [](BlockRecord& r, int32_t v) { r.lines[0].points[1].y = v; }},
};

class HostLoadGeometry : public HostLoad, public ::testing::WithParamInterface<GeometryReach> {};

TEST_P(HostLoadGeometry, ReachesTheEdgeOfTheCoordinateRangeAndNoFurther) {
  // Exactly the limit must load, and one more must be refused below, so an error of one in either
  // direction shows.
  ASSERT_TRUE(Load(ReachingBlock(GetParam(), kCoordinateLimit)));
  // The diagram just loaded is already destroyed here, so this is the count a refused load has to
  // leave unchanged.
  const size_t objects = session.Objects().Size();
  LogCapture log;
  EXPECT_FALSE(Load(ReachingBlock(GetParam(), kCoordinateLimit + 1)));
  EXPECT_EQ(session.Objects().Size(), objects);
  ASSERT_EQ(log.lines.size(), 1u);
  // The part's name has to stand directly between "refused: " and " at offset", so a refusal for
  // another reason does not pass.
  EXPECT_NE(log.lines[0].find(std::string("refused: ") + GetParam().reason + " at offset"), std::string::npos)
      << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, HostLoadGeometry, ::testing::ValuesIn(kGeometryReaches),
                         [](const auto& info) { return std::string(info.param.name); });

// A loaded diagram takes its geometry from its layout diagram, which settles symbols by a few
// units; everything else must come back as it was written.
void ClearGeometry(SymbolRecord& symbol) {
  symbol.width = symbol.height = symbol.x = symbol.y = 0;
  for (CompartmentRecord& c : symbol.compartments) c.width = c.height = c.x = c.y = 0;
}

// Works on its own copy. Default sizes and picture sizes are left in, so they still have to match.
BlockRecord WithoutGeometry(BlockRecord records) {
  for (BoxRecord& box : records.boxes) {
    ClearGeometry(box.symbol);
    for (PinRecord& pin : box.pins) ClearGeometry(pin.symbol);
  }
  for (LineRecord& line : records.lines) {
    ClearGeometry(line.symbol);
    line.points.clear();
  }
  return records;
}

// A diagram with every kind of record, built by the test.
void Populate(plano_test::DiagramFixture& f) {
  // Varies the records on purpose: the outer box has a compartment with its own font and a
  // picture, the inner one a pin and no compartments, and the line a label without a font.
  // External numbers 100 to 103 are set here, so tests can refer to them.
  GEBox& outer = *f.diagram.AddBox(f.NewBox());
  outer.ExtId1 = 100;
  outer.Picture = u"pictures/a.png";
  outer.PicStyle = 1, outer.PicPosition = 3, outer.PicWidth = 16, outer.PicHeight = 17;
  GECompartment& name = *outer.CreateCompartment(nullptr);
  name.SetName(u"Name");
  name.SetText(u"Order \"A\"");
  name.SetAdjustment(4);
  name.SetFontPixels(-16, kFontItalic, 0, 0x00FF00, u"Courier");
  GEBox& inner = *f.diagram.AddBox(f.NewBox());
  inner.ExtId1 = 101;
  inner.X = 30;
  inner.SetAlignment(2);
  GEPin& pin = *inner.AddPin(nullptr);
  pin.ExtId1 = 102;
  pin.RX = 0.25f, pin.RY = 1;
  pin.SetAlignment(kConnectorOutside);
  GELine& line = *f.diagram.AddLine(std::make_unique<GELine>());
  line.ExtId1 = 103;
  line.SetLineType(kLineSpline);
  line.Points().AddPoint(1, 2);
  line.Points().AddPoint(300, 400);
  line.GetEndShape().LoadValues(5, 0, 2, 3, 4, 1, 0x123456, 0x654321);
  line.CreateCompartment(nullptr)->SetText(u"label");
  f.diagram.Bkg = 0x00C0C0C0;
  f.diagram.LayoutType = 2;
  f.diagram.Layout = 8;
}

TEST_F(HostLoad, SavedDiagramLoadsBackAsTheSameDiagram) {
  plano_test::DiagramFixture original;
  Populate(original);
  const auto block = SaveDiagramForVL(original.diagram);
  // Starting at 200 keeps the new compartment keys apart from the symbols' numbers 100 to 103.
  BlockRecord records = plano_test::LoadRecordsFrom(plano_test::SavedRecords(*block), 200);
  // The host keeps the texts and the links; the save layout carries neither.
  records.boxes[0].symbol.compartments[0].text = u"Order \"A\"";
  records.boxes[1].container = 100;
  records.lines[0].symbol.compartments[0].text = u"label";
  // 102 is the inner box's pin and 100 the outer box, so the line runs from a pin to the box
  // around it.
  records.lines[0].startRef = 102;
  records.lines[0].endRef = 100;

  auto loaded = Load(records);
  ASSERT_TRUE(loaded);
  // Compares one save with a save of the loaded result. Texts and links are not in that layout, so
  // they are checked one by one below.
  EXPECT_EQ(WithoutGeometry(plano_test::SavedRecords(*SaveDiagramForVL(*loaded))),
            WithoutGeometry(plano_test::SavedRecords(*block)));
  const auto& boxes = loaded->Boxes();
  EXPECT_EQ(boxes[1]->GetOwner(), boxes[0].get());
  EXPECT_EQ(boxes[0]->GetCompartment(0)->GetText(), u"Order \"A\"");
  EXPECT_EQ(boxes[0]->GetCompartment(0)->GetFont()->GetFaceName(), u"Courier");
  EXPECT_EQ(boxes[1]->GetCompartmentCount(), 0);
  const GELine& line = *loaded->Lines()[0];
  EXPECT_EQ(line.GetStartPin(), boxes[1]->GetPin(0));
  EXPECT_EQ(line.GetEnd(), boxes[0].get());
  EXPECT_EQ(line.GetCompartment(0)->GetText(), u"label");
  // The block carried default font values for this label, but loading must not turn them into a
  // font of its own.
  EXPECT_EQ(line.GetCompartment(0)->GetFont(), nullptr);
}

class HostLoadDamaged : public HostLoad {
 protected:
  HostLoadDamaged() {
    // Damaged input may show boxes; the default responder answers each with its default button.
    platform::setUiServices(nullptr);
  }
  // Puts the recording responder back for the tests that run after this one.
  ~HostLoadDamaged() override { platform::setUiServices(&testUi()); }

  // Makes a block with each kind of record, in which the inner box lies in the outer one and the
  // line starts at the pin, so that damage can also hit the references.
  std::vector<uint8_t> ValidBlock() {
    plano_test::DiagramFixture original;
    Populate(original);
    BlockRecord records = plano_test::LoadRecordsFrom(plano_test::SavedRecords(*SaveDiagramForVL(original.diagram)));
    records.boxes[1].container = records.boxes[0].symbol.extId1;
    records.lines[0].startRef = records.boxes[1].pins[0].symbol.extId1;
    return BytesOf(*BlockOf(records, BlockLayout::Load));
  }

  LogCapture log_;
};

TEST_F(HostLoadDamaged, EveryPrefixIsRefusedAndTheWholeBlockRead) {
  const std::vector<uint8_t> bytes = ValidBlock();
  // Runs from the empty block to the one that lacks a single byte.
  for (size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + n);
    EXPECT_FALSE(LoadDiagramForVL(session, BlockOf(prefix))) << n;
  }
  // Counted after all prefixes, so a refusal late in the block that left a symbol registered would
  // show here.
  EXPECT_EQ(session.Objects().Size(), 0u);
  EXPECT_TRUE(LoadDiagramForVL(session, BlockOf(bytes)));
}

TEST_F(HostLoadDamaged, RandomByteChangesNeverReachOutsideTheBlock) {
  const std::vector<uint8_t> bytes = ValidBlock();
  uint32_t state = 12345;
  for (int round = 0; round < 500; ++round) {
    std::vector<uint8_t> changed = bytes;
    for (int k = 0; k < 3; ++k) {
      // Unsigned arithmetic wraps, and the start value is fixed, so each run makes the same
      // changes. The low bits of such a generator repeat after a short cycle, which is why the
      // position is taken from bit 8 up and the new byte from the top eight bits.
      state = state * 1103515245u + 12345u;
      changed[(state >> 8) % changed.size()] = uint8_t(state >> 24);
    }
    auto diagram = LoadDiagramForVL(session, BlockOf(changed));
    // No result is checked, because a changed block may be refused or still load. One that loads
    // must also get through saving.
    if (diagram) SaveDiagramForVL(*diagram);
  }
}

}  // namespace
