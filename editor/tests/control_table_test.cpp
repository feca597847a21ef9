// The interface's members stand in the slots, with the kinds and dispatch identifiers, that the
// host's wrapper calls them by.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plano/igewindow.h"

namespace {

// One shape serves both the expected table and the rows read from the interface, so they can be
// compared field by field. Slots count from 0 at QueryInterface. The kind is get, put, putref or
// method, and a property has one row for each accessor, so Font takes three.
struct Row {
  int slot;
  std::string member;
  std::string kind;
  DISPID dispid;
};

// The order of the members as the host knows it, row by row.
const Row kExpected[] = {
    {7, "Visible", "get", 1},
    {8, "Visible", "put", 1},
    {9, "AutoScroll", "get", 2},
    {10, "AutoScroll", "put", 2},
    {11, "AxBorderStyle", "get", 3},
    {12, "AxBorderStyle", "put", 3},
    {13, "Caption", "get", -518},
    {14, "Caption", "put", -518},
    {15, "Color", "get", -501},
    {16, "Color", "put", -501},
    {17, "Font", "get", -512},
    {18, "Font", "put", -512},
    {19, "Font", "putref", -512},
    {20, "KeyPreview", "get", 4},
    {21, "KeyPreview", "put", 4},
    {22, "PixelsPerInch", "get", 5},
    {23, "PixelsPerInch", "put", 5},
    {24, "PrintScale", "get", 6},
    {25, "PrintScale", "put", 6},
    {26, "Scaled", "get", 7},
    {27, "Scaled", "put", 7},
    {28, "Active", "get", 8},
    {29, "DropTarget", "get", 9},
    {30, "DropTarget", "put", 9},
    {31, "HelpFile", "get", 10},
    {32, "HelpFile", "put", 10},
    {33, "WindowState", "get", 11},
    {34, "WindowState", "put", 11},
    {35, "Enabled", "get", -514},
    {36, "Enabled", "put", -514},
    {37, "Cursor", "get", 12},
    {38, "Cursor", "put", 12},
    {39, "GESessionOpen", "method", 14},
    {40, "GESessionClose", "method", 15},
    {41, "GESetCallbackAddress", "method", 17},
    {42, "GECreateDiagram", "method", 20},
    {43, "GEGetActiveDiagram", "method", 21},
    {44, "GESetActiveDiagram", "method", 22},
    {45, "GEUserNewBox", "method", 23},
    {46, "GEUserNewLine", "method", 24},
    {47, "GEDiagramLoad", "method", 26},
    {48, "GEDiagramSave", "method", 27},
    {49, "GEDiagramSetZoom", "method", 28},
    {50, "GESymbolHitted", "method", 29},
    {51, "GENewLineStartBox", "method", 32},
    {52, "GENewLineEndBox", "method", 33},
    {53, "GEBoxSetSize", "method", 34},
    {54, "GESymbolSetPosition", "method", 35},
    {55, "GEDiagramRefresh", "method", 39},
    {56, "GESymbolSetShapeCode", "method", 40},
    {57, "GESymbolSetShapeStyle", "method", 41},
    {58, "GESymbolSetLineWidth", "method", 42},
    {59, "GESymbolSetColors", "method", 43},
    {60, "GEDiagramCreateBox", "method", 48},
    {61, "GEDiagramCreateLine", "method", 49},
    {62, "GEGetSession", "method", 13},
    {63, "GESymbolCreateCompartment", "method", 18},
    {64, "GECompartmentSetText", "method", 19},
    {65, "GECompartmentGetText", "method", 36},
    {66, "GESymbolRearrangeCompartments", "method", 37},
    {67, "GEDiagramSetBkgColor", "method", 25},
    {68, "GEDiagramGetBkgColor", "method", 16},
    {69, "GESymbolGetExtInfo", "method", 30},
    {70, "GESymbolSetExtInfo", "method", 31},
    {71, "GESymbolGetCompartment", "method", 38},
    {72, "GESymbolGetCompartmentCount", "method", 44},
    {73, "GEDiagramGetActiveSymbol", "method", 45},
    {74, "GEDiagramCreateFork", "method", 46},
    {75, "GEDiagramCreateRoot", "method", 47},
    {76, "GEDiagramCreateBranch", "method", 50},
    {77, "GESymbolSetFather", "method", 55},
    {78, "GESymbolGetFather", "method", 56},
    {79, "GESymbolGetPositionX", "method", 57},
    {80, "GESymbolGetPositionY", "method", 58},
    {81, "GERemoveDiagram", "method", 59},
    {82, "GECompartmentSetAdjustment", "method", 60},
    {83, "GESymbolSetAdornment", "method", 61},
    {84, "GESymbolSetDashBreak", "method", 62},
    {85, "GECompartmentSetAlignment", "method", 63},
    {86, "GEDiagramSetLayoutStyle", "method", 64},
    {87, "GEDiagramGetLayoutStyle", "method", 65},
    {88, "GEDiagramRemoveSymbol", "method", 66},
    {89, "GEDiagramGetZoom", "method", 67},
    {90, "GESymbolGetClassCode", "method", 68},
    {91, "GESymbolGetColorBkg", "method", 69},
    {92, "GESymbolGetColorLine", "method", 70},
    {93, "GESymbolGetLineWidth", "method", 71},
    {94, "GESymbolGetShapeCode", "method", 72},
    {95, "GESymbolGetShapeStyle", "method", 73},
    {96, "GEDiagramReposition", "method", 74},
    {97, "GEDiagramScrollToCurrent", "method", 75},
    {98, "GESymbolGetDashLength", "method", 76},
    {99, "GESymbolGetBreakLength", "method", 77},
    {100, "GEDiagramSetActiveSymbol", "method", 78},
    {101, "GEGetMousePositionX", "method", 79},
    {102, "GEGetMousePositionY", "method", 80},
    {103, "GELineGetType", "method", 81},
    {104, "GELineSetType", "method", 82},
    {105, "GEDiagramGetBoxCount", "method", 83},
    {106, "GEDiagramGetLineCount", "method", 84},
    {107, "GEDiagramGetForkCount", "method", 85},
    {108, "GEDiagramGetBox", "method", 86},
    {109, "GEDiagramGetLine", "method", 87},
    {110, "GEDiagramGetFork", "method", 88},
    {111, "GEForkGetType", "method", 89},
    {112, "GEForkSetType", "method", 90},
    {113, "GELineGetStartBox", "method", 51},
    {114, "GELineGetEndBox", "method", 52},
    {115, "GEBoxGetSizeX", "method", 53},
    {116, "GEBoxGetSizeY", "method", 54},
    {117, "GEDiagramPrint", "method", 91},
    {118, "GEDiagramStretch", "method", 92},
    {119, "GESetOption", "method", 93},
    {120, "GEGetOption", "method", 94},
    {121, "GESessionClean", "method", 95},
    {122, "GEUserBoxCreate", "method", 96},
    {123, "GEUserLineCreate", "method", 97},
    {124, "GESaveForUndo", "method", 98},
    {125, "GEMakeUndo", "method", 99},
    {126, "GEGetUndoType", "method", 100},
    {127, "GECancelUserNew", "method", 101},
    {128, "GEDiagramSaveAsPicture", "method", 102},
    {129, "GECompartmentHitted", "method", 103},
    {130, "GECompartmentFontDialog", "method", 104},
    {131, "GESymbolSetVisible", "method", 105},
    {132, "GESymbolSetPicture", "method", 106},
    {133, "GEDiagramLoadFromStream", "method", 107},
    {134, "GEDiagramSaveToStream", "method", 108},
    {135, "GECompartmentSetFont", "method", 109},
    {136, "GEDiagramSetFont", "method", 110},
    {137, "GEDiagramGetSelectedCount", "method", 111},
    {138, "GEDiagramGetSelected", "method", 112},
    {139, "GEDiagramGetModified", "method", 113},
    {140, "GESetPicturePath", "method", 114},
    {141, "GESymbolSetPictureStyle", "method", 115},
    {142, "GESymbolSetTemplate", "method", 116},
    {143, "GEDiagramCopyToClipboard", "method", 117},
    {144, "GEDiagramPasteFromClipboard", "method", 118},
    {145, "GESymbolStyleDialog", "method", 119},
    {146, "GEAlignSizeDialog", "method", 120},
    {147, "GEDiagramCreateFreeComment", "method", 121},
    {148, "GEDiagramClean", "method", 122},
    {149, "GEDiagramSetSelected", "method", 123},
    {150, "GEDiagramGetLayout", "method", 124},
    {151, "GESymbolSetName", "method", 125},
    {152, "GESetCaptionText", "method", 126},
    {153, "GELineChangeEnds", "method", 127},
    {154, "GEForkGetRoot", "method", 128},
    {155, "GEDiagramGetForkForPoint", "method", 129},
    {156, "GEDiagramGetBranchForBox", "method", 130},
    {157, "GEDiagramGetSymbolByMyId", "method", 131},
    {158, "GEGetRedoType", "method", 132},
    {159, "GEMakeRedo", "method", 133},
    {160, "GECancelUndo", "method", 134},
    {161, "GESymbolSetShape", "method", 136},
    {162, "GEDiagramGetBoxFromPosition", "method", 135},
    {163, "GELineGetDirection", "method", 137},
    {164, "GELineSetDirection", "method", 138},
    {165, "GELineGetWeight", "method", 139},
    {166, "GELineSetWeight", "method", 140},
    {167, "GEDiagramSaveForVL", "method", 141},
    {168, "GEDiagramLoadForVL", "method", 142},
    {169, "GEDiagramReroutePaths", "method", 143},
    {170, "GEDiagramRerouteSelectedPaths", "method", 144},
    {171, "GEUserPinCreate", "method", 145},
    {172, "GELineGetEndPin", "method", 146},
    {173, "GELineGetStartPin", "method", 147},
    {174, "GEBoxCreatePin", "method", 148},
    {175, "GEBoxGetPinCount", "method", 149},
    {176, "GEBoxGetPin", "method", 150},
    {177, "GEPinSetProportional", "method", 151},
    {178, "GESymbolSetAlignment", "method", 152},
    {179, "GELineSetPoints", "method", 153},
    {180, "GEDiagramPasteForVL", "method", 154},
    {181, "GESymbolStartAnimation", "method", 155},
    {182, "GESymbolSetExtId", "method", 156},
    {183, "GESymbolGetExtId", "method", 157},
    {184, "GEDiagramGetSymbolByExtId", "method", 158},
    {185, "GESymbolRemoveCompartment", "method", 159},
};

// The vtable slot of a virtual member, from its pointer to member (Itanium ABI: one more than
// the byte offset in the vtable).
template <typename Member>
int SlotOf(Member member) {
  // Mirrors how the ABI stores a pointer to a member function: one word for the function, then the
  // adjustment of the object pointer. For a virtual member the first word holds the vtable offset
  // plus one. For a non-virtual member it would hold an address, and the result would mean
  // nothing, so pass virtual members only.
  struct {
    uintptr_t pointer;
    ptrdiff_t adjustment;
  } raw;
  // A compiler that stores member pointers in another shape fails here at compile time, instead of
  // giving wrong slots at run time.
  static_assert(sizeof(raw) == sizeof(member));
  // The language has no cast from a pointer to member to an integer, so the bytes are copied. The
  // copy also avoids reading the object through an unrelated type.
  std::memcpy(&raw, &member, sizeof raw);
  // With pointers of 8 bytes, get_Visible in slot 7 lies at offset 56 and is stored as 57, and (57
  // - 1) / 8 gives 7 again.
  return int((raw.pointer - 1) / sizeof(void*));
}

std::string MemberName(const std::string& kind, const std::string& name) {
  // Accessor names carry their kind and an underscore in front, which is cut off. For get_Visible
  // the kind has 3 letters, so the name starts at index 4 and gives Visible; putref_Font is cut at
  // 7 and gives Font. A method's name stays whole. An accessor listed with the wrong kind would be
  // cut in the wrong place and fail the comparison.
  return kind == "method" ? name : name.substr(kind.size() + 1);
}

// Builds the rows from the interface's own member list: GE_WINDOW_MEMBERS expands GE_MEMBER once
// for each member, and here that adds a row. The rows follow the order of the list and not that of
// the vtable, so a member listed out of place shows up as a mismatch.
std::vector<Row> TableRows() {
  std::vector<Row> rows;
// The slot written in the list is left unused on purpose: the row takes the slot measured from the
// vtable, so the test sees the layout the compiler really made. Taking the address by name works
// because each accessor has a name of its own, get_ or put_ included; an overloaded name would be
// ambiguous.
#define GE_MEMBER(slot, kind, name, dispid, result, params) \
  rows.push_back({SlotOf(&IGEWindow::name), MemberName(#kind, #name), #kind, dispid});
  GE_WINDOW_MEMBERS
#undef GE_MEMBER
  return rows;
}

TEST(ControlTableTest, EveryMemberStandsInItsSlotWithItsKindAndDispid) {
  const std::vector<Row> rows = TableRows();
  // Must stop the test on a mismatch, because the loop runs over the built rows and would read
  // past the end of the expected table if the interface had more. The table covers slots 7 to 185,
  // which makes 179 rows.
  ASSERT_EQ(rows.size(), std::size(kExpected));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Names the expected member in each failure below. A member inserted in the middle makes all
    // the rows after it fail, so the first name reported is the place to look.
    SCOPED_TRACE(kExpected[i].member);
    EXPECT_EQ(rows[i].slot, kExpected[i].slot);
    EXPECT_EQ(rows[i].member, kExpected[i].member);
    EXPECT_EQ(rows[i].kind, kExpected[i].kind);
    // Dispatch identifiers do not follow the slots, so they are compared separately: GEGetSession
    // stands in slot 62 with identifier 13, between members with 49 and 18. Caption, Color, Font
    // and Enabled have negative ones.
    EXPECT_EQ(rows[i].dispid, kExpected[i].dispid);
  }
}

// IUnknown takes slots 0 to 2 and IDispatch 3 to 6, so the first member of the interface itself
// lands in 7. Adding any virtual function ahead of get_Visible, a virtual destructor included,
// would push all later members down and break callers that use fixed slots.
TEST(ControlTableTest, DispatchAndUnknownKeepTheFirstSevenSlots) {
  EXPECT_EQ(SlotOf(&IGEWindow::QueryInterface), 0);
  EXPECT_EQ(SlotOf(&IGEWindow::Release), 2);
  EXPECT_EQ(SlotOf(&IGEWindow::GetTypeInfoCount), 3);
  EXPECT_EQ(SlotOf(&IGEWindow::Invoke), 6);
  EXPECT_EQ(SlotOf(&IGEWindow::get_Visible), 7);
}

// Repeats a few slots as plain numbers, independent of both the member list and the expected
// table. If someone changes those two together, this test still fails.
TEST(ControlTableTest, HostReachesMembersByTheirSlots) {
  EXPECT_EQ(SlotOf(&IGEWindow::GESetOption), 119);
  EXPECT_EQ(SlotOf(&IGEWindow::GEDiagramSaveForVL), 167);
  EXPECT_EQ(SlotOf(&IGEWindow::GEDiagramCreateLine), 61);
  EXPECT_EQ(SlotOf(&IGEWindow::GEGetSession), 62);
  EXPECT_EQ(SlotOf(&IGEWindow::GESymbolCreateCompartment), 63);
}

}  // namespace
