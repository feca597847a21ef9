/*
 * These tests pin down the diagram object model: which change flag a setter raises, which values a
 * shape refuses, what style copies and assignments carry over, and how identifiers are given out
 * and withdrawn. Both fixtures build on DiagramFixture, whose diagram, session and NewBox() supply
 * connected objects, while some tests use bare objects on the stack. Flags add up on an object
 * until something clears them, so several tests zero them first and then compare the whole value.
 * Objects are owned by their box, so identifiers needed after a removal are read beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "darvik/diagram.h"
#include "platform/testing/recording_ui.h"
#include "plano/boxes.h"
#include "plano/lines.h"
#include "tests/fakes.h"

namespace {

using platform::testing::testUi;
using plano_test::DiagramFixture;

// DiagramFixture is the first base, so its diagram and session exist before the test object is
// complete and outlive the boxes that are local to a test body.
struct ObjectTest : DiagramFixture, ::testing::Test {};

TEST_F(ObjectTest, SettersSetTheirChangeFlags) {
  // One row is one setter call. Both functions receive all five objects, so setters of different
  // types share a table, and the flags function picks the object whose flags are compared.
  struct Case {
    const char* what;
    std::function<void(GEBox&, GELine&, GEPin&, GECompartment&, GEFork&)> change;
    std::function<uint8_t(GEBox&, GELine&, GEPin&, GECompartment&, GEFork&)> flags;
    uint8_t expected;
  };
  auto boxFlags = [](GEBox& b, GELine&, GEPin&, GECompartment&, GEFork&) { return b.Flags; };
  auto lineFlags = [](GEBox&, GELine& l, GEPin&, GECompartment&, GEFork&) { return l.Flags; };
  auto pinFlags = [](GEBox&, GELine&, GEPin& p, GECompartment&, GEFork&) { return p.Flags; };
  auto compFlags = [](GEBox&, GELine&, GEPin&, GECompartment& c, GEFork&) { return c.Flags; };
  auto forkFlags = [](GEBox&, GELine&, GEPin&, GECompartment&, GEFork& f) { return f.Flags; };
  // A row expecting 0 states that the call raises no flag on the object read. "same position"
  // relies on a new box standing at 0,0, so setting 0,0 changes nothing, whereas moving by 1,0
  // does raise the position flag.
  const Case cases[] = {
      {"position", [](GEBox& b, auto&...) { b.SetPosition(5, 6); }, boxFlags, kChangedPosition},
      {"same position", [](GEBox& b, auto&...) { b.SetPosition(0, 0); }, boxFlags, 0},
      {"move", [](GEBox& b, auto&...) { b.MoveBy(1, 0); }, boxFlags, kChangedPosition},
      {"size", [](GEBox& b, auto&...) { b.SetSize(20, 20); }, boxFlags, kChangedSize},
      {"picture", [](GEBox& b, auto&...) { b.SetPicture(u"a.png"); }, boxFlags, kChangedSize},
      {"father", [](GEBox& b, auto&...) { b.SetFather(b.GetOwner()); }, boxFlags, kChangedFather},
      {"box alignment", [](GEBox& b, auto&...) { b.SetAlignment(1); }, boxFlags, kChangedLayoutAttributes},
      {"visibility", [](GEBox& b, auto&...) { b.SetVisible(false); }, boxFlags, kChangedAppearance},
      {"shape code", [](GEBox& b, auto&...) { b.GetShape().SetShapeCode(5); }, boxFlags, kChangedAppearance},
      {"adornment", [](GEBox& b, auto&...) { b.GetShape().SetAdornment(2); }, boxFlags, kChangedAppearance},
      {"colours", [](GEBox& b, auto&...) { b.GetShape().SetColors(0x123, -1); }, boxFlags, 0},
      {"line type", [](GEBox&, GELine& l, auto&...) { l.SetLineType(16); }, lineFlags, kChangedLayoutAttributes},
      {"direction", [](GEBox&, GELine& l, auto&...) { l.SetDirection(2); }, lineFlags, kChangedLayoutAttributes},
      {"weight", [](GEBox&, GELine& l, auto&...) { l.SetWeight(3); }, lineFlags, kChangedLayoutAttributes},
      {"reverse", [](GEBox&, GELine& l, auto&...) { l.Reverse(); }, lineFlags, kChangedAdjustment},
      {"line start", [](GEBox& b, GELine& l, auto&...) { l.SetStart(&b); }, lineFlags, 0},
      {"proportional", [](GEBox&, GELine&, GEPin& p, auto&...) { p.SetProportional(0.5f, 0); }, pinFlags,
       kChangedContents},
      {"pin alignment", [](GEBox&, GELine&, GEPin& p, auto&...) { p.SetAlignment(3); }, pinFlags,
       kChangedLayoutAttributes},
      {"text", [](GEBox&, GELine&, GEPin&, GECompartment& c, GEFork&) { c.SetText(u"x"); }, compFlags,
       kChangedContents},
      {"text alignment", [](GEBox&, GELine&, GEPin&, GECompartment& c, GEFork&) { c.SetAlignment(2); }, compFlags,
       kChangedContents},
      {"adjustment", [](GEBox&, GELine&, GEPin&, GECompartment& c, GEFork&) { c.SetAdjustment(4); }, compFlags,
       kChangedAdjustment},
      {"compartment hidden", [](GEBox&, GELine&, GEPin&, GECompartment& c, GEFork&) { c.SetVisible(false); },
       compFlags, kChangedContents},
      {"fork type", [](GEBox&, GELine&, GEPin&, GECompartment&, GEFork& f) { f.SetType(1); }, forkFlags,
       kChangedLayoutAttributes},
  };
  // Objects are built anew for each row, so a flag raised by one setter can't satisfy or spoil the
  // next.
  for (const Case& c : cases) {
    auto box = NewBox();
    GEPin* pin = box->AddPin(nullptr);
    GECompartment* compartment = box->CreateCompartment(nullptr);
    GELine line;
    GEFork fork;
    // Clears whatever flags construction left behind. The box isn't cleared here: the rows that
    // read its flags and expect 0 also show that it starts with none, even after gaining a pin and
    // a compartment.
    pin->Flags = compartment->Flags = line.Flags = fork.Flags = 0;
    c.change(*box, line, *pin, *compartment, fork);
    // The whole flag value is compared, so a setter that raises an additional flag fails as well
    // as one that raises none.
    EXPECT_EQ(c.flags(*box, line, *pin, *compartment, fork), c.expected) << c.what;
  }
}

TEST_F(ObjectTest, ShapeSettersRefuseOutOfRangeValuesWithAMessage) {
  struct Case {
    std::function<void(GEShape&)> set;
    const char16_t* text;
    const char16_t* caption;
  };
  // Each value lies outside the accepted range, and the caption is that value in decimal, such as
  // -1 giving "-1".
  const Case cases[] = {
      {[](GEShape& s) { s.SetShapeCode(26); }, u"invalid shape code", u"26"},
      {[](GEShape& s) { s.SetShapeCode(-1); }, u"invalid shape code", u"-1"},
      {[](GEShape& s) { s.SetShapeStyle(48); }, u"invalid shape style", u"48"},
      {[](GEShape& s) { s.SetShapeStyle(64); }, u"invalid shape style", u"64"},
      {[](GEShape& s) { s.SetLineWidth(11); }, u"invalid line width", u"11"},
  };
  for (const Case& c : cases) {
    auto box = NewBox();
    // Drops messages recorded for the previous row, so the count of one below belongs to this
    // setter alone.
    testUi().clear();
    // The reply has to be in place before the setter runs, because the message is raised and
    // answered inside that call.
    testUi().answerMessage(platform::ButtonOk, c.text);
    c.set(box->GetShape());
    ASSERT_EQ(testUi().messages().size(), 1u);
    EXPECT_EQ(testUi().messages()[0].caption, c.caption);
    // A refused value isn't stored: code 1, style 0 and width 1 are what a new box has. All three
    // are read on each row, so a setter that spilled into a neighbouring value would show up too.
    EXPECT_EQ(box->GetShape().GetShapeCode(), 1);
    EXPECT_EQ(box->GetShape().GetShapeStyle(), 0);
    EXPECT_EQ(box->GetShape().GetLineWidth(), 1);
    EXPECT_EQ(box->Flags, kChangedAppearance) << "the owner is marked even on a refusal";
  }
}

TEST_F(ObjectTest, DashAndBreakLengths) {
  auto box = NewBox();
  GEShape& shape = box->GetShape();
  int32_t dash = 0, brk = 0;
  // A dash of 40 is cut to 30, while the break of 5 passes through unchanged.
  shape.SetDashBreak(40, 5);
  shape.GetDashBreak(dash, brk);
  EXPECT_EQ(dash, 30);
  EXPECT_EQ(brk, 5);
  box->Flags = 0;
  // A dash of 0 takes the break with it, so 7 reads back as 0. The owner isn't marked, although
  // the stored pair went from 30 and 5 to 0 and 0.
  shape.SetDashBreak(0, 7);
  shape.GetDashBreak(dash, brk);
  EXPECT_EQ(dash, 0);
  EXPECT_EQ(brk, 0);
  EXPECT_EQ(box->Flags, 0);
  // A negative dash, unlike 0, keeps its break: 9 is read back.
  shape.SetDashBreak(-1, 9);
  shape.GetDashBreak(dash, brk);
  EXPECT_EQ(brk, 9);
}

TEST_F(ObjectTest, StyleCopiesMarkTheTargetOnlyWhenSomethingDiffered) {
  auto templ = NewBox();
  auto target = NewBox();
  // Two new boxes have equal styles, so this copy finds nothing to change and leaves the target
  // unmarked.
  templ->CopyStyleTo(*target, false);
  EXPECT_EQ(target->Flags, 0);
  templ->GetShape().SetColors(0xFF, 0);
  templ->CopyStyleTo(*target, false);
  EXPECT_EQ(target->Flags, kChangedAppearance);
  // Without this reset the flag from the colour copy would still be set and the last check would
  // prove nothing.
  target->Flags = 0;
  templ->CreateCompartment(nullptr)->SetText(u"name");
  // Passing true also gives the target the template's compartments, here raising its count from 0
  // to 1. The colours already match by now, so the flag comes from the new compartment.
  templ->CopyStyleTo(*target, true);
  EXPECT_EQ(target->GetCompartmentCount(), 1);
  EXPECT_EQ(target->GetCompartment(0)->GetText(), u"") << "texts are not copied";
  EXPECT_EQ(target->Flags, kChangedAppearance);
}

TEST_F(ObjectTest, FontsDescribeThemselvesAndAreSharedByTheDiagram) {
  GEFont& font = diagram.DefaultFont();
  EXPECT_EQ(font.GetFaceName(), u"Arial");
  // Heights are negative pixel sizes that fit points * 96 / 72: 10 points give 13.3, kept as -13,
  // and the 12 points set below give exactly -16.
  EXPECT_EQ(font.Height, -13);
  font.Style = kFontBold | kFontItalic;
  EXPECT_EQ(font.GetDescription(), u"Arial 10-Bold-Italic");
  auto box = NewBox();
  GECompartment* a = box->CreateCompartment(nullptr);
  GECompartment* b = box->CreateCompartment(nullptr);
  a->SetFont(12, kFontBold, 1, 0xFF, u"Courier New");
  // Hands over the font object itself rather than its values, so both compartments return the same
  // pointer and the diagram counts one font, not two.
  b->SetFontObject(a->GetFont());
  EXPECT_EQ(a->GetFont(), b->GetFont());
  EXPECT_EQ(diagram.GetFontCount(), 1);
  EXPECT_EQ(a->GetFont()->Height, -16);
  EXPECT_EQ(a->GetFont()->GetLogFont(0).weight, 700);
  // Escapement is in tenths of a degree, so 900 is text turned by 90 degrees.
  EXPECT_EQ(a->GetFont()->CreateVerticalFont(-20).escapement, 900);
}

TEST_F(ObjectTest, OwnNumberComesFromTheFirstExternalIdOrTheLeadingDigits) {
  struct Case {
    int32_t extId1;
    const char16_t* info;
    int32_t expected;
  };
  // A nonzero ExtId1 wins, so 5 beats "999". With 0 the text is read from its start up to the
  // first non-digit: "123abc" gives 123, but "abc123" gives 0 because no digit leads.
  const Case cases[] = {
      {0, u"123abc", 123}, {0, u"abc123", 0}, {5, u"999", 5}, {0, u"", 0},
      {0, u"99999999999999999999", 2147483647},  // a run too long for a number stays at the largest
  };
  for (const Case& c : cases) {
    GEBox box;
    box.ExtId1 = c.extId1;
    box.SetExtInfo(c.info);
    EXPECT_EQ(box.GetOwnNumber(), c.expected) << c.extId1;
  }
}

TEST_F(ObjectTest, IdentifiersAreHandedOutOnceAndLeaveWithTheirObjects) {
  // The diagram takes number 1, so the box, pin and label made next get 2, 3 and 4.
  EXPECT_EQ(diagram.GetId(), 1);
  auto box = NewBox();
  GEPin* pin = box->AddPin(nullptr);
  GECompartment* label = pin->CreateCompartment(nullptr);
  EXPECT_EQ(box->GetId(), 2);
  EXPECT_EQ(pin->GetId(), 3);
  EXPECT_EQ(session.FindObject(label->GetId()), label);
  // The numbers are copied out first, since destroying the box also destroys its pin and the pin's
  // label, and those pointers can't be used afterwards.
  const int32_t ids[] = {box->GetId(), pin->GetId(), label->GetId()};
  box.reset();
  for (const int32_t id : ids) EXPECT_EQ(session.FindObject(id), nullptr) << id;
  auto next = NewBox();
  // Numbers 2 to 4 are free again at this point, yet the counter goes on to 5, so an old number
  // can't come to mean a new object.
  EXPECT_EQ(next->GetId(), 5) << "numbers are not reused";
  EXPECT_EQ(session.FindObject(1), &diagram);
}

TEST_F(ObjectTest, AStoredIdentifierIsKeptWhenFree) {
  GEBox a, b, c;
  // The first request for 40 is met. The second finds it taken and gets the next number, 41, and 0
  // asks for no particular number, so it gets 42.
  session.Objects().RegisterObjectAs(a, 40);
  session.Objects().RegisterObjectAs(b, 40);
  session.Objects().RegisterObjectAs(c, 0);
  EXPECT_EQ(a.GetId(), 40);
  EXPECT_EQ(b.GetId(), 41);
  EXPECT_EQ(c.GetId(), 42);
}

TEST_F(ObjectTest, ARemovedOutsideLabelLeavesTheLayoutDiagram) {
  auto box = NewBox();
  GDiagram& layout = *diagram.LayoutDiagram();
  GNode* node = layout.AddNodeXY(0, 0, 150, 25);
  GECompartment* label = box->CreateCompartment(nullptr);
  // LayoutObject is the compartment's link to its label in the layout diagram. Removing the
  // compartment follows it and takes the label out of labelList, so the count drops from 1 to 0.
  label->LayoutObject = layout.AddNodeOutsideLabel_D(node, 40, 14, nodelabel_adj::bottom);
  ASSERT_EQ(layout.labelList->Count(), 1);
  EXPECT_EQ(box->RemoveCompartment(0), 1);
  EXPECT_EQ(layout.labelList->Count(), 0);
}

TEST_F(ObjectTest, CompartmentsAreFoundByIndexAndRemoved) {
  auto box = NewBox();
  box->CreateCompartment(nullptr);
  // An index past the end or below zero yields null, and removing at such an index returns 0
  // instead of 1.
  EXPECT_EQ(box->GetCompartment(1), nullptr);
  EXPECT_EQ(box->GetCompartment(-1), nullptr);
  EXPECT_EQ(box->RemoveCompartment(3), 0);
  // Creating the compartment may already have marked the diagram, so the mark is cleared to tie
  // the later check to the removal.
  diagram.SetModified(false);
  const int32_t id = box->GetCompartment(0)->GetId();
  EXPECT_EQ(box->RemoveCompartment(0), 1);
  EXPECT_EQ(box->GetCompartmentCount(), 0);
  EXPECT_TRUE(diagram.IsModified());
  EXPECT_EQ(session.FindObject(id), nullptr);
}

}  // namespace

namespace {

struct CopyTest : plano_test::DiagramFixture, ::testing::Test {};

TEST_F(CopyTest, AssigningCopiesValuesButNotIdentityOrLinks) {
  auto source = NewBox();
  source->SetName(u"A");
  source->SetPosition(40, 50);
  source->ExtId1 = 9;
  source->SetAlignment(2);
  source->GetShape().SetShapeCode(6);
  source->CreateCompartment(nullptr)->SetText(u"title");
  GEPin* pin = source->AddPin(nullptr);
  pin->SetProportional(1, 0.5f);
  auto target = NewBox();
  // Values, compartments with their texts, and pins are copied, whereas ExtId1 and the identifier
  // stay the target's own. Texts do come along here, unlike in CopyStyleTo.
  source->AssignTo(*target);
  EXPECT_EQ(target->GetName(), u"A");
  EXPECT_EQ(target->X, 40);
  EXPECT_EQ(target->ExtId1, 0);
  EXPECT_NE(target->GetId(), source->GetId());
  EXPECT_EQ(target->GetAlignment(), 2);
  EXPECT_EQ(target->GetShape().GetShapeCode(), 6);
  ASSERT_EQ(target->GetCompartmentCount(), 1);
  EXPECT_EQ(target->GetCompartment(0)->GetText(), u"title");
  ASSERT_EQ(target->GetPinCount(), 1);
  EXPECT_FLOAT_EQ(target->GetPin(0)->RX, 1);
  EXPECT_NE(target->GetPin(0)->GetId(), 0) << "the copied pin is registered";
  // The source remembers the object it was last assigned to.
  EXPECT_EQ(source->GetCopyTarget(), target.get());
}

TEST_F(CopyTest, ANewForkTakesItsTemplatesOrientationAndAnOldOneKeepsItsOwn) {
  GEFork templ, fresh, old;
  templ.SetType(kForkVertical);
  // Flags are what tell a new fork from an old one: fresh still carries those from its
  // construction, while clearing them makes this fork count as existing, so it keeps its
  // horizontal type.
  old.Flags = 0;
  templ.CopyStyleTo(fresh, true);
  templ.CopyStyleTo(old, true);
  EXPECT_EQ(fresh.GetType(), kForkVertical);
  EXPECT_EQ(old.GetType(), kForkHorizontal);
}

TEST_F(CopyTest, ALineTemplateSetsTypeDirectionAndWeight) {
  GELine templ, target;
  templ.SetLineType(16);
  templ.SetWeight(5);
  templ.GetEndShape().SetShapeCode(7);
  target.Flags = 0;
  templ.CopyStyleTo(target, false);
  EXPECT_EQ(target.GetLineType(), 16);
  EXPECT_EQ(target.GetWeight(), 5);
  EXPECT_EQ(target.GetEndShape().GetShapeCode(), 7);
  // The two flags have separate causes: type and weight are layout attributes, and the end shape
  // is appearance.
  EXPECT_EQ(target.Flags, kChangedLayoutAttributes | kChangedAppearance);
}

TEST_F(CopyTest, AThreeDimensionalShadowWidensTheBounds) {
  auto box = NewBox();
  box->SetSize(100, 50);
  GERect rect{0, 0, 0, 0};
  box->AddToBounds(rect);
  EXPECT_EQ(rect, (GERect{0, 0, 100, 50}));
  box->GetShape().SetShapeStyle(kStyle3D | kStyleShadow);
  // The rectangle still holds the first result and is only widened: the right edge goes from 100
  // to 104, and the bottom stays at 50.
  box->AddToBounds(rect);
  EXPECT_EQ(rect, (GERect{0, 0, 104, 50}));
}

}  // namespace
