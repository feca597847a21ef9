// The members of symbols, selection, options, pictures, printing, dialogs and undo as a host
// calls them through IGEWindow.
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "darvik/diagram.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/stored_size.h"
#include "platform/bstr.h"
#include "platform/com/error_info.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "tests/capture.h"
#include "tests/control_fixture.h"
#include "tests/host_block_helpers.h"

using namespace plano_test;
using platform::testing::testUi;

namespace {

// The answer of a member with one [out] value; the value starts as a marker, so that a member
// that leaves it alone is seen.
template <typename... Params, typename... Given>
int32_t Out(IGEWindow& control, HRESULT (IGEWindow::*member)(Params...), Given... given) {
  // The start value -99 is returned as it stands when the member writes nothing, so the caller's
  // own comparison then fails as well as any check of the result code.
  int32_t value = -99;
  // The address of the value is appended after the given arguments, so this helper fits only
  // members whose single result parameter comes last. The check does not stop the test: after a
  // failed call the value is still returned and compared.
  EXPECT_EQ((control.*member)(given..., &value), S_OK);
  return value;
}

// The same for a truth value. VARIANT_BOOL is a 16-bit signed type in which VARIANT_TRUE is -1, so
// widening to int32_t keeps it equal to VARIANT_TRUE. The start value 5 is neither of the two
// legal values, so an untouched result matches neither.
template <typename... Params, typename... Given>
int32_t OutBool(IGEWindow& control, HRESULT (IGEWindow::*member)(Params...), Given... given) {
  VARIANT_BOOL value = 5;
  EXPECT_EQ((control.*member)(given..., &value), S_OK);
  return value;
}

// For members without a result. The 0 returned says nothing about the member; it lets such calls
// sit in the same table as those that answer a value, where each row is compared with 0. Here the
// check of S_OK is the actual test.
template <typename... Params, typename... Given>
int32_t Done(IGEWindow& control, HRESULT (IGEWindow::*member)(Params...), Given... given) {
  EXPECT_EQ((control.*member)(given...), S_OK);
  return 0;
}

// The length of a text answer, which the test frees.
template <typename... Params, typename... Given>
int32_t TextLength(IGEWindow& control, HRESULT (IGEWindow::*member)(Params...), Given... given) {
  // The caller owns the returned string, so it is measured first and freed afterwards.
  // SysFreeString accepts a null pointer, so a member that leaves the text null needs no special
  // case there.
  BSTR text = nullptr;
  EXPECT_EQ((control.*member)(given..., &text), S_OK);
  const auto length = int32_t(platform::bstrText(text).size());
  SysFreeString(text);
  return length;
}

// For members with two results. The bitwise or is 0 only when both values are 0: if one is written
// as 0 and the other keeps its marker, 0 | -99 gives -99 and the comparison with 0 fails.
int32_t PairOut(IGEWindow& control, HRESULT (IGEWindow::*member)(int32_t, int32_t*, int32_t*), int32_t id) {
  int32_t first = -99, second = -99;
  EXPECT_EQ((control.*member)(id, &first, &second), S_OK);
  return first | second;
}

// Gives each test a shown control with one active diagram that holds two boxes, a line between
// them and a compartment in the first box. GoogleTest builds a new object per test, so changes
// made by one test do not reach the next.
struct ControlMembersTest : ControlFixture {
  ControlMembersTest() {
    Widget()->resize(500, 400);
    Widget()->show();
    // The sink is connected before any symbol exists, so whatever the setup reports is recorded
    // too. A test that counts events must therefore take its starting count first.
    ConnectSink(0);
    diagram = NewDiagram();
    control->GESetActiveDiagram(diagram);
    box = NewBox(diagram);
    other = NewBox(diagram);
    // The line needs the identifiers of both boxes, so they are made before it. The compartment
    // goes into the first box only; the second one has none made by the setup.
    line = NewLine(diagram, box, other, 1);
    control->GESymbolCreateCompartment(box, 0, &compartment);
  }

  // A way past the interface into the session behind the control, for state that is compared
  // directly, such as the window's tool state or a line's points.
  GESession& Session() { return *control->GEGetSession(); }
  TGEWindow& Window() { return *Session().EditorWindow(); }
  // The diagram written out as text, so that comparing two results compares everything that is
  // saved at once. The text is copied into a WideString before the BSTR is freed, so the result
  // does not depend on the freed memory.
  WideString Saved() {
    BSTR text = nullptr;
    control->GEDiagramSaveToStream(diagram, &text);
    const WideString saved = platform::bstrText(text);
    SysFreeString(text);
    return saved;
  }

  int32_t diagram = 0;
  int32_t box = 0;
  int32_t other = 0;
  int32_t line = 0;
  int32_t compartment = 0;
};

using Row = std::pair<const char*, std::function<int32_t(IGEWindow&, int32_t)>>;

// One call per row with the identifier left open; the remaining arguments are ordinary values, so
// that the identifier is what the member has to reject. Depending on the member it is taken as a
// symbol, compartment, line, fork or diagram. Each call checks S_OK itself and returns a number
// that is 0 when the member gave its failure value.
std::vector<Row> SymbolRows() {
  using I = IGEWindow;
  return {
      {"GESymbolSetPosition", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetPosition, id, 5, 6); }},
      {"GESymbolGetPositionX", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetPositionX, id); }},
      {"GESymbolGetPositionY", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetPositionY, id); }},
      {"GEBoxSetSize", [](I& c, int32_t id) { return Done(c, &I::GEBoxSetSize, id, 50, 60); }},
      {"GEBoxGetSizeX", [](I& c, int32_t id) { return Out(c, &I::GEBoxGetSizeX, id); }},
      {"GEBoxGetSizeY", [](I& c, int32_t id) { return Out(c, &I::GEBoxGetSizeY, id); }},
      {"GESymbolSetFather", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetFather, id, 0); }},
      {"GESymbolGetFather", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetFather, id); }},
      {"GESymbolGetClassCode", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetClassCode, id); }},
      {"GESymbolSetShapeCode", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetShapeCode, id, 0, 3); }},
      {"GESymbolSetShapeStyle", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetShapeStyle, id, 0, 2); }},
      {"GESymbolSetLineWidth", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetLineWidth, id, 0, 3); }},
      {"GESymbolSetColors", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetColors, id, 0, 5, 6); }},
      {"GESymbolSetDashBreak", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetDashBreak, id, 0, 4, 2); }},
      {"GESymbolSetAdornment", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetAdornment, id, 0, 2); }},
      {"GESymbolGetShapeCode", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetShapeCode, id, 0); }},
      {"GESymbolGetShapeStyle", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetShapeStyle, id, 0); }},
      {"GESymbolGetLineWidth", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetLineWidth, id, 0); }},
      {"GESymbolGetColorBkg", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetColorBkg, id, 0); }},
      {"GESymbolGetColorLine", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetColorLine, id, 0); }},
      {"GESymbolGetDashLength", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetDashLength, id, 0); }},
      {"GESymbolGetBreakLength", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetBreakLength, id, 0); }},
      {"GESymbolSetExtInfo",
       [](I& c, int32_t id) {
         // The holder stays in scope until the member has returned, so the pointer from get() is
         // valid during the whole call. The other rows with text arguments work the same way.
         const platform::BstrHolder text(platform::allocBstr(u"7"));
         return Done(c, &I::GESymbolSetExtInfo, id, text.get());
       }},
      {"GESymbolGetExtInfo", [](I& c, int32_t id) { return TextLength(c, &I::GESymbolGetExtInfo, id); }},
      {"GESymbolSetExtId", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetExtId, id, 7, 8); }},
      {"GESymbolGetExtId", [](I& c, int32_t id) { return PairOut(c, &I::GESymbolGetExtId, id); }},
      {"GESymbolSetName",
       [](I& c, int32_t id) {
         const platform::BstrHolder text(platform::allocBstr(u"n"));
         return Done(c, &I::GESymbolSetName, id, text.get());
       }},
      {"GESymbolSetVisible",
       [](I& c, int32_t id) { return OutBool(c, &I::GESymbolSetVisible, id, VARIANT_BOOL(VARIANT_FALSE)); }},
      {"GESymbolSetPicture",
       [](I& c, int32_t id) {
         const platform::BstrHolder text(platform::allocBstr(u"a.png"));
         return Done(c, &I::GESymbolSetPicture, id, text.get());
       }},
      {"GESymbolSetPictureStyle",
       [](I& c, int32_t id) { return Done(c, &I::GESymbolSetPictureStyle, id, 1, 1, 2, 3, 4, 5); }},
      {"GESymbolSetTemplate", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetTemplate, id, id); }},
      {"GESymbolSetShape", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetShape, id, id); }},
      {"GESymbolSetAlignment", [](I& c, int32_t id) { return Done(c, &I::GESymbolSetAlignment, id, 2); }},
      {"GESymbolCreateCompartment", [](I& c, int32_t id) { return Out(c, &I::GESymbolCreateCompartment, id, 0); }},
      {"GESymbolGetCompartment", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetCompartment, id, 0); }},
      {"GESymbolGetCompartmentCount", [](I& c, int32_t id) { return Out(c, &I::GESymbolGetCompartmentCount, id); }},
      {"GESymbolRemoveCompartment", [](I& c, int32_t id) { return Out(c, &I::GESymbolRemoveCompartment, id, 0); }},
      {"GESymbolRearrangeCompartments",
       [](I& c, int32_t id) { return Done(c, &I::GESymbolRearrangeCompartments, id); }},
      {"GECompartmentGetText", [](I& c, int32_t id) { return TextLength(c, &I::GECompartmentGetText, id); }},
      {"GECompartmentSetText",
       [](I& c, int32_t id) {
         const platform::BstrHolder text(platform::allocBstr(u"x"));
         return Done(c, &I::GECompartmentSetText, id, text.get());
       }},
      {"GECompartmentSetFont",
       [](I& c, int32_t id) {
         const platform::BstrHolder face(platform::allocBstr(u"Arial"));
         return Done(c, &I::GECompartmentSetFont, id, 12, 1, 0, 0, face.get());
       }},
      {"GECompartmentSetAdjustment", [](I& c, int32_t id) { return Done(c, &I::GECompartmentSetAdjustment, id, 4); }},
      {"GECompartmentSetAlignment", [](I& c, int32_t id) { return Done(c, &I::GECompartmentSetAlignment, id, 2); }},
      {"GEBoxCreatePin", [](I& c, int32_t id) { return Out(c, &I::GEBoxCreatePin, id, 0); }},
      {"GEBoxGetPinCount", [](I& c, int32_t id) { return Out(c, &I::GEBoxGetPinCount, id); }},
      {"GEBoxGetPin", [](I& c, int32_t id) { return Out(c, &I::GEBoxGetPin, id, 0); }},
      {"GEPinSetProportional", [](I& c, int32_t id) { return Done(c, &I::GEPinSetProportional, id, 0.5f, 1.0f); }},
      {"GELineGetType", [](I& c, int32_t id) { return Out(c, &I::GELineGetType, id); }},
      {"GELineSetType", [](I& c, int32_t id) { return Done(c, &I::GELineSetType, id, 16); }},
      {"GELineGetDirection", [](I& c, int32_t id) { return Out(c, &I::GELineGetDirection, id); }},
      {"GELineSetDirection", [](I& c, int32_t id) { return Done(c, &I::GELineSetDirection, id, 4); }},
      {"GELineGetWeight", [](I& c, int32_t id) { return Out(c, &I::GELineGetWeight, id); }},
      {"GELineSetWeight", [](I& c, int32_t id) { return Done(c, &I::GELineSetWeight, id, 9); }},
      {"GELineGetStartBox", [](I& c, int32_t id) { return Out(c, &I::GELineGetStartBox, id); }},
      {"GELineGetEndBox", [](I& c, int32_t id) { return Out(c, &I::GELineGetEndBox, id); }},
      {"GELineGetStartPin", [](I& c, int32_t id) { return PairOut(c, &I::GELineGetStartPin, id); }},
      {"GELineGetEndPin", [](I& c, int32_t id) { return PairOut(c, &I::GELineGetEndPin, id); }},
      {"GELineChangeEnds", [](I& c, int32_t id) { return Done(c, &I::GELineChangeEnds, id, 0, 0); }},
      {"GEForkGetType", [](I& c, int32_t id) { return Out(c, &I::GEForkGetType, id); }},
      {"GEForkSetType", [](I& c, int32_t id) { return Done(c, &I::GEForkSetType, id, 1); }},
      {"GEForkGetRoot", [](I& c, int32_t id) { return Out(c, &I::GEForkGetRoot, id); }},
      {"GEDiagramSetActiveSymbol", [](I& c, int32_t id) { return Done(c, &I::GEDiagramSetActiveSymbol, id); }},
      {"GEDiagramSetSelected", [](I& c, int32_t id) { return Done(c, &I::GEDiagramSetSelected, 0, 9, id); }},
      {"GEDiagramGetSelectedCount", [](I& c, int32_t id) { return Out(c, &I::GEDiagramGetSelectedCount, id, 0); }},
      {"GEDiagramGetSelected", [](I& c, int32_t id) { return Out(c, &I::GEDiagramGetSelected, id, 9, 0); }},
      {"GESymbolStyleDialog", [](I& c, int32_t id) { return OutBool(c, &I::GESymbolStyleDialog, id); }},
      {"GESymbolStartAnimation", [](I& c, int32_t id) { return Done(c, &I::GESymbolStartAnimation, id, 0, 0); }},
      {"GEDiagramPrint", [](I& c, int32_t id) { return Done(c, &I::GEDiagramPrint, id); }},
      {"GEDiagramCopyToClipboard", [](I& c, int32_t id) { return Done(c, &I::GEDiagramCopyToClipboard, id, 1, 0); }},
      {"GEDiagramPasteFromClipboard", [](I& c, int32_t id) { return Done(c, &I::GEDiagramPasteFromClipboard, id, 0); }},
      {"GEDiagramSaveAsPicture",
       [](I& c, int32_t id) {
         // The test that runs these rows looks for this very file name afterwards, so the two must
         // be changed together.
         const platform::BstrHolder name(platform::allocBstr(u"never.bmp"));
         return Done(c, &I::GEDiagramSaveAsPicture, id, name.get());
       }},
  };
}

// Runs each row with two identifiers that the setup did not hand out. INT_MAX is the largest
// identifier possible, where adding 1 or using it as an index would go wrong first.
TEST_F(ControlMembersTest, UnknownIdentifiersAnswerTheirFailureValueAndChangeNothing) {
  const WideString before = Saved();
  // Only the number of events is kept, since the setup may already have recorded some; the test
  // requires that the rows add none.
  const size_t reports = sinks[0].events.size();
  for (const auto& [member, call] : SymbolRows()) {
    // A result of 0 has to be written by the member: a member that returned S_OK without touching
    // its result would show up here as -99 or 5.
    for (int32_t id : {4242, INT_MAX}) EXPECT_EQ(call(*control.get(), id), 0) << member << " " << id;
    // The diagram is saved again after each row rather than once at the end, so a change is
    // reported under the name of the member that caused it.
    EXPECT_EQ(Saved(), before) << member;
  }
  EXPECT_EQ(sinks[0].events.size(), reports);
  EXPECT_FALSE(std::filesystem::exists("never.bmp"));
  // A wrong identifier must not bring up a message to the user either, not even from printing or
  // saving a picture.
  EXPECT_TRUE(testUi().messages().empty());
}

// The identifiers here are valid, so the null pointer is the only reason to refuse. For members
// with two results both positions are tried: the second pointer is missing for GESymbolGetExtId
// and the first for GELineGetStartPin.
TEST_F(ControlMembersTest, MissingResultPointersAreRefused) {
  EXPECT_EQ(control->GEBoxGetSizeX(box, nullptr), E_POINTER);
  EXPECT_EQ(control->GEUserNewBox(nullptr), E_POINTER);
  EXPECT_EQ(control->GECompartmentGetText(compartment, nullptr), E_POINTER);
  int32_t first = 0;
  EXPECT_EQ(control->GESymbolGetExtId(box, &first, nullptr), E_POINTER);
  EXPECT_EQ(control->GELineGetStartPin(line, nullptr, &first), E_POINTER);
}

TEST_F(ControlMembersTest, SymbolValuesTravelThroughTheInterface) {
  const platform::BstrHolder text(platform::allocBstr(u"Ģeometrija"));
  control->GECompartmentSetText(compartment, text.get());
  // The word has 10 letters and each takes one UTF-16 unit, the first one included. In UTF-8 that
  // first letter takes two bytes, so a length of 11 would point to a wrong conversion.
  EXPECT_EQ(TextLength(*control.get(), &IGEWindow::GECompartmentGetText, compartment), 10);
  control->GESymbolSetExtId(box, 11, -12);
  int32_t ext1 = 0, ext2 = 0;
  EXPECT_EQ(control->GESymbolGetExtId(box, &ext1, &ext2), S_OK);
  EXPECT_EQ(ext1, 11);
  EXPECT_EQ(ext2, -12);
  // The member answers the visibility from before the call. The box starts visible, so the first
  // call to hide it answers true; the second finds it hidden and answers false.
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GESymbolSetVisible, box, VARIANT_BOOL(VARIANT_FALSE)), VARIANT_TRUE);
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GESymbolSetVisible, box, VARIANT_BOOL(VARIANT_FALSE)), VARIANT_FALSE);
  control->GEBoxSetSize(box, 5, 100);
  // A width of 5 is accepted but reads back as 12, so this member applies a lower limit. The
  // option used next goes around the limit: it stores a height of 10 unchanged.
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEBoxGetSizeX, box), 12);
  // The size a step stored, given back through option 69, is taken as it is; none above 0
  // changes nothing.
  for (const GEStoredBoxSize& size : {GEStoredBoxSize{box, 100, 10}, GEStoredBoxSize{box, 0, 30}, GEStoredBoxSize{box, 40, -1}}) {
    // The option's integer carries the address of the structure. The structures belong to the
    // loop's list and are gone after the loop, so the address is good only during it.
    control->GESetOption(kOptionStoredBoxSize, reinterpret_cast<intptr_t>(&size));
    // The first round sets 100 by 10. The next two each have one side that is not above 0, and
    // then the other side is not applied either: 0 by 30 does not change the height to 30, and 40
    // by -1 does not change the width to 40.
    EXPECT_EQ(Out(*control.get(), &IGEWindow::GEBoxGetSizeX, box), 100);
    EXPECT_EQ(Out(*control.get(), &IGEWindow::GEBoxGetSizeY, box), 10);
  }
  // A null address is accepted quietly, with S_OK and not an error code.
  EXPECT_EQ(control->GESetOption(kOptionStoredBoxSize, 0), S_OK);
  // The pin starts at -1 so that the expected 0 must have been written by the call. The line was
  // attached to the box itself, and 0 is the answer for no pin.
  int32_t startBox = 0, startPin = -1;
  control->GELineGetStartPin(line, &startBox, &startPin);
  EXPECT_EQ(startBox, box);
  EXPECT_EQ(startPin, 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GESymbolGetClassCode, compartment), kClassCompartment);
}

TEST_F(ControlMembersTest, LinePointsAnswerAnExceptionForWhatCannotBe) {
  // Coordinates are passed flat, x before y, so a count of 2 covers four integers: the points (1,
  // 2) and (3, 4).
  const int32_t points[] = {1, 2, 3, 4};
  EXPECT_EQ(control->GELineSetPoints(line, 2, points), S_OK);
  EXPECT_EQ(control->GELineSetPoints(box, 2, points), S_OK) << "a symbol that is no line is left alone";
  struct Case {
    int32_t id, count;
    const int32_t* xy;
  };
  // Each case spoils one argument: an unknown line, a negative count, a count far beyond the four
  // integers given, and no array. INT_MAX points would also overflow a 32-bit number when doubled
  // into coordinates, so the count has to be refused before the array is read.
  for (const Case& c :
       {Case{4242, 2, points}, Case{line, -1, points}, Case{line, INT_MAX, points}, Case{line, 2, nullptr}}) {
    EXPECT_EQ(control->GELineSetPoints(c.id, c.count, c.xy), DISP_E_EXCEPTION) << c.id << " " << c.count;
    // The error details travel beside the HRESULT and are fetched after each failing call, so
    // every case must supply its own source and description. The assertion guards the dereferences
    // below.
    const auto error = platform::com::takeErrorInfo();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->source, kGEWindowProgId);
    EXPECT_FALSE(error->description.empty());
  }
  // FindObject gives a general object, so the cast also proves that the identifier names a line.
  // The points are still those of the one successful call, which shows that none of the refused
  // calls changed them.
  auto* drawn = dynamic_cast<GELine*>(Session().FindObject(line));
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->Points().ToArray(), (std::vector<GPoint>{{1, 2}, {3, 4}}));
}

// Sets each option and reads it back on one control, so the effects of the cases add up. Several
// answers differ from the value set: options 15, 16 and 67 answer 0. The codes 99, -1, INT_MAX and
// 0 are accepted with S_OK and answer 0.
TEST_F(ControlMembersTest, OptionTable) {
  struct Case {
    int32_t code;
    intptr_t value;
    int32_t answer;
  };
  // Offscreen the system printer is a PDF file, so option 2 has a printer to answer for.
  const Case cases[] = {{15, 7, 0},          {14, 7, 7}, {16, 3, 0},      {2, 1, 1},  {1, 1, 1},   {3, 1, 1},
                        {7, 0xFF00, 0xFF00}, {8, 5, 5},  {64, 20, 20},    {65, 9, 9}, {67, 44, 0}, {59, 1, 1},
                        {99, 5, 0},          {-1, 5, 0}, {INT_MAX, 5, 0}, {0, 5, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(control->GESetOption(c.code, c.value), S_OK);
    EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetOption, c.code), c.answer) << c.code;
  }
  EXPECT_TRUE(Window().ViewMode());
  // Option 67 answered 0 in the table although its value arrived: the 44 is found in the session.
  EXPECT_EQ(Session().SmallMoveDistance, 44);
  // Option 59 answered 1 in the table. Setting option 60 brings it to 0 without option 59 being
  // set again, even though the value passed is 0.
  control->GESetOption(60, 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetOption, 59), 0) << "the overview is closed";

  QWidget owner;
  control->GESetOption(55, reinterpret_cast<intptr_t>(&owner));
  EXPECT_EQ(Session().OwnerWindow(), &owner);
  {
    // The inner block destroys the icon and its pixmap before the session's icon is read, so a
    // session that kept only the address would have nothing valid to show.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    const QIcon icon(pixmap);
    control->GESetOption(56, reinterpret_cast<intptr_t>(&icon));
  }
  EXPECT_FALSE(Session().AlignIcon().isNull()) << "the icon is copied";

  // From here on the options arm drawing tools, and the result is read from the window's state.
  // Arming another tool replaces the one before it, with no cancel in between.
  control->GESetOption(28, 0);
  EXPECT_EQ(Window().State(), ws_WaitNewBox);
  // 129 is 128 + 1, and its low seven bits are 1, so this arms the tool for line type 1.
  control->GESetOption(29, 1 + 128);
  EXPECT_EQ(Window().State(), ws_WaitRectilinear) << "only the low seven bits count";
  control->GESetOption(29, 16);
  EXPECT_EQ(Window().State(), ws_WaitPolyline);
  control->GECancelUserNew();
  EXPECT_EQ(Window().State(), ws_Idle);
}

TEST_F(ControlMembersTest, UndoStatesThroughTheInterface) {
  // Three states are stored in this test, with the types -1, 1 and 2. The first has nothing before
  // it to go back to and is the only one of the three that raises no report.
  control->GESaveForUndo(-1);
  EXPECT_TRUE(sinks[0].CallbackCodes().empty()) << "the first state is stored without a report";
  control->GESymbolSetPosition(box, 300, 300);
  control->GESaveForUndo(1);
  control->GESymbolSetPosition(box, 400, 400);
  control->GESaveForUndo(2);
  EXPECT_EQ(sinks[0].CallbackCodes(), (std::vector<int32_t>{cbt_UndoSaved, cbt_UndoSaved}));
  // The undo type belongs to the state an undo would return to, not to the current one. With the
  // states -1, 1, 2 and the last one current, the answer is 1.
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetUndoType), 1);
  control->GEMakeUndo();
  // The undo made state 1 current, so state 2 now lies ahead and is what a redo would bring back.
  // After the redo nothing lies ahead and the answer is 0.
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetRedoType), 2);
  control->GEMakeRedo();
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetRedoType), 0);
  // With a limit of 2 the states 1 and 2 remain and the oldest is dropped. The undo below then
  // stands on state 1 with nothing before it, so the undo type is 0 and not -1.
  control->GESetOption(42, 2);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetUndoType), 1) << "the state before the current one stays";
  control->GEMakeUndo();
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetUndoType), 0) << "older states were dropped";
  // The identifier is passed by reference and carries the host's answer back. Writing 1 into it
  // for this report keeps the stored states, so state 2 can still be redone after GECancelUndo.
  sinks[0].onCallback = [](int32_t code, int32_t& symbolId) {
    if (code == cbt_UndoStateDrop) symbolId = 1;
  };
  control->GECancelUndo();
  EXPECT_EQ(sinks[0].CallbackCodes().back(), cbt_UndoStateDrop);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetRedoType), 2) << "the host kept the states";
}

TEST_F(ControlMembersTest, WithoutAnActiveDiagram) {
  // Removes the diagram the setup made active. The members below, which work on the active
  // diagram, must then still return S_OK and write false or 0.
  control->GESessionClean();
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GEUserNewBox), VARIANT_FALSE);
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GEUserNewLine, 1), VARIANT_FALSE);
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GECompartmentFontDialog, 0), VARIANT_FALSE);
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GEAlignSizeDialog), VARIANT_FALSE);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEUserBoxCreate, 0), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEUserLineCreate, 0), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEUserPinCreate, 0), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetActiveSymbol), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GECompartmentHitted), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetUndoType), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GESymbolHitted), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GENewLineStartBox), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GENewLineEndBox), 0);
  // With no diagram to store or restore, these three calls raise no report. The sink has been
  // connected since the setup, so the empty list covers the whole test up to here.
  control->GESaveForUndo(3);
  control->GEMakeUndo();
  control->GECancelUndo();
  EXPECT_TRUE(sinks[0].CallbackCodes().empty());
}

// Until pictures, printing, the clipboard, the style dialogs and animation are built, their
// members answer failure or Cancel.
// Pictures, printing, the clipboard, the dialogs and animation reach the session's workers.
TEST_F(ControlMembersTest, WorkersAnswerThroughTheInterface) {
  std::vector<std::string> dialogs;
  // The hook plays the user: it notes the title of each dialog and cancels it, so no modal dialog
  // waits for input that never comes.
  platform::setModalHook([&dialogs](QDialog& form) {
    dialogs.push_back(form.windowTitle().toStdString());
    form.reject();
  });
  const platform::BstrHolder name(platform::allocBstr(u"diagram.bmp"));
  // The diagram is given as 0 in these calls, and they then work on the active one.
  EXPECT_EQ(control->GEDiagramSaveAsPicture(0, name.get()), S_OK);
  EXPECT_TRUE(std::filesystem::exists("diagram.bmp"));
  EXPECT_EQ(control->GEDiagramPrint(0), S_OK);
  // The copy has to come before the paste, which takes its content from the clipboard. The paste
  // only arms the window; the wait for a click is cancelled below so that the dialogs start from
  // an idle window.
  EXPECT_EQ(control->GEDiagramCopyToClipboard(0, 1, 0), S_OK);
  EXPECT_EQ(control->GEDiagramPasteFromClipboard(0, 0), S_OK);
  EXPECT_EQ(Window().State(), ws_WaitPaste) << "the copied diagram waits to be placed";
  control->GECancelUserNew();
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GESymbolStyleDialog, box), VARIANT_FALSE) << "cancelled";
  // Two boxes are selected for the dialog to act on. A false answer alone would not tell a
  // cancelled dialog from one that never opened, so the recorded titles are compared as well, in
  // the order of the calls.
  control->GEDiagramSetSelected(0, 9, box);
  control->GEDiagramSetSelected(0, 9, other);
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GEAlignSizeDialog), VARIANT_FALSE) << "cancelled";
  EXPECT_EQ(dialogs, (std::vector<std::string>{"Page Information", "Box Style", "Align/Size"}))
      << "printing starts with the page settings; each dialog cancelled";
  EXPECT_EQ(control->GESymbolStartAnimation(0, 5, 100), S_OK);
  // The font choice is answered through the test interface and not through the modal hook. An
  // empty optional means the user chose no font, so the member answers false.
  testUi().answerFont(std::nullopt);
  EXPECT_EQ(OutBool(*control.get(), &IGEWindow::GECompartmentFontDialog, compartment), VARIANT_FALSE);
}

// The editor host's way of drawing: options 28 and 29 arm the tool, and the host makes the
// symbol from inside the report of the user's click or line.
struct DrawingTest : ControlFixture {
  // Builds a shown control with an empty active diagram and no symbols; each test draws or loads
  // its own. The layout is set to manual before anything is drawn, since the tests compare exact
  // positions.
  DrawingTest() {
    Widget()->resize(500, 400);
    Widget()->show();
    ConnectSink(0);
    control->GESetOption(14, 0);
    diagram = NewDiagram();
    control->GESetActiveDiagram(diagram);
    Session().FindDiagram(diagram)->LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
  }
  GESession& Session() { return *control->GEGetSession(); }
  TGEWindow& Window() { return *Session().EditorWindow(); }
  // Delivers one mouse event straight to the viewport. sendEvent returns after the event was
  // handled, so results can be checked on the next line and the event can live on the stack. In Qt
  // `button` is the one that caused the event and `buttons` are those held down after it.
  void Send(QEvent::Type type, QPoint pixel, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pixel), QPointF(Window().viewport()->mapToGlobal(pixel)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(Window().viewport(), &event);
  }
  void Click(QPoint pixel) {
    Send(QEvent::MouseButtonPress, pixel, Qt::LeftButton, Qt::LeftButton);
    // At a release the left button is the cause but is no longer held, hence NoButton for the held
    // set.
    Send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton, Qt::NoButton);
  }
  // Press, two moves and a release. A move is caused by no button, while the left one stays held.
  // The stop halfway makes it a movement in steps: from (0, 0) to (100, 40) it passes (50, 20).
  void Drag(QPoint from, QPoint to) {
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // Uses the window's own conversion, so a pixel is right only for the scroll position and scale
  // at the moment of the call.
  QPoint PixelOf(const GPoint& point) { return {Window().DiagramToClientX(point.x), Window().DiagramToClientY(point.y)}; }
  // The position is the corner with the smallest coordinates, so half the size is added on each
  // axis, rounded down: a box at 50 with a width of 61 has its centre at 80. Only for boxes, since
  // it asks for a box size.
  QPoint PixelOfCentre(int32_t id) {
    const int32_t x = Out(*control.get(), &IGEWindow::GESymbolGetPositionX, id) +
                      Out(*control.get(), &IGEWindow::GEBoxGetSizeX, id) / 2;
    const int32_t y = Out(*control.get(), &IGEWindow::GESymbolGetPositionY, id) +
                      Out(*control.get(), &IGEWindow::GEBoxGetSizeY, id) / 2;
    return {Window().DiagramToClientX(x), Window().DiagramToClientY(y)};
  }

  int32_t diagram = 0;
};

TEST_F(DrawingTest, TwoBoxesAndALineDrawnAsTheEditorHostDrawsThem) {
  std::vector<int32_t> boxes;
  int32_t start = 0, end = 0, line = 0;
  // Plays the host: the symbols are made inside the report, while the window is still handling the
  // mouse. The variables are captured by reference, so the test can read what was made once Click
  // or Drag returns.
  sinks[0].onCallback = [&](int32_t code, int32_t&) {
    if (code == cbt_NewBox) {
      int32_t made = 0;
      control->GEUserBoxCreate(0, &made);
      control->GESymbolSetFather(made, 0);
      control->GEDiagramRefresh(0);
      boxes.push_back(made);
    } else if (code == cbt_NewLine) {
      // Both ends are read inside the report and before the line is made, and are compared later
      // with the ends the finished line has.
      control->GENewLineStartBox(&start);
      control->GENewLineEndBox(&end);
      control->GEUserLineCreate(0, &line);
    }
  };
  for (const QPoint click : {QPoint(100, 100), QPoint(350, 120)}) {
    // The box tool is armed again for each click. Without a new box in the report the list would
    // stay empty, and the assertion stops the test before back() is used on it.
    control->GESetOption(28, 0);
    Click(click);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(PixelOfCentre(boxes.back()), click) << "the box is centred at the click";
    // The mouse position is reported in diagram coordinates, so the clicked pixel is converted
    // before the comparison.
    EXPECT_EQ(Out(*control.get(), &IGEWindow::GEGetMousePositionX), Window().ClientToDiagramX(click.x()));
  }
  ASSERT_EQ(boxes.size(), 2u);

  control->GESetOption(29, 1);
  Drag(PixelOfCentre(boxes[0]), PixelOfCentre(boxes[1]));
  EXPECT_EQ(start, boxes[0]);
  EXPECT_EQ(end, boxes[1]);
  ASSERT_NE(line, 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GELineGetStartBox, line), boxes[0]);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GELineGetEndBox, line), boxes[1]);
  EXPECT_EQ(Window().State(), ws_Idle);

  EXPECT_EQ(control->GEDiagramRefresh(0), S_OK);
  MemHandle saved = nullptr;
  ASSERT_EQ(control->GEDiagramSaveForVL(0, &saved), S_OK);
  ASSERT_NE(saved, nullptr);
  // Takes over the returned block, so that it is released at the end of the test, also when a
  // later assertion returns early.
  const platform::MemoryBlockPtr block(saved);
  const hostblock::BlockRecord records = SavedRecords(*block);
  EXPECT_EQ(records.boxes.size(), 2u);
  ASSERT_EQ(records.lines.size(), 1u);
  // A line between two separate boxes needs at least a start and an end point; the route may add
  // more in between.
  EXPECT_GE(records.lines[0].points.size(), 2u);
}

// A line drawn from a fork, round and back onto it, would run from the fork to itself: the
// host's request for it makes none.
TEST_F(DrawingTest, ALineDrawnFromAForkBackOntoItIsNotMade) {
  // The line starts at -1 so that the final 0 proves two things: the report of a new line did
  // arrive, and the member called from it answered that no line was made.
  int32_t fork = 0, line = -1;
  control->GEDiagramCreateFork(diagram, 0, &fork);
  control->GESymbolSetPosition(fork, 150, 100);
  control->GEDiagramRefresh(0);
  sinks[0].onCallback = [&](int32_t code, int32_t&) {
    if (code == cbt_NewLine) control->GEUserLineCreate(0, &line);
  };
  const QPoint at(Window().DiagramToClientX(150), Window().DiagramToClientY(100));
  control->GESetOption(29, 1);
  Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  // The offsets lead right, down, back left and up again, ending 2 pixels beside the starting
  // point. That is still close enough to hit the fork, so it becomes the end of the line as well
  // as its start.
  for (const QPoint by : {QPoint(120, 0), QPoint(120, 80), QPoint(2, 80), QPoint(2, 0)}) {
    Send(QEvent::MouseMove, at + by, Qt::NoButton, Qt::LeftButton);
  }
  Send(QEvent::MouseButtonRelease, at + QPoint(2, 0), Qt::LeftButton, Qt::NoButton);
  // Both ends can still be asked for after the release, and both name the fork.
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GENewLineStartBox), fork);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GENewLineEndBox), fork);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetLineCount, diagram), 0);
  EXPECT_EQ(control->GEDiagramRefresh(0), S_OK);
  EXPECT_EQ(Window().State(), ws_Idle);
}

// Boxes A and B above, C and D below; a fork between them with a root from A and a branch to B;
// a line from C to D, and a line from B down to D.
constexpr char kForkBesideTwoLines[] =
    "\"1\" Bo{W 60,H 40,X 20,Y 20,}\"2\" Bo{W 60,H 40,X 300,Y 20,}\"3\" Bo{W 60,H 40,X 20,Y 250,}"
    "\"5\" Bo{W 60,H 40,X 300,Y 250,}\"4\" For{W 8,H 8,X 150,Y 150,FT 1,}\"10\" Li{SB 1,EB 4,LT 1,}"
    "\"11\" Li{SB 4,EB 2,LT 1,}\"12\" Li{SB 3,EB 5,LT 1,Cor \"80,270\\300,270\\\",}"
    "\"13\" Li{SB 2,EB 5,LT 1,Cor \"330,60\\330,250\\\",}"
    "\"100\" Diagram{LayoutType 1,Layout 3,Boxes{1,2,3,5,},Forks{4,},Lines{10,11,12,13,},}";

// The user drops the start of the line from C onto the fork, the host taking the new start or
// refusing its report; the line is deleted; the user draws a line from the fork onto the line
// from B. The fork's lines are listed as they are after every step: the new branch is made, and
// the check of rings that makes it reads no line that went.
TEST_F(DrawingTest, AStartDroppedOnAForkAndDeletedLeavesTheForkListingOnlyItsLines) {
  // Each round loads its own copy of the diagram and removes it at the end, so the second round
  // starts from the same content as the first.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the host refuses the new start" : "the host takes the new start");
    const std::string text = kForkBesideTwoLines;
    // The text is widened character by character, which is right only as long as it is plain
    // ASCII.
    const platform::BstrHolder stream(platform::allocBstr(WideString(text.begin(), text.end())));
    int32_t loaded = 0;
    control->GEDiagramLoadFromStream(stream.get(), &loaded);
    ASSERT_NE(loaded, 0);
    control->GESetActiveDiagram(loaded);
    control->GEDiagramRefresh(loaded);
    GEDiagram& held = *Session().FindDiagram(loaded);
    ASSERT_EQ(held.GetForkCount(), 1);
    ASSERT_EQ(held.GetLineCount(), 4);
    // Lines are fetched by their place in the stored list 10, 11, 12, 13: index 2 is the line from
    // C to D and index 3 the line from B to D.
    GEFork* fork = held.GetFork(0);
    GELine* dropped = held.GetLine(2);
    GELine* carrier = held.GetLine(3);
    GEGraphicalSymbol* start = dropped->GetStart();
    // The identifiers are kept as numbers because the dropped line is deleted further down. After
    // that its pointer must not be used, while its number can still be looked up and must find
    // nothing.
    const int32_t forkId = fork->GetId(), droppedId = dropped->GetId(), carrierId = carrier->GetId();
    int32_t drawn = 0;
    sinks[0].onCallback = [&](int32_t code, int32_t& symbolId) {
      // Setting the identifier to 0 in this report is how the host refuses the new start. The line
      // must then keep its old start.
      if (refused && code == cbt_ChangeStart) symbolId = 0;
      if (code == cbt_NewLine) control->GEUserLineCreate(0, &drawn);
    };

    // The click in the middle selects the line first; the drag from its first point then moves
    // that end. With the stored points (80, 270) and (300, 270) the click goes to (190, 270).
    const GPoint from = dropped->Points().At(0), to = dropped->Points().At(1);
    Click(PixelOf({(from.x + to.x) / 2, (from.y + to.y) / 2}));
    ASSERT_EQ(held.GetActiveSymbol(), dropped);
    Drag(PixelOf(from), PixelOf({fork->X, fork->Y}));
    EXPECT_EQ(dropped->GetStart(), refused ? start : fork);
    // The fork begins with one branch, the line to B. An accepted drop adds the dragged line as a
    // second; a refused one must leave no trace in the list.
    EXPECT_EQ(fork->Branches().size(), refused ? 1u : 2u);
    EXPECT_TRUE(held.LineEndIndexAgrees()) << "after the drop";
    EXPECT_EQ(control->GEDiagramRefresh(loaded), S_OK);

    int32_t result = 0;
    control->GEDiagramRemoveSymbol(loaded, droppedId, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Session().FindObject(droppedId), nullptr);
    // Compares the pointer as well as the existence: the fork must be the same object, since its
    // pointer is used again below.
    ASSERT_EQ(Session().FindObject(forkId), fork) << "the fork keeps its root and first branch";
    EXPECT_TRUE(held.LineEndIndexAgrees()) << "after the deletion";

    // The new line ends in the middle of the line from B to D; with the stored points (330, 60)
    // and (330, 250) that is (330, 155).
    const GPoint top = carrier->Points().At(0), bottom = carrier->Points().At(1);
    control->GESetOption(29, 1);
    Drag(PixelOf({fork->X, fork->Y}), PixelOf({(top.x + bottom.x) / 2, (top.y + bottom.y) / 2}));
    ASSERT_NE(drawn, 0);
    EXPECT_EQ(Out(*control.get(), &IGEWindow::GELineGetStartBox, drawn), forkId);
    // The end is another line here, not a box, and the member answers that line's identifier.
    EXPECT_EQ(Out(*control.get(), &IGEWindow::GELineGetEndBox, drawn), carrierId);
    EXPECT_TRUE(held.LineEndIndexAgrees()) << "after the new branch";
    EXPECT_EQ(control->GEDiagramRefresh(loaded), S_OK);
    // The callback refers to variables of this round of the loop. It is cleared before they go out
    // of scope, so that removing the diagram cannot call into it.
    sinks[0].onCallback = nullptr;
    control->GERemoveDiagram(loaded);
  }
}


// A fork's root named with its two ends the other way round would run from the fork to the box:
// its end would leave the fork, which no moved end may, and it would be in no branch list while
// the fork kept naming it as its root. The change is refused, as is moving the root's end off the
// fork afterwards, and a branch named the other way round, whose end would come onto the fork.
// The branch's free end put on the box, the root deleted takes its fork and branch along; the
// members, a drag of the box with its tree and the Left arrow from the box read no line that went.
TEST_F(DrawingTest, AForksLinesNamedTheOtherWayRoundKeepTheirEnds) {
  const int32_t box = NewBox(diagram);
  control->GESymbolSetPosition(box, 50, 50);
  int32_t fork = 0, root = 0, branch = 0;
  control->GEDiagramCreateFork(diagram, 0, &fork);
  control->GESymbolSetPosition(fork, 250, 100);
  // The root runs from the box to the fork and the branch from the fork to a free end, given as 0.
  // The fork is thus the end of one line and the start of the other.
  control->GEDiagramCreateRoot(diagram, 0, box, fork, 1, &root);
  control->GEDiagramCreateBranch(diagram, 0, fork, 0, 1, &branch);
  ASSERT_NE(root, 0);
  ASSERT_NE(branch, 0);
  control->GEDiagramRefresh(0);
  // Reads both ends through the interface as a pair of start and end, so that a swap of the two
  // shows up as well as a wrong symbol.
  const auto ends = [&](int32_t line) {
    return std::make_pair(Out(*control.get(), &IGEWindow::GELineGetStartBox, line),
                          Out(*control.get(), &IGEWindow::GELineGetEndBox, line));
  };

  // A refused change also returns S_OK, so the result code says nothing about it. What counts is
  // the ends read back after each call.
  EXPECT_EQ(control->GELineChangeEnds(root, fork, box), S_OK);
  EXPECT_EQ(ends(root), std::make_pair(box, fork)) << "the root's end stays on its fork";
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEForkGetRoot, fork), root);
  control->GELineChangeEnds(root, 0, box);
  EXPECT_EQ(ends(root), std::make_pair(box, fork));
  control->GELineChangeEnds(branch, 0, fork);
  EXPECT_EQ(ends(branch), std::make_pair(fork, 0)) << "no end moves onto the fork";
  control->GELineChangeEnds(branch, fork, box);
  // The remaining steps need this shape, box to fork and back to the box, so the test stops here
  // if the change was not made.
  ASSERT_EQ(ends(branch), std::make_pair(fork, box)) << "the branch's free end onto the box";
  EXPECT_EQ(control->GEDiagramRefresh(0), S_OK);

  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramRemoveSymbol, diagram, root), 1);
  // The fork's identifier is out of use by now, and the member answers 0 for it. The deleted root
  // took both the fork and the branch along, leaving no forks and no lines.
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEForkGetRoot, fork), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetForkCount, diagram), 0) << "the fork went with its root";
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetLineCount, diagram), 0);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetForkForPoint, diagram, box, 0, 0), 0);
  EXPECT_EQ(control->GEDiagramRefresh(0), S_OK);
  // The position is read before the drag, since the drag changes it. The expected shift of 40
  // equals the 40 pixels dragged, which holds while one pixel is one diagram unit.
  const int32_t x = Out(*control.get(), &IGEWindow::GESymbolGetPositionX, box);
  Drag(PixelOfCentre(box), PixelOfCentre(box) + QPoint(40, 30));
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GESymbolGetPositionX, box), x + 40) << "the box moved";
  control->GEDiagramSetActiveSymbol(box);
  // The key goes to the window itself, while the mouse events go to its viewport. The box is made
  // active first, because the arrow starts from the active symbol.
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QApplication::sendEvent(&Window(), &left);
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetActiveSymbol), box) << "no root to go back to";
  EXPECT_TRUE(Session().FindDiagram(diagram)->LineEndIndexAgrees());
}

// A line with both ends free has no point, and rerouted its route has none either: a copy of the
// whole diagram pasted, the host refusing the pasted line, is placed by a click, and the refresh
// after the paste reads the line back as an empty line rather than ending the program.
TEST_F(DrawingTest, ALineWithNoPointAndAnEmptyRouteReadsBackAsAnEmptyLine) {
  // Starts recording before the first step, so that the empty log at the end speaks for the whole
  // test.
  LogCapture log;
  control->GEDiagramSetLayoutStyle(diagram, 1);
  // Both ends are given as 0, which leaves them free. The line is still created and has an
  // identifier, but no points.
  const int32_t line = NewLine(diagram, 0, 0);
  ASSERT_NE(line, 0);
  EXPECT_EQ(control->GEDiagramReroutePaths(diagram), S_OK);
  EXPECT_EQ(control->GEDiagramCopyToClipboard(diagram, 1, 0), S_OK);
  EXPECT_EQ(control->GEDiagramPasteFromClipboard(diagram, 0), S_OK);
  ASSERT_EQ(Window().State(), ws_WaitPaste);
  std::vector<int32_t> codes;
  // Notes each report in order and refuses only the pasted line, by setting its identifier to 0.
  sinks[0].onCallback = [&](int32_t code, int32_t& symbolId) {
    codes.push_back(code);
    if (code == cbt_PasteLine) symbolId = 0;
  };
  // The paste is completed by this click. The callback is cleared right afterwards, and only then
  // are the recorded codes examined.
  Click({200, 150});
  sinks[0].onCallback = nullptr;
  EXPECT_EQ(Window().State(), ws_Idle);
  EXPECT_NE(std::find(codes.begin(), codes.end(), cbt_PasteLine), codes.end());
  // The end of the paste is reported even though its only line was refused, so a host can rely on
  // the pair.
  EXPECT_NE(std::find(codes.begin(), codes.end(), cbt_EndPaste), codes.end());
  EXPECT_EQ(Out(*control.get(), &IGEWindow::GEDiagramGetLineCount, diagram), 1) << "the pasted line was refused";
  // The one line left must be the line made at the start and not the copy, hence the comparison of
  // identifiers. The reference stays in use across the refresh and the rerouting below, which must
  // keep the same object.
  const GELine& kept = *Session().FindDiagram(diagram)->GetLine(0);
  EXPECT_EQ(kept.GetId(), line);
  EXPECT_EQ(kept.Points().Count(), 0);
  EXPECT_EQ(control->GEDiagramRefresh(diagram), S_OK);
  EXPECT_EQ(control->GEDiagramReroutePaths(diagram), S_OK);
  EXPECT_EQ(kept.Points().Count(), 0);
  // The calls above all answered S_OK, so the log is compared too: a step that failed inside and
  // was only logged would be seen here.
  EXPECT_EQ(log.lines, std::vector<std::string>{}) << "no step failed";
}

}  // namespace
