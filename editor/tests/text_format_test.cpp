/*
 * Exercises the keyword table, the writer and the reader of the diagram text format. A diagram
 * built in one session is saved and loaded into a second one; the result is inspected through its
 * objects or saved again, and the two texts are compared with their geometry stripped. Answers to
 * dialogs are queued on the recording UI before the call that raises them, and what was shown is
 * read back afterwards. Parameterised cases feed the reader broken texts that must stop it with a
 * message and still give a diagram; the last suite feeds it shortened and randomly changed texts.
 */
#include <gtest/gtest.h>
#include <strings.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "darvik/diagram.h"
#include "persistence/keywords.h"
#include "platform/testing/recording_ui.h"
#include "plano/lines.h"
#include "plano/text_format.h"
#include "tests/ascii_text.h"
#include "tests/capture.h"
#include "tests/fakes.h"

using platform::testing::testUi;
using plano_test::LogCapture;

namespace {

using plano_test::N;
using plano_test::W;

// A loaded diagram takes its geometry from its layout diagram, which settles symbols by a few
// units and sizes compartments by their texts; everything else must come back as it was written.
std::string WithoutGeometry(const std::string& text) {
  // Two alternatives, each taking its closing comma along: a size or position keyword with a whole
  // number, and a quoted Cor value. The \b keeps a match from starting inside a longer keyword:
  // without it the "W 3," in "LW 3," would go and line widths would no longer be compared. A
  // font's H matches as well, so font heights are left out of the comparison too.
  static const std::regex geometry(R"((\b(X|Y|W|H|DW|DH) -?\d+,)|(\bCor \"[^"]*\",))");
  return std::regex_replace(text, geometry, "");
}

TEST(TextKeywords, TableIsSortedWithoutRegardToCaseAndCoversEveryToken) {
  const auto table = textformat::KeywordTable();
  // Indexed by token, hence one slot more than the last token. Token 0 is the answer for a word
  // that is no keyword, so the closing loop starts at 1.
  std::vector<bool> seen(textformat::kLastToken + 1);
  for (size_t i = 0; i < table.size(); ++i) {
    if (i > 0) {
      // Strictly less, so two names that differ only in case fail here just as a misplaced name
      // does.
      EXPECT_LT(strcasecmp(table[i - 1].name, table[i].name), 0) << table[i].name;
    }
    EXPECT_EQ(textformat::IdentifyKeyword(W(table[i].name)), table[i].token) << table[i].name;
    seen[table[i].token] = true;
  }
  for (int token = 1; token <= textformat::kLastToken; ++token) EXPECT_TRUE(seen[token]) << token;
}

struct KeywordCase {
  const char* word;
  int token;
};

class TextKeywordCase : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(TextKeywordCase, WordsReadInAnyCase) {
  EXPECT_EQ(textformat::IdentifyKeyword(W(GetParam().word)), GetParam().token);
}

// The first two words are a long and a short name of the same token. The words expected to give 0
// are an unknown word, the empty word, a bare digit, and "Namex", which a comparison of the first
// letters alone would take for Name.
INSTANTIATE_TEST_SUITE_P(Cases, TextKeywordCase,
                         ::testing::Values(KeywordCase{"bKgCoLoR", 23}, KeywordCase{"BKG", 23}, KeywordCase{"a", 18},
                                           KeywordCase{"y", 15}, KeywordCase{"s3", 44}, KeywordCase{"Zoom", 0},
                                           KeywordCase{"", 0}, KeywordCase{"Namex", 0}, KeywordCase{"2", 0}));

// Several names may share a token, as BkgColor and Bkg share 23; reading accepts each of them,
// while writing settles on one.
TEST(TextKeywords, WriterUsesTheShortestName) {
  EXPECT_STREQ(textformat::WrittenKeyword(23), "Bkg");
  EXPECT_STREQ(textformat::WrittenKeyword(9), "Bo");
  EXPECT_STREQ(textformat::WrittenKeyword(3), "Name");
  EXPECT_STREQ(textformat::WrittenKeyword(32), "S");
}

// The fixture base supplies the session and the diagram that a test fills; loading goes to the
// separate session below, so original and copy can exist side by side with the same identifiers.
class TextFormat : public ::testing::Test, public plano_test::DiagramFixture {
 protected:
  // A failed save is recorded with EXPECT, because a fatal assertion cannot be used in a function
  // that returns a value; the caller then goes on with whatever the text holds.
  std::string Saved() {
    WideString text;
    EXPECT_TRUE(SaveDiagramToText(diagram, text));
    return N(text);
  }

  // Loads into a session of its own, so that the text's identifiers stay free.
  std::unique_ptr<GEDiagram> Load(const std::string& text, TextLoadResult* result = nullptr) {
    return LoadDiagramFromText(loadSession, W(text), result);
  }

  GEBox& AddBox() { return *diagram.AddBox(NewBox()); }


  // Loaded diagrams are locals of the test bodies, so they are gone before this session is
  // destroyed. Tests that load the same text in a loop let each diagram go before the next pass
  // loads again.
  GESession loadSession;
};

// The length of the name decides where it is written: 24 characters follow the brace directly, 25
// put a CR LF in between. Searching with the closing quote and comma makes sure that the name was
// not cut short.
TEST_F(TextFormat, NameOfTwentyFourCharactersStaysOnTheLineAndOneMoreStartsANewLine) {
  GEBox& box = AddBox();
  box.SetName(WideString(24, u'a'));
  GEBox& other = AddBox();
  other.SetName(WideString(25, u'b'));
  const std::string text = Saved();
  EXPECT_NE(text.find("Bo{Name \"" + std::string(24, 'a') + "\","), std::string::npos);
  EXPECT_NE(text.find("Bo{\r\nName \"" + std::string(25, 'b') + "\","), std::string::npos);
}

TEST_F(TextFormat, QuotesAreDoubledAndReadBackUnchanged) {
  GEBox& box = AddBox();
  GECompartment& c = *box.CreateCompartment(nullptr);
  c.SetText(u"say \"hi\"");
  const std::string text = Saved();
  // The text ends in a quote of its own, so the written value ends in three: the doubled one and
  // the closing one. A reader that took the first of a pair for the end would lose the rest of the
  // text.
  EXPECT_NE(text.find("T \"say \"\"hi\"\"\","), std::string::npos);
  auto loaded = Load(text);
  EXPECT_EQ(loaded->Boxes().at(0)->GetCompartment(0)->GetText(), u"say \"hi\"");
}

TEST_F(TextFormat, ListBreaksItsLineBeforeEveryNinthItem) {
  for (int i = 0; i < 20; ++i) AddBox();
  const std::string text = Saved();
  const size_t list = text.find("Boxes{");
  ASSERT_NE(list, std::string::npos);
  // "Boxes{" is six characters long, so the items begin at list + 6 and run up to the next closing
  // brace.
  const std::string items = text.substr(list + 6, text.find('}', list) - list - 6);
  std::vector<int> perLine{0};
  for (const char c : items) {
    // Each item ends in a comma, so commas count the items and a line feed opens a new counter.
    if (c == '\n') perLine.push_back(0);
    if (c == ',') ++perLine.back();
  }
  // The breaks come before items 9 and 18 of the 20: items 1 to 8, then 9 to 17, then 18 to 20.
  EXPECT_EQ(perLine, (std::vector<int>{8, 9, 3}));
}

TEST_F(TextFormat, PinPositionIsWrittenWithAPointAndReadInEveryForm) {
  GEPin& pin = *AddBox().AddPin(nullptr);
  pin.RX = 0.5f;
  pin.RY = 1;  // on the bottom edge, where the layout library keeps it
  const std::string text = Saved();
  EXPECT_NE(text.find("RX 0.5,"), std::string::npos);
  // A P may stand for the decimal point. The form with a comma is quoted, because outside quotes a
  // comma closes the value.
  for (const char* form : {"0P5", "\"0,5\"", "0.5"}) {
    std::string changed = text;
    changed.replace(changed.find("RX 0.5"), 6, std::string("RX ") + form);
    auto loaded = Load(changed);
    // 0.5 has an exact binary form, so the three readings can be compared without a tolerance.
    EXPECT_EQ(loaded->Boxes().at(0)->GetPin(0)->RX, 0.5f) << form;
  }
}

// A diagram with a record of every class and every kind of link.
void PopulateForText(plano_test::DiagramFixture& f) {
  GEBox& outer = *f.diagram.AddBox(f.NewBox());
  outer.SetName(u"Outer");
  outer.RefObjectId = u"ref 7";
  outer.Picture = u"a.png";
  outer.PicStyle = 1, outer.PicPositX = 4;
  GECompartment& c = *outer.CreateCompartment(nullptr);
  // A line break and a pair of quotes in one text, so both have to survive the quoting.
  c.SetText(u"line one\r\nline \"two\"");
  c.SetAdjustment(4);
  c.SetAlignment(kAlignRight);
  c.SetFontPixels(-16, kFontItalic, 0, 0x00FF00, u"Courier");
  GEBox& inner = *f.diagram.AddBox(f.NewBox(&outer));
  inner.IsVisible = 0;
  GEPin& pin = *inner.AddPin(nullptr);
  pin.RX = 0.25f, pin.RY = 1;
  pin.CreateCompartment(nullptr)->SetText(u"p");
  auto fork = std::make_unique<GEFork>();
  fork->SetOwner(&f.diagram);
  fork->RegisterInSession();
  fork->SetType(kForkVertical);
  // The returned reference is kept because the local pointer is empty after the move: the diagram
  // owns the fork from here on.
  GEFork& forkRef = *f.diagram.AddFork(std::move(fork));
  auto comment = std::make_unique<GEFreeComment>();
  comment->SetOwner(&f.diagram);
  comment->RegisterInSession();
  comment->CreateCompartment(nullptr)->SetText(u"note");
  f.diagram.AddFreeComment(std::move(comment));
  // Gives each line its owner and registers it before the diagram takes it over; the pointer
  // returned does not own the line.
  auto make = [&f]() {
    auto line = std::make_unique<GELine>();
    line->SetOwner(&f.diagram);
    line->RegisterInSession();
    return f.diagram.AddLine(std::move(line));
  };
  GELine& first = *make();
  first.SetStart(&pin);
  // Ending on the fork makes this line its root, and the second line becomes a branch by starting
  // on it; the tests check both links after loading.
  first.SetEnd(&forkRef);
  first.Points().AddPoint(1, 2);
  // The comparisons strip these points with the rest of the geometry, but they still put a Cor
  // value with a negative number before the reader.
  first.Points().AddPoint(-30, 400);
  first.SetWeight(3);
  first.GetEndShape().LoadValues(5, 0, 2, 3, 4, 1, 0x123456, 0x654321);
  GELine& branch = *make();
  branch.SetStart(&forkRef);
  branch.SetEnd(&outer);
  f.diagram.ScreenZoomCoeff = 800;
  f.diagram.LayoutType = 1;
}

TEST_F(TextFormat, SaveLoadSaveGivesTheSameText) {
  PopulateForText(*this);
  const std::string text = Saved();
  // Starts at a value other than the expected one, so the check below also fails if the load
  // leaves it untouched.
  TextLoadResult result = TextLoadResult::NoText;
  auto loaded = Load(text, &result);
  EXPECT_EQ(result, TextLoadResult::Read);
  WideString again;
  ASSERT_TRUE(SaveDiagramToText(*loaded, again));
  EXPECT_EQ(WithoutGeometry(N(again)), WithoutGeometry(text));

  const auto& boxes = loaded->Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  // Containment is checked from both ends: the inner box names the outer one as its owner, and the
  // outer box lists the inner one.
  EXPECT_EQ(boxes[1]->GetOwner(), boxes[0].get());
  EXPECT_EQ(boxes[0]->ContainedBoxes(), std::vector<GEBox*>{boxes[1].get()});
  EXPECT_EQ(boxes[0]->GetCompartment(0)->GetFont()->GetFaceName(), u"Courier");
  const GELine& first = *loaded->Lines()[0];
  // The line was started on a pin; after loading it must know the pin and also the box that
  // carries it.
  EXPECT_EQ(first.SPin, boxes[1]->GetPin(0));
  EXPECT_EQ(first.StartBox, boxes[1].get());
  const GEFork& fork = *loaded->Forks().at(0);
  EXPECT_EQ(fork.Root, &first);
  EXPECT_EQ(fork.Branches(), std::vector<GELine*>{loaded->Lines()[1].get()});
  EXPECT_EQ(loaded->FreeComments().at(0)->GetCompartment(0)->GetText(), u"note");
  EXPECT_EQ(loaded->LayoutDiagram()->GetLayoutMode(), layoutMode::manual);
}

TEST_F(TextFormat, FileRoundTripKeepsTheText) {
  PopulateForText(*this);
  ASSERT_TRUE(SaveDiagramFile(diagram, u"diagram.txt"));
  TextLoadResult result = TextLoadResult::NoText;
  auto loaded = LoadDiagramFile(loadSession, u"diagram.txt", &result);
  EXPECT_EQ(result, TextLoadResult::Read);
  WideString again;
  SaveDiagramToText(*loaded, again);
  // The diagram in memory is saved afresh for the comparison, so it is set against what came back
  // from the file, not against the file itself.
  EXPECT_EQ(WithoutGeometry(N(again)), WithoutGeometry(Saved()));
}

TEST_F(TextFormat, AnEmptyFileNameIsAskedForAndCancellingDoesNothing) {
  PopulateForText(*this);
  // An empty answer stands for a cancelled dialog. It must be queued before the call that asks;
  // the save then returns false, and the cancelled load further down returns null.
  testUi().answerSaveFile(std::nullopt);
  EXPECT_FALSE(SaveDiagramFile(diagram, u""));
  testUi().answerSaveFile(WideString(u"chosen.txt"));
  ASSERT_TRUE(SaveDiagramFile(diagram, u""));

  testUi().answerOpenFile(std::nullopt);
  EXPECT_EQ(LoadDiagramFile(loadSession, u""), nullptr);
  // The same name as the one chosen for saving, so this load reads the file that the second save
  // wrote.
  testUi().answerOpenFile(WideString(u"chosen.txt"));
  auto loaded = LoadDiagramFile(loadSession, u"");
  ASSERT_NE(loaded, nullptr);
  WideString again;
  SaveDiagramToText(*loaded, again);
  EXPECT_EQ(WithoutGeometry(N(again)), WithoutGeometry(Saved()));

  const auto& asked = testUi().fileRequests();
  // Cancelled requests are recorded as well: two for saving, then two for loading, in the order
  // they were asked.
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].caption, u"Save Diagram as File");
  EXPECT_EQ(asked[1].caption, u"Save Diagram as File");
  EXPECT_EQ(asked[2].caption, u"Load Diagram from File");
  EXPECT_EQ(asked[3].caption, u"Load Diagram from File");
}

TEST_F(TextFormat, TextsOfMoreThanAMillionUnitsAreWrittenAndReadWhole) {
  const WideString big(1100000, u'q');
  AddBox().CreateCompartment(nullptr)->SetText(big);
  WideString text;
  SaveDiagramToText(diagram, text);
  // The wide text goes straight from the writer to the reader, without the N and W conversions
  // that the fixture's helpers put in between.
  auto loaded = LoadDiagramFromText(loadSession, text);
  EXPECT_EQ(loaded->Boxes().at(0)->GetCompartment(0)->GetText(), big);
}

// At 96 dots per inch 10 points are 10 * 96 / 72 = 13.3 pixels, kept as -13, and 12 points are 16,
// kept as -16. Font 1 is named by F and becomes the default font, so the first entry of the font
// list is font 2.
TEST_F(TextFormat, OlderTextsHaveTheirFontHeightsConvertedFromPoints) {
  auto loaded = Load("\"1\" Fo{Name \"Arial\",H 10,}\"2\" Fo{H 12,}\"3\" Diagram{Status 100,F 1,Fonts{2,},}");
  EXPECT_EQ(loaded->DefaultFont().Height, -13);
  EXPECT_EQ(loaded->Fonts().at(0)->Height, -16);
}

struct BrokenText {
  const char* name;
  std::string text;
  std::u16string message;
  // Boxes shown after the one with the message, each answered with OK; their texts are not
  // compared.
  int detailBoxes;
  // 1 where the broken part follows kKeptBox, 0 where the text breaks before it has any diagram
  // record listing a box.
  size_t boxesKept;
};

std::string BoxText(int id) { return "\r\n\"" + std::to_string(id) + "\" Bo{X 1,Y 2,}\r\n"; }

class TextReaderRefusal : public ::testing::TestWithParam<BrokenText> {};

TEST_P(TextReaderRefusal, StopsWithItsBoxAndKeepsWhatWasRead) {
  const BrokenText& c = GetParam();
  // All answers are queued before the load, the first tied to the expected message.
  testUi().answerMessage(platform::ButtonOk, c.message);
  for (int i = 0; i < c.detailBoxes; ++i) testUi().answerMessage(platform::ButtonOk);
  GESession session;
  LogCapture log;
  TextLoadResult result = TextLoadResult::NoText;
  auto diagram = LoadDiagramFromText(session, W(c.text), &result);
  // Even a stopped load hands back a diagram, and the boxes listed up to the stop must still be in
  // it.
  ASSERT_TRUE(diagram);
  EXPECT_EQ(result, TextLoadResult::Stopped);
  EXPECT_EQ(testUi().messages().at(0).caption, u"Error");
  EXPECT_EQ(testUi().messages().at(0).text, c.message);
  EXPECT_EQ(diagram->Boxes().size(), c.boxesKept);
  // One line in the log for each refused text, however many boxes were shown.
  ASSERT_EQ(log.lines.size(), 1u);
}

// A complete box and a diagram record listing it. Standing in front of the broken part, they are
// already read when the reader stops, which gives the test a box to count.
const std::string kKeptBox = BoxText(5) + "\"9\" Diagram{Boxes{5,},}";

// The limit is 268435455. A width of 268435456 is one too many by itself, while 200000000 +
// 68435456 gives the same sum from two values that each fit. With H 100 read first, Y 268435400
// puts the far edge at 268435500. The width 2147483647 with X 1 would overflow a 32-bit sum, so
// the check must not rely on plain addition. In the message for the lone brace, 123 is the
// character code of the brace.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextReaderRefusal,
    ::testing::Values(
        BrokenText{"ListInAFont", kKeptBox + "\"3\" Fo{Co{", u"Invalid list name.", 1, 1},
        BrokenText{"LineStartAtACompartment", kKeptBox + "\"3\" Com{}\"4\" Li{SB 3,}", u"Invalid attribute value.", 2, 1},
        BrokenText{"EndInsideQuotes", kKeptBox + "\"3\" Bo{Name \"open", u"Unexpected end after double quote", 0, 1},
        BrokenText{"FontNamingABox", kKeptBox + "\"3\" Com{F 5,}", u"Invalid attribute value.", 2, 1},
        BrokenText{"GraphicalValueInAFont", kKeptBox + "\"3\" Fo{W 5,}", u"Invalid attribute name.", 2, 1},
        BrokenText{"ObjectUnderTwoOwners", "\"1\" Com{}" + BoxText(2) + "\"3\" Bo{Co{1,},}\"4\" Bo{Co{1,},}",
                   u"Invalid attribute value.", 1, 0},
        BrokenText{"HeaderIdentifierNotDecimal", kKeptBox + "\"x1\" Bo{", u"Invalid object identifier.", 0, 1},
        BrokenText{"LoneOpeningBrace", kKeptBox + "{", u"Invalid delimiter: code=123", 0, 1},
        BrokenText{"ClassKeywordOfNoClass", kKeptBox + "\"3\" Boxes{", u"Invalid object class: key=35", 0, 1},
        BrokenText{"BoxInsideItself", "\"1\" Bo{B 1,}", u"Invalid attribute value.", 2, 0},
        // The geometry stays inside the coordinate range of 2^28 - 1 either way.
        BrokenText{"WidthBeyondTheCoordinateRange", kKeptBox + "\"3\" Bo{W 268435456,", u"Invalid attribute value.", 2,
                   1},
        BrokenText{"FarEdgeBeyondTheCoordinateRange", kKeptBox + "\"3\" Bo{X 200000000,W 68435456,",
                   u"Invalid attribute value.", 2, 1},
        BrokenText{"PositionTakingTheFarEdgeOut", kKeptBox + "\"3\" Bo{H 100,Y 268435400,",
                   u"Invalid attribute value.", 2, 1},
        BrokenText{"BoxAsWideAsTheLargestInteger", kKeptBox + "\"3\" Bo{W 2147483647,X 1,",
                   u"Invalid attribute value.", 2, 1},
        BrokenText{"DefaultHeightBeyondTheCoordinateRange", kKeptBox + "\"3\" Bo{DH -268435456,",
                   u"Invalid attribute value.", 2, 1},
        BrokenText{"PictureOffsetBeyondTheCoordinateRange", kKeptBox + "\"3\" Bo{PY 268435456,",
                   u"Invalid attribute value.", 2, 1},
        BrokenText{"LinePointBeyondTheCoordinateRange", kKeptBox + "\"4\" Li{Cor \"0,0\\5,-268435456\\\",",
                   u"Invalid attribute value.", 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFormat, UnlistedObjectsAreDroppedWithTheReferencesToThem) {
  auto loaded = Load(BoxText(1) + BoxText(2) + "\"3\" Pi{}\"4\" Li{SB 1,EB 2,SPin 3,}\"9\" Diagram{Lines{4,},Boxes{2,},}");
  const GELine& line = *loaded->Lines().at(0);
  EXPECT_EQ(line.StartBox, nullptr);
  EXPECT_EQ(line.SPin, nullptr);
  EXPECT_EQ(line.EndBox, loaded->Boxes().at(0).get());
  EXPECT_EQ(loadSession.Objects().Size(), 3u);  // the diagram, box 2 and the line
}

// A ring read without its closing line leaves a chain of lines on lines whose first line has no
// start: that free start stands a spacing above the box its line ends on, as the text keeps its
// layout and as it is laid out in the flow style when read, not at the diagram's origin, from
// where the route drawn for the first line drew every line of the chain out with it.
TEST_F(TextFormat, TheFreeStartARingLeavesStandsASpacingAboveTheBoxItsLineEndsOn) {
  const std::string chain =
      "\"1\" Bo{X 20,Y 20,W 40,H 30,}\"2\" Bo{X 20,Y 200,W 40,H 30,}\"3\" Bo{X 300,Y 110,W 40,H 30,}"
      "\"4\" Li{SB 6,EB 2,LT 1,}\"5\" Li{SB 3,EB 4,LT 1,}\"6\" Li{SB 3,EB 5,LT 1,}";
  for (const char* status : {"Status 100,", "Status 120,"}) {
    SCOPED_TRACE(status);
    // Both passes share one recorder, so each clears it before queueing its own answer.
    testUi().clear();
    testUi().answerMessage(platform::ButtonOk, u"Left out 1 line closing a ring of lines.");
    LogCapture log;
    auto loaded = Load(chain + "\"9\" Diagram{Layout 2," + status + "Boxes{1,2,3,},Lines{4,5,6,},}");
    ASSERT_EQ(loaded->Lines().size(), 2u);
    const GELine& first = *loaded->Lines()[0];
    const GEBox& end = *loaded->Boxes()[1];
    EXPECT_EQ(first.StartBox, nullptr);
    ASSERT_NE(first.StartSupport, nullptr);
    const int32_t spacing = loaded->LayoutDiagram()->GetDelta();
    // Set against the box as it stands after loading, not as written, since the layout may have
    // moved it. The free start is centred over the box and one spacing above its top edge.
    EXPECT_EQ(first.StartSupport->rect.x, end.X + end.Width / 2);
    EXPECT_EQ(first.StartSupport->rect.y, end.Y - spacing);
  }
}

class TextReaderDamaged : public TextFormat {
 protected:
  TextReaderDamaged() {
    // Damaged input may show boxes; the default responder answers each with its default button.
    platform::setUiServices(nullptr);
  }
  // The UI services are a global setting; later tests queue their answers on the recorder, so it
  // has to be put back.
  ~TextReaderDamaged() override { platform::setUiServices(&testUi()); }

  // Takes up the log lines of the damaged readings for the length of the test; none of them is
  // compared.
  LogCapture log_;
};

TEST_F(TextReaderDamaged, EveryPrefixAndRandomChangesReadWithoutHarm) {
  PopulateForText(*this);
  const std::string text = Saved();
  // Cuts the text at every third length, beginning with the empty text. The result is used without
  // a check, so the reader has to return a diagram whatever it is given.
  for (size_t n = 0; n < text.size(); n += 3) {
    auto loaded = Load(text.substr(0, n));
    WideString again;
    SaveDiagramToText(*loaded, again);
  }
  // A fixed start value makes every run apply the same changes, so a failure can be repeated.
  uint32_t state = 4321;
  for (int round = 0; round < 300; ++round) {
    std::string changed = text;
    for (int k = 0; k < 3; ++k) {
      state = state * 1103515245u + 12345u;
      // Place and replacement come from the higher bits of the state, as the low bits of such a
      // generator repeat after few steps. The modulus 9 is the number of characters in the
      // literal, so its closing zero is never picked.
      changed[(state >> 8) % changed.size()] = "{},\" 1aBS"[(state >> 24) % 9];
    }
    auto loaded = Load(changed);
    WideString again;
    SaveDiagramToText(*loaded, again);
  }
}

}  // namespace
