/*
 * Tests the members that read and change single objects by identifier. A table of calls first
 * proves that made-up identifiers and objects of the wrong kind answer 0 and leave the fixture's
 * Snapshot() as it was. The tests after it use fitting objects and check the stored values, the
 * marks in Flags, the limits put on sizes and places, and which templates are accepted.
 * LineSetPoints stands apart from the table, because it throws for some bad arguments.
 */
#include <climits>
#include <functional>

#include "platform/testing/recording_ui.h"
#include "tests/members_fixture.h"

using namespace plano_test;
using platform::testing::testUi;

namespace {

using SymbolMembersTest = MembersFixture;

// A member called with an identifier that the host made up or that names an object of the
// wrong kind: it answers 0 and changes nothing.
struct Row {
  // Used in failure messages, so that a failing row can be told from the others.
  const char* member;
  // Brings members of different shapes to one form: the result is a number that must be 0 for a
  // bad identifier, such as an object's identifier, a text's length or a flag.
  std::function<int32_t(GEWindowMembers&, int32_t)> call;
  // Tried in addition to the made-up identifiers. An empty list is for members that work on
  // objects of any kind, such as SymbolSetExtInfo.
  std::vector<Kind> wrongKinds;
};

// Supplies the 0 for members that return nothing: the lambdas call the member, then yield None()
// through the comma operator. Such rows rely on the snapshot alone to show a fault.
int32_t None() { return 0; }

// The lists name kinds that must be refused. A kind that is not listed is not tried, which does
// not prove that it is accepted.
const std::vector<Kind> kNotBoxes = {Kind::Diagram, Kind::Compartment, Kind::Line, Kind::Fork};
const std::vector<Kind> kNotLines = {Kind::Diagram, Kind::Box, Kind::Compartment, Kind::Pin, Kind::Fork};
const std::vector<Kind> kNotForks = {Kind::Diagram, Kind::Box, Kind::Compartment, Kind::Line};
const std::vector<Kind> kNotCompartments = {Kind::Diagram, Kind::Box, Kind::Line, Kind::Fork, Kind::Pin};
const std::vector<Kind> kNotSymbols = {Kind::Diagram, Kind::Compartment};
const std::vector<Kind> kNotPictureHolders = {Kind::Diagram, Kind::Line, Kind::Fork, Kind::Pin, Kind::Comment};

std::vector<Row> Rows() {
  using M = GEWindowMembers;
  // BoxCreatePin has a list of its own without the diagram, since a diagram can carry pins too, as
  // the test of pins shows.
  return {
      {"SymbolSetPosition",
       [](M& m, int32_t id) { return m.SymbolSetPosition(id, 5, 6), None(); },
       {Kind::Diagram, Kind::Compartment, Kind::Line}},
      {"BoxSetSize", [](M& m, int32_t id) { return m.BoxSetSize(id, 50, 60), None(); }, kNotBoxes},
      {"BoxGetSizeX",
       [](M& m, int32_t id) { return m.BoxGetSizeX(id); },
       {Kind::Diagram, Kind::Compartment, Kind::Line, Kind::Fork, Kind::Pin, Kind::Comment}},
      {"BoxGetSizeY",
       [](M& m, int32_t id) { return m.BoxGetSizeY(id); },
       {Kind::Diagram, Kind::Compartment, Kind::Line, Kind::Fork, Kind::Pin, Kind::Comment}},
      {"SymbolSetFather",
       [](M& m, int32_t id) { return m.SymbolSetFather(id, 0), None(); },
       {Kind::Diagram, Kind::Compartment, Kind::Line, Kind::Fork, Kind::Pin, Kind::Comment}},
      {"SymbolGetFather", [](M& m, int32_t id) { return m.SymbolGetFather(id); }, {Kind::Diagram, Kind::Line}},
      {"SymbolGetClassCode", [](M& m, int32_t id) { return m.SymbolGetClassCode(id); }, {}},
      {"SymbolSetShapeCode", [](M& m, int32_t id) { return m.SymbolSetShapeCode(id, 0, 3), None(); }, {Kind::Diagram}},
      {"SymbolSetShapeStyle",
       [](M& m, int32_t id) { return m.SymbolSetShapeStyle(id, 0, 2), None(); },
       {Kind::Diagram}},
      {"SymbolSetLineWidth", [](M& m, int32_t id) { return m.SymbolSetLineWidth(id, 0, 3), None(); }, {Kind::Diagram}},
      {"SymbolSetColors", [](M& m, int32_t id) { return m.SymbolSetColors(id, 0, 5, 6), None(); }, {Kind::Diagram}},
      {"SymbolSetDashBreak",
       [](M& m, int32_t id) { return m.SymbolSetDashBreak(id, 0, 4, 2), None(); },
       {Kind::Diagram}},
      {"SymbolSetAdornment", [](M& m, int32_t id) { return m.SymbolSetAdornment(id, 0, 2), None(); }, {Kind::Diagram}},
      {"SymbolGetShapeCode", [](M& m, int32_t id) { return m.SymbolGetShapeCode(id, 0); }, {Kind::Diagram}},
      {"SymbolGetShapeStyle", [](M& m, int32_t id) { return m.SymbolGetShapeStyle(id, 0); }, {Kind::Diagram}},
      {"SymbolGetLineWidth", [](M& m, int32_t id) { return m.SymbolGetLineWidth(id, 0); }, {Kind::Diagram}},
      {"SymbolGetColorBkg", [](M& m, int32_t id) { return m.SymbolGetColorBkg(id, 0); }, {Kind::Diagram}},
      {"SymbolGetColorLine", [](M& m, int32_t id) { return m.SymbolGetColorLine(id, 0); }, {Kind::Diagram}},
      {"SymbolGetDashLength", [](M& m, int32_t id) { return m.SymbolGetDashLength(id, 0); }, {Kind::Diagram}},
      {"SymbolGetBreakLength", [](M& m, int32_t id) { return m.SymbolGetBreakLength(id, 0); }, {Kind::Diagram}},
      {"SymbolSetExtInfo", [](M& m, int32_t id) { return m.SymbolSetExtInfo(id, u"77"), None(); }, {}},
      {"SymbolGetExtInfo", [](M& m, int32_t id) { return int32_t(m.SymbolGetExtInfo(id).size()); }, {}},
      {"SymbolSetExtId", [](M& m, int32_t id) { return m.SymbolSetExtId(id, 7, 8), None(); }, {}},
      {"SymbolGetExtId",
       [](M& m, int32_t id) {
         // Starting at -1 catches a member that leaves its results unset. The two are joined by
         // OR, so the answer is 0 only if both are 0.
         int32_t a = -1, b = -1;
         m.SymbolGetExtId(id, a, b);
         return a | b;
       },
       {}},
      {"SymbolSetName", [](M& m, int32_t id) { return m.SymbolSetName(id, u"n"), None(); }, {}},
      {"SymbolSetVisible", [](M& m, int32_t id) { return int32_t(m.SymbolSetVisible(id, false)); }, {}},
      {"SymbolSetPicture", [](M& m, int32_t id) { return m.SymbolSetPicture(id, u"a.png"), None(); },
       kNotPictureHolders},
      {"SymbolSetPictureStyle", [](M& m, int32_t id) { return m.SymbolSetPictureStyle(id, 1, 1, 2, 3, 4, 5), None(); },
       kNotPictureHolders},
      {"SymbolSetAlignment",
       [](M& m, int32_t id) { return m.SymbolSetAlignment(id, 2), None(); },
       {Kind::Diagram, Kind::Compartment, Kind::Line, Kind::Fork, Kind::Comment}},
      {"SymbolCreateCompartment", [](M& m, int32_t id) { return m.SymbolCreateCompartment(id, 0); }, kNotSymbols},
      {"SymbolGetCompartment", [](M& m, int32_t id) { return m.SymbolGetCompartment(id, 0); }, kNotSymbols},
      {"SymbolGetCompartmentCount", [](M& m, int32_t id) { return m.SymbolGetCompartmentCount(id); }, kNotSymbols},
      {"SymbolRemoveCompartment", [](M& m, int32_t id) { return m.SymbolRemoveCompartment(id, 0); }, kNotSymbols},
      {"SymbolRearrangeCompartments", [](M& m, int32_t id) { return m.SymbolRearrangeCompartments(id), None(); },
       kNotSymbols},
      {"CompartmentGetText", [](M& m, int32_t id) { return int32_t(m.CompartmentGetText(id).size()); },
       kNotCompartments},
      {"CompartmentSetText", [](M& m, int32_t id) { return m.CompartmentSetText(id, u"other"), None(); },
       kNotCompartments},
      {"CompartmentSetFont", [](M& m, int32_t id) { return m.CompartmentSetFont(id, 12, 1, 0, 0, u"Arial"), None(); },
       kNotCompartments},
      {"CompartmentSetAdjustment", [](M& m, int32_t id) { return m.CompartmentSetAdjustment(id, 4), None(); },
       kNotCompartments},
      {"CompartmentSetAlignment", [](M& m, int32_t id) { return m.CompartmentSetAlignment(id, 2), None(); },
       kNotCompartments},
      {"BoxCreatePin",
       [](M& m, int32_t id) { return m.BoxCreatePin(id, 0); },
       {Kind::Compartment, Kind::Line, Kind::Fork, Kind::Pin, Kind::Comment}},
      {"BoxGetPinCount", [](M& m, int32_t id) { return m.BoxGetPinCount(id); }, kNotBoxes},
      {"BoxGetPin", [](M& m, int32_t id) { return m.BoxGetPin(id, 0); }, kNotBoxes},
      {"PinSetProportional",
       [](M& m, int32_t id) { return m.PinSetProportional(id, 0.5f, 1), None(); },
       {Kind::Diagram, Kind::Box, Kind::Compartment, Kind::Line, Kind::Comment}},
      {"LineGetType", [](M& m, int32_t id) { return m.LineGetType(id); }, kNotLines},
      {"LineSetType", [](M& m, int32_t id) { return m.LineSetType(id, kLinePolyline), None(); }, kNotLines},
      {"LineGetDirection", [](M& m, int32_t id) { return m.LineGetDirection(id); }, kNotLines},
      {"LineSetDirection", [](M& m, int32_t id) { return m.LineSetDirection(id, 4), None(); }, kNotLines},
      {"LineGetWeight", [](M& m, int32_t id) { return m.LineGetWeight(id); }, kNotLines},
      {"LineSetWeight", [](M& m, int32_t id) { return m.LineSetWeight(id, 9), None(); }, kNotLines},
      {"LineGetStartBox", [](M& m, int32_t id) { return m.LineGetStartBox(id); }, kNotLines},
      {"LineGetEndBox", [](M& m, int32_t id) { return m.LineGetEndBox(id); }, kNotLines},
      {"LineGetStartPin",
       [](M& m, int32_t id) {
         // Box and pin must both be set to 0 for a wrong identifier; a -1 left in either would
         // show in the result.
         int32_t box = -1, pin = -1;
         m.LineGetStartPin(id, box, pin);
         return box | pin;
       },
       kNotLines},
      {"LineGetEndPin",
       [](M& m, int32_t id) {
         int32_t box = -1, pin = -1;
         m.LineGetEndPin(id, box, pin);
         return box | pin;
       },
       kNotLines},
      {"ForkGetType", [](M& m, int32_t id) { return m.ForkGetType(id); }, kNotForks},
      {"ForkSetType", [](M& m, int32_t id) { return m.ForkSetType(id, kForkVertical), None(); }, kNotForks},
      {"ForkGetRoot", [](M& m, int32_t id) { return m.ForkGetRoot(id); }, kNotForks},
  };
}

TEST_F(SymbolMembersTest, UnknownAndWrongKindIdentifiersAnswerZeroAndChangeNothing) {
  for (const Row& row : Rows()) {
    // Zero, an unused number, a negative one and both ends of the range; the latter would show an
    // identifier used as an index or negated without care.
    std::vector<int32_t> ids = {0, 4242, INT_MAX, -7, INT_MIN};
    for (Kind kind : row.wrongKinds) ids.push_back(IdOf(kind));
    for (int32_t id : ids) {
      // Taken anew before each call, so that a change is put down to the member and identifier
      // that caused it.
      const std::string before = Snapshot();
      EXPECT_EQ(row.call(members, id), 0) << row.member << " with " << id;
      EXPECT_EQ(Snapshot(), before) << row.member << " with " << id;
    }
  }
  // Refusing an identifier must stay silent: no message box may have been shown by any of the
  // calls.
  EXPECT_TRUE(testUi().messages().empty());
}

TEST_F(SymbolMembersTest, ExternalDataAndLineValues) {
  members.SymbolSetExtInfo(box->GetId(), u"12 x");
  // One value is negative to show that external identifiers are kept as they are, sign included.
  members.SymbolSetExtId(box->GetId(), 7, -8);
  members.SymbolSetName(box->GetId(), u"B");
  int32_t ext1 = 0, ext2 = 0;
  members.SymbolGetExtId(box->GetId(), ext1, ext2);
  EXPECT_EQ(members.SymbolGetExtInfo(box->GetId()), u"12 x");
  EXPECT_EQ(ext1, 7);
  EXPECT_EQ(ext2, -8);
  EXPECT_EQ(box->GetName(), u"B");
  EXPECT_EQ(members.SymbolGetClassCode(fork->GetId()), kClassFork);
  members.LineSetType(line->GetId(), kLinePolyline);
  members.LineSetDirection(line->GetId(), 4);
  members.LineSetWeight(line->GetId(), 9);
  EXPECT_EQ(members.LineGetType(line->GetId()), kLinePolyline);
  EXPECT_EQ(members.LineGetDirection(line->GetId()), 4);
  EXPECT_EQ(members.LineGetWeight(line->GetId()), 9);
  EXPECT_TRUE(line->Flags & kChangedLayoutAttributes);
}

TEST_F(SymbolMembersTest, FatherOfABox) {
  members.SymbolSetFather(box->GetId(), other->GetId());
  EXPECT_EQ(members.SymbolGetFather(box->GetId()), other->GetId());
  // These objects exist but cannot be the father: a box of another diagram, the box itself, a
  // compartment and another diagram. The call is then ignored and the old father stays.
  for (int32_t refused : {foreign->GetId(), box->GetId(), compartment->GetId(), second->GetId()}) {
    members.SymbolSetFather(box->GetId(), refused);
    EXPECT_EQ(box->GetOwner(), other) << refused;
  }
  // Unlike the refused objects above, an identifier that names nothing moves the box back to the
  // diagram. A father that is the diagram itself is answered as 0.
  members.SymbolSetFather(box->GetId(), 4242);
  EXPECT_EQ(box->GetOwner(), diagram) << "an unknown father is the diagram";
  EXPECT_EQ(members.SymbolGetFather(box->GetId()), 0);
  EXPECT_EQ(members.SymbolGetFather(pin->GetId()), box->GetId());
}

TEST_F(SymbolMembersTest, PositionAndSize) {
  // Set directly, without marks, so that the next call asks for the size the box already has and
  // must leave Flags at 0.
  box->Width = 40;
  box->Height = 30;
  members.BoxSetSize(box->GetId(), 40, 30);
  EXPECT_EQ(box->Flags, 0);
  members.BoxSetSize(box->GetId(), 5, 100);
  // A width of 5 is raised to the least width, 12, while the height of 100 is taken as given.
  EXPECT_EQ(members.BoxGetSizeX(box->GetId()), 12);
  EXPECT_EQ(members.BoxGetSizeY(box->GetId()), 100);
  EXPECT_EQ(box->Flags, kChangedSize);
  members.SymbolSetPosition(fork->GetId(), 70, 80);
  EXPECT_EQ(members.SymbolGetPositionX(fork->GetId()), 70);
  EXPECT_EQ(members.SymbolGetPositionY(fork->GetId()), 80);
  EXPECT_EQ(fork->Flags, kChangedPosition);
  fork->Flags = 0;
  // The fork is already at 70,80, so setting the place again must not mark it.
  members.SymbolSetPosition(fork->GetId(), 70, 80);
  EXPECT_EQ(fork->Flags, 0);
  EXPECT_EQ(members.SymbolGetPositionX(4242), 0);
}

// The host's places, sizes and points are clamped to the coordinate range, keeping each
// object's far edges in it as well.
TEST_F(SymbolMembersTest, PlacesSizesAndPointsStayInTheCoordinateRange) {
  constexpr int32_t kLimit = kCoordinateLimit;
  members.SymbolSetPosition(box->GetId(), 0, 0);
  members.BoxSetSize(box->GetId(), INT_MAX, 40);
  // The box lies at 0,0, so its far edge reaches the limit exactly when the width does.
  EXPECT_EQ(box->Width, kLimit) << "a box that grows keeps its place";
  EXPECT_EQ(box->DW, kLimit);
  members.BoxSetSize(box->GetId(), 100, 40);
  members.SymbolSetPosition(box->GetId(), INT_MAX, INT_MIN);
  // The right edge may not pass the limit, so a box 100 wide stops 100 before it. Its top goes to
  // the lower limit with nothing to subtract.
  EXPECT_EQ(box->X, kLimit - 100) << "a box that moves keeps its size";
  EXPECT_EQ(box->Y, -kLimit);
  members.BoxSetSize(box->GetId(), 300, INT_MAX);
  // The box now starts 100 before the limit, so of the 300 asked for 100 fit. Its top lies at
  // -kLimit, where the size limit itself is what cuts the height.
  EXPECT_EQ(box->Width, 100);
  EXPECT_EQ(box->Height, kLimit);
  members.SymbolSetPosition(fork->GetId(), INT_MIN, kLimit + 1);
  EXPECT_EQ(fork->X, -kLimit);
  // For a fork nothing is taken off for a size, so its place can be the limit itself.
  EXPECT_EQ(fork->Y, kLimit);
  const int32_t points[] = {INT_MIN, 5, kLimit + 1, -kLimit};
  members.LineSetPoints(line->GetId(), 2, points);
  // Each coordinate is cut by itself: the 5 stays although the x beside it was out of range.
  EXPECT_EQ(line->Points().At(0), (GPoint{-kLimit, 5}));
  EXPECT_EQ(line->Points().At(1), (GPoint{kLimit, -kLimit}));
  members.SymbolSetPictureStyle(box->GetId(), 1, 2, INT_MAX, INT_MIN, INT_MAX, 9);
  EXPECT_EQ(box->PicPositX, kLimit);
  EXPECT_EQ(box->PicPositY, -kLimit);
  EXPECT_EQ(box->PicWidth, kLimit);
}

TEST_F(SymbolMembersTest, ClientPointBecomesTheMousePoint) {
  window->SetZoom(500);
  // The extent is made large before scrolling, so that there is room to scroll to 50. The check of
  // Hpos() guards this, as the expected 300 depends on it.
  window->ShowExtent({0, 0, 10000, 10000});
  window->SetHpos(50);
  ASSERT_EQ(window->Hpos(), 50);
  // -100 names no object but is a request: it turns the client point into diagram units, stores it
  // as the mouse point and answers its x. Other unknown identifiers, such as 4242, answer 0.
  EXPECT_EQ(members.SymbolGetPositionX(-100), 300);
  EXPECT_EQ(session.Record().MouseX, 300);
}

TEST_F(SymbolMembersTest, ShapeValues) {
  struct Case {
    int32_t dash, brk, wantDash, wantBreak;
  };
  // A 0 for either length makes both 0. A negative value keeps the earlier one, and a dash over 30
  // is cut: 40 and -1 give 30 and the loaded break of 2.
  const Case cases[] = {{0, 5, 0, 0}, {40, -1, 30, 2}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    // Loaded again for each case, since a negative argument keeps what is there and would
    // otherwise pick up the result of the case before.
    box->GetShape().LoadValues(0, 0, 1, 4, 2, 0, 0, 0);
    members.SymbolSetDashBreak(box->GetId(), 0, c.dash, c.brk);
    EXPECT_EQ(members.SymbolGetDashLength(box->GetId(), 0), c.wantDash) << c.dash << " " << c.brk;
    EXPECT_EQ(members.SymbolGetBreakLength(box->GetId(), 0), c.wantBreak) << c.dash << " " << c.brk;
  }
  // -1 leaves a colour as it is, so with two of them nothing changes and the box is not marked.
  members.SymbolSetColors(box->GetId(), 0, -1, -1);
  EXPECT_EQ(box->ColorChanged, 0);
  // The second argument picks the shape: 4 is the one at the line's end, 0 the main one.
  members.SymbolSetColors(line->GetId(), 4, 0x123, -1);
  EXPECT_EQ(members.SymbolGetColorBkg(line->GetId(), 4), 0x123) << "the end shape";
  EXPECT_NE(members.SymbolGetColorBkg(line->GetId(), 0), 0x123) << "the main shape stays";

  // The answer has to be waiting before the call, which shows the message while it runs.
  testUi().answerMessage(platform::ButtonOk, u"invalid shape code");
  members.SymbolSetShapeCode(box->GetId(), 0, 26);
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].caption, u"26");
  // The refused code 26 must not be stored; 25 is still accepted.
  EXPECT_EQ(members.SymbolGetShapeCode(box->GetId(), 0), 0);
  members.SymbolSetShapeCode(box->GetId(), 0, 25);
  EXPECT_EQ(members.SymbolGetShapeCode(box->GetId(), 0), 25);
}

TEST_F(SymbolMembersTest, VisibilityAndPictures) {
  EXPECT_TRUE(members.SymbolSetVisible(box->GetId(), false));
  // The result tells whether anything changed, so hiding a box that is already hidden answers
  // false.
  EXPECT_FALSE(members.SymbolSetVisible(box->GetId(), false));
  EXPECT_TRUE(members.SymbolSetVisible(compartment->GetId(), false));
  EXPECT_EQ(compartment->Flags, kChangedContents);

  session.SetPicturePath(u"/pics");
  members.SymbolSetPicture(box->GetId(), u"/pics/sub/a.png");
  // A file below the picture path is kept relative to it: the leading "/pics/" is cut off. A file
  // elsewhere keeps its whole name.
  EXPECT_EQ(box->Picture, u"sub/a.png");
  EXPECT_EQ(box->PicStyle, 2);
  EXPECT_EQ(box->PicPosition, 3);
  members.SymbolSetPicture(compartment->GetId(), u"/PICS/a.png");
  EXPECT_EQ(compartment->Picture, u"/PICS/a.png") << "file names are compared exactly";

  // After style and position come the offsets 3 and 4, then the size. The width of 0 stays 0 here
  // because there is no file to take a size from.
  members.SymbolSetPictureStyle(box->GetId(), 1, 2, 3, 4, 0, 9);
  EXPECT_EQ(box->PicWidth, 0) << "a file that cannot be loaded leaves the values given";
  EXPECT_EQ(box->PicHeight, 9);
  EXPECT_EQ(box->PicPositX, 3);
}

TEST_F(SymbolMembersTest, TemplatesOfTheSameClassOnly) {
  other->GetShape().SetColors(0x111, 0x222);
  // The template is a line and the target a box, so both calls must leave the box as it is.
  members.SymbolSetShape(box->GetId(), line->GetId());
  members.SymbolSetTemplate(box->GetId(), line->GetId());
  EXPECT_NE(members.SymbolGetColorBkg(box->GetId(), 0), 0x111);
  members.SymbolSetShape(box->GetId(), other->GetId());
  EXPECT_EQ(members.SymbolGetColorBkg(box->GetId(), 0), 0x111);
  EXPECT_EQ(members.SymbolGetCompartmentCount(box->GetId()), 1) << "the shape leaves compartments alone";
  members.SymbolSetTemplate(box->GetId(), other->GetId());
  // other has no compartments, so taking it as the template removes the one the box had.
  EXPECT_EQ(members.SymbolGetCompartmentCount(box->GetId()), 0) << "the template's compartments";
}

TEST_F(SymbolMembersTest, Alignment) {
  // One member serves both kinds of symbol: a pin takes connector values, a box takes the values
  // for aligning.
  members.SymbolSetAlignment(pin->GetId(), kConnectorOutside);
  members.SymbolSetAlignment(box->GetId(), kAlignRight);
  EXPECT_EQ(pin->GetAlignment(), kConnectorOutside);
  EXPECT_EQ(box->GetAlignment(), kAlignRight);
}

TEST_F(SymbolMembersTest, Compartments) {
  const int32_t made = members.SymbolCreateCompartment(line->GetId(), compartment->GetId());
  ASSERT_NE(made, 0);
  EXPECT_EQ(members.SymbolGetCompartmentCount(line->GetId()), 1);
  EXPECT_EQ(members.SymbolGetCompartment(line->GetId(), 0), made);
  EXPECT_EQ(session.FindObject(made)->GetOwner(), line);
  // The wrong template is ignored and a second, plain compartment is made. The line then has two,
  // which is why index 2 is out of range below.
  EXPECT_NE(members.SymbolCreateCompartment(line->GetId(), box->GetId()), 0) << "a box is no compartment template";

  members.CompartmentSetText(made, u"label");
  EXPECT_EQ(members.CompartmentGetText(made), u"label");
  EXPECT_TRUE(line->GetCompartment(0)->Flags & kChangedContents);
  EXPECT_TRUE(diagram->IsModified());
  members.CompartmentSetAlignment(made, kAlignCenter);
  members.CompartmentSetAdjustment(made, 4);
  EXPECT_EQ(line->GetCompartment(0)->GetAlignment(), kAlignCenter);
  EXPECT_EQ(line->GetCompartment(0)->GetAdjustment(), 4);
  members.CompartmentSetFont(made, 12, kFontBold, 186, 0xFF, u"Arial");
  ASSERT_NE(line->GetCompartment(0)->GetFont(), nullptr);
  // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels. The minus sign is the Windows way
  // of giving the character height rather than the cell height.
  EXPECT_EQ(line->GetCompartment(0)->GetFont()->Height, -16);

  for (int32_t index : {-1, 2, INT_MAX}) {
    EXPECT_EQ(members.SymbolGetCompartment(line->GetId(), index), 0) << index;
    EXPECT_EQ(members.SymbolRemoveCompartment(line->GetId(), index), 0) << index;
  }
  // Earlier calls have already set this, so it is cleared to show that the removal itself marks
  // the diagram as modified.
  diagram->SetModified(false);
  EXPECT_EQ(members.SymbolRemoveCompartment(line->GetId(), 0), 1);
  // Removing a compartment also takes its identifier out of the session, so it must not be used
  // afterwards.
  EXPECT_EQ(session.FindObject(made), nullptr);
  EXPECT_TRUE(diagram->IsModified());
}

TEST_F(SymbolMembersTest, Pins) {
  EXPECT_EQ(members.BoxCreatePin(line->GetId(), 0), 0);
  // A diagram can own pins just as a box can, here made from the template of the fixture's pin.
  const int32_t own = members.BoxCreatePin(diagram->GetId(), pin->GetId());
  ASSERT_NE(own, 0);
  EXPECT_EQ(session.FindObject(own)->GetOwner(), diagram);
  EXPECT_EQ(members.BoxGetPinCount(diagram->GetId()), 1);
  EXPECT_EQ(members.BoxGetPin(diagram->GetId(), 0), own);
  const int32_t onBox = members.BoxCreatePin(box->GetId(), line->GetId());
  // The fixture's pin has index 0, so the new one is at 1. The check stops the test before the
  // pointer is used below.
  ASSERT_NE(box->GetPin(1), nullptr) << "a line is no pin template";
  EXPECT_EQ(onBox, box->GetPin(1)->GetId());
  EXPECT_EQ(members.BoxGetPinCount(box->GetId()), 2);
  EXPECT_EQ(members.BoxGetPin(box->GetId(), -1), 0);
  // The box has two pins, so 2 is the first index past the end.
  EXPECT_EQ(members.BoxGetPin(box->GetId(), 2), 0);
  members.PinSetProportional(pin->GetId(), 0.25f, 1);
  // 0.25 can be held exactly in a float, so comparing for equality is sound here.
  EXPECT_EQ(pin->RX, 0.25f);
}

TEST_F(SymbolMembersTest, LineEndsAndForks) {
  // The start is now a pin, so its box and the pin are both answered. The end is on a box alone
  // and gives 0 for its pin.
  line->SetStart(pin);
  int32_t start = 0, startPin = 0, end = 0, endPin = 0;
  members.LineGetStartPin(line->GetId(), start, startPin);
  members.LineGetEndPin(line->GetId(), end, endPin);
  EXPECT_EQ(start, box->GetId());
  EXPECT_EQ(startPin, pin->GetId());
  EXPECT_EQ(end, other->GetId());
  EXPECT_EQ(endPin, 0);
  EXPECT_EQ(members.LineGetEndBox(line->GetId()), other->GetId());

  GELine* root = diagram->CreateRoot(nullptr, box, fork, 1);
  EXPECT_EQ(members.ForkGetRoot(fork->GetId()), root->GetId());
  members.ForkSetType(fork->GetId(), kForkVertical);
  EXPECT_EQ(members.ForkGetType(fork->GetId()), kForkVertical);
}

TEST_F(SymbolMembersTest, LinePoints) {
  // The count is in points, so two points need four numbers.
  const int32_t same[] = {1, 2, 3, 4};
  members.LineSetPoints(line->GetId(), 2, same);
  EXPECT_EQ(line->Points().Count(), 2);
  EXPECT_EQ(line->Points().At(1).x, 3);
  // The points are stored without a mark on the line, unlike LineSetType and the other line
  // setters.
  EXPECT_EQ(line->Flags, 0) << "nothing is marked";
  const int32_t three[] = {1, 2, 3, 4, 5, 6};
  members.LineSetPoints(line->GetId(), 3, three);
  EXPECT_EQ(line->Points().Count(), 3);
  // A null pointer is accepted with a count of 0 and empties the line. With a count of 2 it is
  // refused below.
  members.LineSetPoints(line->GetId(), 0, nullptr);
  EXPECT_EQ(line->Points().Count(), 0);

  // An object that is not a line is passed over without an exception, while an identifier that
  // names nothing throws.
  members.LineSetPoints(box->GetId(), 2, same);
  EXPECT_THROW(members.LineSetPoints(4242, 2, same), LinePointsRefused);
  EXPECT_THROW(members.LineSetPoints(line->GetId(), -1, same), LinePointsRefused);
  // Twice this count would overflow an int, so it has to be refused before any size is worked out
  // from it or any number read.
  EXPECT_THROW(members.LineSetPoints(line->GetId(), INT_MAX, same), LinePointsRefused);
  EXPECT_THROW(members.LineSetPoints(line->GetId(), 2, nullptr), LinePointsRefused);
  // The refused calls must not have stored any points: the line is still as empty as the call with
  // 0 left it.
  EXPECT_EQ(line->Points().Count(), 0);
}

}  // namespace
