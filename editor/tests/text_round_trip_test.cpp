// Diagram texts written by hand are read, written and read again: the two readings must hold
// the same objects, field by field and link by link.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/testing/recording_ui.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/text_format.h"
#include "tests/ascii_text.h"
#include "tests/capture.h"
#include "tests/fakes.h"

using platform::testing::testUi;

namespace {

using plano_test::N;
using plano_test::W;

// Zero stands for no link, so a link lost in one of the readings shows as 0 against an identifier
// in the other.
int32_t IdOf(const GEObject* object) { return object ? object->GetId() : 0; }

void DescribeFont(std::ostream& out, const GEFont* font) {
  // A compartment without a font of its own uses the default font; it is written differently from
  // any font record, so the two cannot be confused.
  if (!font) {
    out << "font(default)";
    return;
  }
  // The casts make small integer types print as numbers, where a character type would print as a
  // character.
  out << "font(" << font->GetId() << ' ' << N(font->GetFaceName()) << ' ' << N(font->GetShortName()) << ' '
      << int(font->CharSet) << ' ' << font->Color << ' ' << font->Height << ' ' << int(font->Pitch) << ' '
      << font->Style << ')';
}

void DescribeShape(std::ostream& out, const GEShape& shape) {
  int32_t dash = 0, brk = 0, bkg = 0, line = 0;
  shape.GetDashBreak(dash, brk);
  shape.GetColors(bkg, line);
  out << "shape(" << shape.GetShapeCode() << ' ' << shape.GetShapeStyle() << ' ' << shape.GetLineWidth() << ' '
      << dash << ' ' << brk << ' ' << bkg << ' ' << line << ' ' << shape.GetAdornment() << ')';
}

void DescribeGraphical(std::ostream& out, const GEGraphicalObject& o) {
  // Names and texts go between quotes, so an empty one or one with blanks at its ends can be seen
  // when a comparison fails.
  out << o.GetId() << " owner " << IdOf(o.GetOwner()) << " '" << N(o.GetName()) << "' '" << N(o.GetShortName())
      << "' at " << o.X << ',' << o.Y << " size " << o.Width << 'x' << o.Height << " default " << o.DW << 'x' << o.DH
      << " visible " << int(o.IsVisible) << " ref '" << N(o.RefObjectId) << "' picture '" << N(o.Picture) << "' "
      << o.PicStyle << ' ' << o.PicPosition << ' ' << o.PicWidth << ' ' << o.PicHeight << ' ' << o.PicPositX << ' '
      << o.PicPositY << ' ';
  DescribeShape(out, o.GetShape());
}

void DescribeSymbol(std::ostream& out, const GEGraphicalSymbol& symbol) {
  DescribeGraphical(out, symbol);
  // Compartments are written in index order, so a changed order counts as a difference as much as
  // a changed field.
  for (int32_t i = 0; i < symbol.GetCompartmentCount(); ++i) {
    const GECompartment& c = *symbol.GetCompartment(i);
    out << "\n    compartment ";
    DescribeGraphical(out, c);
    out << " text '" << N(c.GetText()) << "' adjustment " << c.GetAdjustment() << " alignment " << c.GetAlignment()
        << ' ';
    DescribeFont(out, c.GetFont());
  }
}

// Every object the text can carry, with its links written as identifiers.
std::string Describe(GEDiagram& d) {
  // Builds one string from the whole diagram, so a single comparison covers every object and a
  // failure prints both sides in full. A field that is not written here is not compared.
  std::ostringstream out;
  DescribeGraphical(out, d);
  out << "\nlayout " << d.LayoutType << ' ' << d.Layout << " status " << d.Status << " zoom " << d.ScreenZoomCoeff
      << ' ' << d.PrintZoomCoeff << " bkg " << d.Bkg << "\ndefault ";
  // Written on its own because the default font is held apart from the font list that follows.
  DescribeFont(out, &d.DefaultFont());
  for (const auto& font : d.Fonts()) {
    out << "\n";
    DescribeFont(out, font.get());
  }
  for (const auto& box : d.Boxes()) {
    out << "\nbox ";
    DescribeSymbol(out, *box);
    out << " contains";
    // The contained boxes are written from the outer box and the owner from the inner one, so a
    // link that was set in only one direction shows up.
    for (const GEBox* inner : box->ContainedBoxes()) out << ' ' << inner->GetId();
    for (int32_t i = 0; i < box->GetPinCount(); ++i) {
      const GEPin& pin = *box->GetPin(i);
      out << "\n  pin ";
      DescribeSymbol(out, pin);
      out << " at " << pin.RX << ',' << pin.RY << " alignment " << pin.GetAlignment();
    }
  }
  for (const auto& fork : d.Forks()) {
    out << "\nfork ";
    DescribeSymbol(out, *fork);
    out << " type " << fork->GetType() << " root " << IdOf(fork->Root) << " branches";
    // Root and branches are taken from the fork, while the lines below write their own ends; the
    // two sides of each connection are thus compared separately.
    for (const GELine* branch : fork->Branches()) out << ' ' << branch->GetId();
  }
  for (const auto& comment : d.FreeComments()) {
    out << "\ncomment ";
    DescribeSymbol(out, *comment);
  }
  for (const auto& line : d.Lines()) {
    out << "\nline ";
    DescribeSymbol(out, *line);
    // Each end is written as box and pin, so a line that keeps its box but loses its pin is
    // noticed.
    out << " from " << IdOf(line->StartBox) << '/' << IdOf(line->SPin) << " to " << IdOf(line->EndBox) << '/'
        << IdOf(line->EPin) << " type " << line->GetLineType() << " direction " << line->GetDirection()
        << " weight " << line->GetWeight() << ' ';
    DescribeShape(out, line->GetStartShape());
    DescribeShape(out, line->GetEndShape());
    DescribeShape(out, line->GetMiddleShape());
    out << " points";
    for (int32_t i = 0; i < line->Points().Count(); ++i) {
      out << ' ' << line->Points().At(i).x << ',' << line->Points().At(i).y;
    }
  }
  return out.str();
}

const char* const kFont = "\r\n\"101\" Fo{Name \"Arial\",Ch 186,C 0,H -13,Pt 0,St 0,}\r\n";
const char* const kBox = "\r\n\"104\" Bo{W 80,H 48,X 40,Y 30,S{SC 1,Bkg 16777215,},}\r\n";
// Left open on purpose of its use: the caller adds the background, the lists and the closing
// brace. The diagram has identifier 100, which the other records of a text must avoid.
const char* const kHead = "\r\n\"100\" Diagram{X 0,Y 0,S{SC 0,Bkg 16777215,},LayoutType 0,Layout 3,Status 120,";

// More boxes and lines than the reader's and writer's identifier tables start with room for, each
// line from one box to the next: the tables grow while the text is read and written.
std::string ManyLinkedBoxes(int count) {
  // Above the diagram's own identifier.
  const auto boxId = [](int box) { return std::to_string(1000 + box); };
  const auto lineId = [count](int box) { return std::to_string(1000 + count + box); };
  std::string records;
  std::string boxes;
  std::string lines;
  for (int box = 1; box <= count; ++box) {
    records += "\"" + boxId(box) + "\" Bo{W 10,H 10,X " + std::to_string(20 * box) + ",Y 10,}";
    boxes += boxId(box) + ",";
  }
  for (int box = 1; box < count; ++box) {
    // Box n spans x from 20n to 20n + 10 and y from 10 to 20, so its line runs at half height from
    // its right edge to the left edge of the next box. For n = 1 that is from 30,15 to 40,15.
    records += "\"" + lineId(box) + "\" Li{SB " + boxId(box) + ",EB " + boxId(box + 1) + ",LT 2,Cor \"" +
               std::to_string(20 * box + 10) + ",15\\" + std::to_string(20 * box + 20) + ",15\\\",}";
    lines += lineId(box) + ",";
  }
  return records + kHead + "Bkg 1,Boxes{" + boxes + "},Lines{" + lines + "},}";
}

// A box with a compartment, a free comment and a line with its three end shapes, each shape
// holding the same values.
std::string ShapesEverywhere(const std::string& values) {
  // The braces make this the value of a shape keyword, and the comma after them closes the
  // attribute, so it can be appended after S, SP, EP and MP alike.
  const std::string shape = "{" + values + "},";
  return "\"2\" Com{W 30,H 12,X 12,Y 12,S" + shape + "T \"a\",}\"1\" Bo{W 80,H 48,X 10,Y 10,S" + shape +
         "Co{2,},}\"3\" Fre{W 40,H 20,X 200,Y 10,S" + shape + "}\"4\" Li{SB 1,LT 2,S" + shape + "SP" + shape +
         "EP" + shape + "MP" + shape + "Cor \"90,30\\200,200\\\",}" + kHead +
         "Bkg 1,Boxes{1,},FreeComments{3,},Lines{4,},}";
}

// A route of a line: its type and its points as "x,y x,y ...".
struct Route {
  // Written unchanged as the LT value of the line's record.
  int type;
  std::string points;
};

std::string LineRecord(int id, int start, int end, const Route& route) {
  std::string corners;
  std::istringstream points(route.points);
  // Splits the route at its blanks and puts a backslash after every point, the last one included:
  // "50,25 150,25" becomes "50,25\150,25\".
  for (std::string point; points >> point;) corners += point + "\\";
  return "\"" + std::to_string(id) + "\" Li{SB " + std::to_string(start) + ",EB " + std::to_string(end) + ",LT " +
         std::to_string(route.type) + ",Cor \"" + corners + "\",}";
}

// Box 1 has its right edge at x 50 and its middle at y 25, the point 50,25 where the roots of the
// fork cases start. Boxes 2 and 3 both begin at x 300, with their middles at y 25 and y 215.
// Identifiers 4 and up are free for forks and lines.
const char* const kThreeBoxes =
    "\"1\" Bo{W 40,H 30,X 10,Y 10,}\"2\" Bo{W 40,H 30,X 300,Y 10,}\"3\" Bo{W 40,H 30,X 300,Y 200,}";

// Fork 4 with the given fields, its root from box 1 and its branches to boxes 2 and 3 in turn.
std::string LinesAtAFork(const std::string& fork, const Route& root, const std::vector<Route>& branches) {
  std::string lines = LineRecord(5, 1, 4, root);
  std::string ids = "5,";
  for (size_t i = 0; i < branches.size(); ++i) {
    const int id = 6 + int(i);
    lines += LineRecord(id, 4, 2 + int(i % 2), branches[i]);
    ids += std::to_string(id) + ",";
  }
  return std::string(kThreeBoxes) + "\"4\" For{" + fork + "}" + lines + kHead + "Bkg 1,Boxes{1,2,3,},Forks{4,},Lines{" +
         ids + "},}";
}

// Line 5 from box 3 ends on line 6, which goes from box 1 to box 2.
std::string LineOnALine(const Route& line, const Route& target) {
  return std::string(kThreeBoxes) + LineRecord(5, 3, 6, line) + LineRecord(6, 1, 2, target) + kHead +
         "Bkg 1,Boxes{1,2,3,},Lines{5,6,},}";
}

struct HandText {
  const char* name;
  std::string text;
  // Counts in the diagram after the first reading; boxes inside other boxes count as well.
  size_t boxes;
  size_t lines;
  size_t fonts;  // besides the default font
};

class TextRoundTrip : public ::testing::TestWithParam<HandText> {
 protected:
  // Each reading in a session of its own, so that every identifier of the text stays free.
  std::unique_ptr<GEDiagram> Read(GESession& session, const WideString& text) {
    // Begins at a value the check rejects, so a load that never reports a result fails here.
    TextLoadResult result = TextLoadResult::NoText;
    auto diagram = LoadDiagramFromText(session, text, &result);
    EXPECT_EQ(result, TextLoadResult::Read);
    return diagram;
  }

  TextRoundTrip() {
    // Both sessions use the same text layout, so a difference between the two readings cannot come
    // from texts being measured in two ways.
    first.SetTextLayout(&layout);
    second.SetTextLayout(&layout);
  }

  // Declared before the sessions that are given its address: members are destroyed in reverse
  // order, so it outlives them.
  plano_test::FakeLayout layout;
  GESession first;
  GESession second;
};

TEST_P(TextRoundTrip, ReadWriteReadKeepsEveryObject) {
  const HandText& c = GetParam();
  // Opened before the first reading, so that it covers both readings and both writings.
  plano_test::LogCapture log;
  auto read = Read(first, W(c.text));
  // Fatal, because everything after it uses the diagram.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Boxes().size(), c.boxes);
  EXPECT_EQ(read->Lines().size(), c.lines);
  EXPECT_EQ(read->Fonts().size(), c.fonts);
  WideString written;
  ASSERT_TRUE(SaveContents(*read, written, {}));
  auto again = Read(second, written);
  ASSERT_TRUE(again);
  // Compares the two readings with each other and not with the hand-written text, which may leave
  // fields out or order them differently. The written text is printed on failure to show which
  // side lost something.
  EXPECT_EQ(Describe(*again), Describe(*read)) << N(written);
  WideString rewritten;
  ASSERT_TRUE(SaveContents(*again, rewritten, {}));
  // Once the program has written a text itself, reading and writing it again must not change a
  // character.
  EXPECT_EQ(N(rewritten), N(written));
  // A text may be read to its end and still have something reported on the way; these cases must
  // pass without a box and without a log line.
  EXPECT_TRUE(testUi().messages().empty());
  EXPECT_TRUE(log.lines.empty());
}

// The font that the diagram's F names is not counted even if listed, so only Courier gives a count
// of 1. A chain of 1000 boxes has 999 lines. The pin offset -0.333333343267441 is the float
// nearest to -1/3, with enough digits to come back as the same float. In the last case the far
// edges stay just inside the range: -268435455 + 268435455 = 0 and 268435000 + 455 = 268435455.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRoundTrip,
    ::testing::Values(
        HandText{"DefaultFontNamedAndListed",
                 std::string(kFont) + kBox + kHead + "Bkg 15658734,F 101,Fonts{101,},Boxes{104,},}", 1, 0, 0},
        HandText{"DefaultFontNamedAfterTheLists",
                 std::string(kFont) + kBox + kHead + "Bkg 15658734,Fonts{101,},Boxes{104,},F 101,}", 1, 0, 0},
        HandText{"DefaultFontNamedByACompartment",
                 std::string(kFont) + "\"102\" Fo{Name \"Courier\",H -16,}\"103\" Com{W 60,H 14,DW 70,DH 20,F 101,T "
                 "\"a\",}\"105\" Com{W 60,DW 50,F 102,T \"b\",}\"104\" Bo{W 80,H 48,X 40,Y 30,Co{103,105,},}" +
                     kHead + "Bkg 1,F 101,Fonts{102,},Boxes{104,},}",
                 1, 0, 1},
        HandText{"CompartmentsLaidOutByTheirTexts",
                 "\"2\" Com{T \"first text\",}\"3\" Com{T \"second\",Aj 1,}\"1\" Bo{W 40,H 30,X 10,Y 10,Co{2,3,},}" +
                     std::string(kHead) + "Bkg 1,Boxes{1,},}",
                 1, 0, 0},
        HandText{"NestedBoxes",
                 "\"1\" Bo{W 200,H 150,X 10,Y 10,}\"2\" Bo{B 1,W 50,H 40,X 30,Y 40,}\"3\" Bo{B 2,W 20,H 15,X 35,Y "
                 "50,}" + std::string(kHead) + "Bkg 1,Boxes{1,2,3,},}",
                 3, 0, 0},
        HandText{"LineOnALineWrittenBeforeItsTarget",
                 "\"1\" Bo{W 40,H 30,X 10,Y 10,}\"2\" Bo{W 40,H 30,X 300,Y 10,}\"3\" Bo{W 40,H 30,X 150,Y 200,}"
                 "\"5\" Li{SB 3,EB 6,LT 2,Cor \"170,200\\170,25\\\",}"
                 "\"6\" Li{SB 1,EB 2,LT 2,Cor \"50,25\\300,25\\\",}" + std::string(kHead) +
                     "Bkg 1,Boxes{1,2,3,},Lines{5,6,},}",
                 3, 2, 0},
        HandText{"ALineStartingOnALineReadLater",
                 "\"5\" Li{SB 6,LT 2,Cor \"10,10\\100,100\\\",}\"6\" Li{LT 2,Cor \"200,10\\100,50\\\",}" +
                     std::string(kHead) + "Bkg 1,Lines{5,6,},}",
                 0, 2, 0},
        HandText{"EveryShapeFieldAtZero", ShapesEverywhere("SC 0,SS 0,LW 0,D 0,Br 0,Bkg 0,LC 0,Ad 0,"), 1, 1, 0},
        HandText{"EveryShapeFieldAtItsLargest",
                 ShapesEverywhere("SC 25,SS 47,LW 10,D 30,Br 30,Bkg 16777215,LC 16777215,Ad 6,"), 1, 1, 0},
        HandText{"LinesEndingOnAFork",
                 LinesAtAFork("W 8,H 8,X 150,Y 100,S{SC 1,Bkg 0,},FT 1,", {2, "50,25 154,25 154,104"},
                              {{0, "154,104 300,25"}, {2, "154,104 154,215 300,215"}}),
                 3, 3, 0},
        HandText{"RectilinearLinesAtAForkWithoutSizeTheRootBesideIt",
                 LinesAtAFork("X 150,Y 100,FT 2,", {1, "50,25 151,25 151,100"},
                              {{1, "150,100 320,100 320,40"}, {1, "150,100 320,100 320,200"}}),
                 3, 3, 0},
        HandText{"RectilinearLinesAtAnUprightForkWithoutSize",
                 LinesAtAFork("X 150,Y 55,FT 1,", {1, "50,25 151,25 151,55"},
                              {{1, "150,55 150,100 320,100 320,40"}, {1, "150,55 150,100 320,100 320,200"}}),
                 3, 3, 0},
        HandText{"AnUprightForkWithSizeAndStraightAndRectilinearBranches",
                 LinesAtAFork("W 8,H 8,X 150,Y 55,FT 1,", {1, "50,25 151,25 151,55"},
                              {{2, "150,55 300,30"}, {1, "150,55 150,100 320,100 320,200"}, {2, "150,55 310,40"}}),
                 3, 4, 0},
        HandText{"ALyingForkWithSeveralBranches",
                 LinesAtAFork("W 8,H 8,X 150,Y 100,FT 0,", {1, "50,25 100,25 100,101 150,101"},
                              {{1, "150,100 200,100 200,25 300,25"}, {1, "150,100 200,100 200,215 300,215"},
                               {2, "150,100 300,35"}, {1, "150,100 200,100 200,220 300,220"}}),
                 3, 5, 0},
        HandText{"RectilinearLinesStillToBeBentAtAFork",
                 LinesAtAFork("X 150,Y 100,FT 1,", {1, "50,25 150,25"}, {{1, "150,100 300,25"}, {1, "150,100 300,215"}}),
                 3, 3, 0},
        HandText{"AStraightLineEndingOnASlantedLine", LineOnALine({2, "170,200 120,30"}, {2, "50,25 300,35"}), 3, 2, 0},
        HandText{"ARectilinearLineEndingOnASlantedLine", LineOnALine({1, "170,200 170,30"}, {2, "50,25 300,35"}), 3, 2,
                 0},
        HandText{"PinsWithOffsets",
                 "\"2\" Pi{W 10,H 10,X 95,Y 83,RX 1,RY 0.25,A 2,}"
                 "\"3\" Pi{W 12,H 6,X 73,Y 127,RX 0.3,RY 1,A 1,}"
                 "\"4\" Pi{W 8,H 14,X 36,Y 23,RX -1,RY -1,}"
                 "\"8\" Pi{W 9,H 9,X 36,Y 60,RX -1,RY -0.333333343267441,A 3,}"
                 "\"1\" Bo{W 60,H 100,X 40,Y 30,Pins{2,3,4,8,},}"
                 "\"9\" Pi{W 10,H 10,X 295,Y 40,RX -1,RY -0.2,}"
                 "\"5\" Bo{W 40,H 30,X 300,Y 30,Pins{9,},}"
                 "\"6\" Li{SB 1,SPin 2,EB 5,EPin 9,LT 2,Cor \"105,88\\295,45\\\",}" +
                     std::string(kHead) + "Bkg 1,Boxes{1,5,},Lines{6,},}",
                 2, 1, 0},
        HandText{"ManyBoxesEachLinkedToTheNext", ManyLinkedBoxes(1000), 1000, 999, 0},
        HandText{"GeometryAtTheEdgesOfTheCoordinateRange",
                 "\"1\" Bo{X -268435455,W 268435455,Y 268435000,H 455,DW 268435455,}"
                 "\"2\" Bo{W 40,H 30,X 10,Y 10,}"
                 "\"5\" Li{SB 2,LT 2,Cor \"-268435455,268435455\\268435455,-268435455\\\",}" +
                     std::string(kHead) + "Bkg 1,Boxes{1,2,},Lines{5,},}",
                 2, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Borrows the sessions and Read of the parameterised fixture for tests with texts of their own.
// These tests have no parameter, so they must not call GetParam.
class TextRoundTripExample : public TextRoundTrip {};

// The lines at a fork read from a text follow it when it moves, in a diagram laid out by hand.
TEST_F(TextRoundTripExample, AForkMovedAfterTheLoadTakesItsLinesAlong) {
  std::string text = LinesAtAFork("X 150,Y 100,FT 1,", {1, "50,25 150,25 150,100"},
                                  {{1, "150,100 150,150 320,150 320,40"}, {2, "150,100 300,215"}});
  // The shared header says LayoutType 0; the replacement has the same 12 characters and selects
  // the layout by hand, so the fork stays where it is moved.
  text.replace(text.find("LayoutType 0"), 12, "LayoutType 1");
  auto read = Read(first, W(text));
  GEFork& fork = *read->Forks().at(0);
  fork.MoveBy(0, 20);
  read->Refresh();
  // The fork was read at y 100. If it had not moved, or had been put elsewhere by the refresh, the
  // checks on the lines would prove nothing.
  ASSERT_EQ(fork.Y, 120);
  const GPoint at{fork.X, fork.Y};
  const PointCollection& root = read->Lines().at(0)->Points();
  // The root runs towards the fork and so meets it with its last point, while the branches leave
  // it and meet it with their first.
  EXPECT_EQ(root.At(root.Count() - 1), at);
  EXPECT_EQ(read->Lines().at(1)->Points().At(0), at);
  EXPECT_EQ(read->Lines().at(2)->Points().At(0), at);
}

TEST_F(TextRoundTripExample, TheDefaultFontRecordBecomesTheDefaultFontAndNoCopyOfIt) {
  auto read = Read(first, W(std::string(kFont) + kBox + kHead + "Bkg 15658734,F 101,Fonts{101,},Boxes{104,},}"));
  EXPECT_EQ(read->DefaultFont().GetFaceName(), u"Arial");
  EXPECT_EQ(read->DefaultFont().CharSet, 186);
  // The default font takes over the identifier of the record, not only its values, so references
  // to 101 lead to it.
  EXPECT_EQ(read->DefaultFont().GetId(), 101);
  EXPECT_EQ(read->Boxes().at(0)->X, 40);
  EXPECT_EQ(read->Boxes().at(0)->Width, 80);
  EXPECT_EQ(read->Bkg, 15658734);
}

TEST_F(TextRoundTripExample, ACompartmentNamingTheDefaultFontFollowsIt) {
  // The compartment names font 101 before the diagram record declares it the default font, so the
  // reader cannot know yet that the two are the same.
  auto read = Read(first, W(std::string(kFont) + "\"103\" Com{T \"a\",F 101,}\"104\" Bo{X 1,Y 1,Co{103,},}" +
                            kHead + "Bkg 1,F 101,Boxes{104,},}"));
  // Null means that the compartment has no font of its own. A separate font with equal values
  // would not go along with a later change of the default font.
  EXPECT_EQ(read->Boxes().at(0)->GetCompartment(0)->GetFont(), nullptr);
  EXPECT_TRUE(read->Fonts().empty());
}

TEST_F(TextRoundTripExample, AReferenceToNoRecordOfTheWholeTextIsStillRefused) {
  // Three boxes are expected: the message and two with details, the last of which must name the
  // value that could not be resolved.
  testUi().answerMessage(platform::ButtonOk, u"Invalid attribute value.");
  testUi().answerMessage(platform::ButtonOk);
  testUi().answerMessage(platform::ButtonOk);
  plano_test::LogCapture log;
  TextLoadResult result = TextLoadResult::NoText;
  // References to later records are allowed, so 77 can be refused only when the text has been read
  // to its end and no record with that identifier has turned up.
  auto read = LoadDiagramFromText(first, W("\"5\" Li{EB 77,}" + std::string(kHead) + "Bkg 1,Lines{5,},}"), &result);
  EXPECT_EQ(result, TextLoadResult::Stopped);
  EXPECT_EQ(testUi().messages().at(0).text, u"Invalid attribute value.");
  EXPECT_EQ(testUi().messages().at(2).text, u"value2=|77| key2=0");
  // The line itself was listed and is kept; only the link that could not be resolved stays null.
  EXPECT_EQ(read->Lines().at(0)->EndBox, nullptr);
}

// A caller may destroy the diagram after the reading alone, before the after-load links.
TEST_F(TextRoundTripExample, NestedBoxesAreLinkedBothWaysBeforeTheLoadIsFinished) {
  GEDiagram diagram(first);
  // The reading function is called directly here and fills a diagram it is given, so the test
  // creates and registers one itself.
  first.RegisterObject(diagram);
  const std::string text = "\"1\" Bo{X 1,Y 1,}\"2\" Bo{B 1,X 2,Y 2,}\"3\" Bo{B 2,X 3,Y 3,}" + std::string(kHead) +
                           "Bkg 1,Boxes{1,2,3,},}";
  // Fatal, since the checks below index into the boxes without looking at their number.
  ASSERT_EQ(LoadContentsInt(diagram, W(text), {}), TextLoadResult::Read);
  const auto& boxes = diagram.Boxes();
  // Each box lists only the boxes directly inside it: box 3 appears under box 2 and not under box
  // 1 as well.
  EXPECT_EQ(boxes[0]->ContainedBoxes(), std::vector<GEBox*>{boxes[1].get()});
  EXPECT_EQ(boxes[1]->ContainedBoxes(), std::vector<GEBox*>{boxes[2].get()});
}

}  // namespace
