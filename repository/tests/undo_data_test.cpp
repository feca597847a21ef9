// Undo and redo bring the data back exactly: objects under their identifiers at their places,
// values, links at their positions on both ends, read flags.
#include <functional>
#include <random>

#include "undo_fixture.h"

namespace {

using interface_test::Items;
using undo_test::UndoFixture;

// One named change to the fixture's data. The name becomes the suffix of the generated test, so it
// must be unique and hold only characters allowed in a test name.
struct DataCase {
  const char* name;
  std::function<void(UndoFixture&)> change;
};

class UndoData : public UndoFixture, public ::testing::WithParamInterface<DataCase> {};

// The second Undo starts from a redone state, so it also shows that Redo leaves the step undoable.
// Whole dumps are compared, which catches damage beyond the objects a case touches.
TEST_P(UndoData, UndoReturnsToTheCheckPointAndRedoToWhereUndoStarted) {
  CreateCheckPoint();
  const std::string atCheckPoint = Dump();
  GetParam().change(*this);
  const std::string changed = Dump();
  Items(Undo(0));
  EXPECT_EQ(Dump(), atCheckPoint);
  Items(Redo(0));
  EXPECT_EQ(Dump(), changed);
  Items(Undo(0));
  EXPECT_EQ(Dump(), atCheckPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoData,
    ::testing::Values(
        DataCase{"CreationWithValuesAndLinks",
                 [](UndoFixture& f) {
                   const int32_t made = f.NewBox(u"three");
                   AddProperty(made, f.kind, u"square");
                   f.NewPart(made);
                   CreateLink1(f.member, made, f.c1, 0);
                   CreateLink(f.next, made, f.c2);
                 }},
        DataCase{"DeleteObjectHardCascade", [](UndoFixture& f) { DeleteObjectHard(f.b1); }},
        DataCase{"ValueReplacedAndRemoved",
                 [](UndoFixture& f) {
                   // b1 already has a name, so this replaces a value, while the next line takes
                   // one away.
                   AddProperty(f.b1, f.name, u"renamed");
                   DeleteProperty(f.b2, f.size);
                 }},
        DataCase{"LinkInsertedAtAPosition", [](UndoFixture& f) { CreateLink1(f.member, f.b2, f.c2, 0); }},
        DataCase{"LinksRemovedFromOrderedListsOnBothEnds",
                 [](UndoFixture& f) {
                   // b1 lists c1 at 0 and c2 at 1, and once c1 is gone c2 stands at 0. Undo has to
                   // put c2 back first and then c1, both at 0; the other order would give c2, c1.
                   DeleteLink(f.member, f.b1, f.c1);
                   DeleteLink(f.member, f.b1, f.c2);
                 }},
        DataCase{"LinksExchanged", [](UndoFixture& f) { ExchangeLinks(f.b1, f.member, 0, 1); }},
        DataCase{"AllLinksOfATypeRemoved", [](UndoFixture& f) { DeleteLink(f.member, f.b1, 0); }},
        DataCase{"Retyped",
                 [](UndoFixture& f) {
                   GetModel()->GetObjectById(0, f.b1)->ExtendTypeTo(GetObjectTypeX(f.bigBox));
                 }},
        DataCase{"ObjectCreatedAndDeletedWithinOneCheckPoint",
                 [](UndoFixture& f) {
                   // The object exists neither before nor after this step, so Undo and Redo must
                   // both end without it and without its link on c1.
                   const int32_t made = f.NewBox(u"brief");
                   CreateLink(f.member, made, f.c1);
                   DeleteObjectHard(made);
                 }}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

TEST_F(UndoData, ChangesMadeWhileUndoIsDisabledSurviveUndo) {
  CreateCheckPoint();
  AddProperty(b1, name, u"recorded");
  DisableUndo();
  // This link and b2's new name stay out of the recorded step, so Undo may revert only b1's name.
  CreateLink(next, b2, c2);
  AddProperty(b2, name, u"unrecorded");
  EnableUndo();
  Items(Undo(0));
  EXPECT_EQ(GetLinkedObjectId(b2, next), c2);
  // The link must still be there from c2's side too, seen through the inverse link type.
  EXPECT_EQ(GetLinkedObjectNum(c2, GetInverseLinkTypeId(next)), 1);
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b2, name); }), u"unrecorded");
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b1, name); }), u"one");
}

// An unrecorded link to an object whose creation is undone goes with it on both ends; a
// restored position beyond the list's end becomes its end.
TEST_F(UndoData, UndoTakesUnrecordedLinksAlongAndClampsPositions) {
  CreateCheckPoint();
  const int32_t made = CreateObject(circle);
  DisableUndo();
  CreateLink(member, b2, made);
  EnableUndo();
  CreateCheckPoint();
  // Recorded with c2 at position 1. The unrecorded removal of c1 then empties the list, so Undo
  // finds no position 1 and puts c2 at 0.
  DeleteLink(member, b1, c2);
  DisableUndo();
  DeleteLink(member, b1, c1);
  EnableUndo();
  Items(Undo(0));
  EXPECT_EQ(Partners(b1, member), (std::vector<int32_t>{c2}));
  // Undoes the first step, the creation of made; b2 is left with just c1 although the link to made
  // was never recorded.
  Items(Undo(0));
  EXPECT_EQ(ObjectExists(made), 0);
  EXPECT_EQ(Partners(b2, member), (std::vector<int32_t>{c1}));
}

TEST_F(UndoData, ARestoredObjectKeepsItsIdentifierAndCountersOnlyRise) {
  CreateCheckPoint();
  const int32_t made = CreateObject(box);
  Items(Undo(0));
  EXPECT_EQ(ObjectExists(made), 0);
  Items(Redo(0));
  EXPECT_EQ(ObjectExists(made), 1);
  // Redo puts the object back in the last place among the boxes, where it was created.
  EXPECT_EQ(GetObjectIdByIndex(box, GetObjectNum(box) - 1), made);
  Items(Undo(0));
  // The object is gone again, yet its identifier stays used up, so the new box gets a higher one.
  EXPECT_GT(CreateObject(box), made);
}

TEST_F(UndoData, UndoAndRedoCountAsDataChanges) {
  CreateCheckPoint();
  AddProperty(b1, name, u"changed");
  const int32_t before = DataChanges();
  Items(Undo(0));
  EXPECT_GT(DataChanges(), before);
  // Undo raises the counter rather than setting it back, so Redo is measured from a new mark.
  const int32_t undone = DataChanges();
  Items(Redo(0));
  EXPECT_GT(DataChanges(), undone);
}

// Random operations over check points; every state is reached again by undo, then by redo.
TEST_F(UndoData, RandomChangesAreUndoneToTheStartAndRedoneToTheEnd) {
  // The fixed seed makes each run draw the same numbers, so a failure can be repeated.
  std::mt19937 random(16);
  auto pick = [&](int32_t type) -> int32_t {
    const int32_t count = GetObjectNum(type);
    // 0 stands for no object of the type, and the test for it keeps the modulo from dividing by
    // zero.
    return count == 0 ? 0 : GetObjectIdByIndex(type, static_cast<int32_t>(random() % count));
  };
  const int32_t types[] = {box, circle, part};
  std::vector<std::string> states;
  for (int32_t step = 0; step < 40; ++step) {
    CreateCheckPoint();
    // states[i] is the data just before step i. The 40 entries therefore begin with the untouched
    // fixture and leave out the final state, which is kept in end.
    states.push_back(Dump());
    for (int32_t operation = 0; operation < 6; ++operation) {
      const int32_t anyBox = pick(box), anyCircle = pick(circle), anyPart = pick(part);
      const int32_t doomed = pick(types[random() % 3]);
      // doomed is drawn from the same three types, so this check also ensures that it names an
      // object.
      if (anyBox == 0 || anyCircle == 0 || anyPart == 0) {
        CreateObject(types[random() % 3]);
        continue;
      }
      switch (random() % 8) {
        case 0: CreateObject(types[random() % 3]); break;
        case 1:
          if (doomed != b2) DeleteObjectHard(doomed);
          break;
        case 2: AddProperty(anyBox, name, platform::IntToStr(static_cast<int64_t>(random() % 5)).c_str()); break;
        case 3: DeleteProperty(anyBox, random() % 2 ? name : size); break;
        // A position of up to 2 can lie beyond the end of a short list, so such requests are part
        // of the mix.
        case 4: CreateLink1(member, anyBox, anyCircle, static_cast<int32_t>(random() % 3)); break;
        case 5: DeleteLink(member, anyBox, anyCircle); break;
        case 6: ExchangeLinks(anyBox, member, static_cast<int32_t>(random() % 3), static_cast<int32_t>(random() % 3)); break;
        default: CreateLink(has, anyBox, anyPart); break;
      }
    }
    // Each check point changes something for certain (b2 is never deleted), so none joins the
    // one before it.
    AddProperty(b2, name, (u"step " + platform::IntToStr(step)).c_str());
  }
  const std::string end = Dump();
  for (auto state = states.rbegin(); state != states.rend(); ++state) {
    ASSERT_EQ(CanUndo(0), 1);
    Items(Undo(0));
    ASSERT_EQ(Dump(), *state);
  }
  EXPECT_EQ(CanUndo(0), 0);
  for (size_t i = 1; i <= states.size(); ++i) {
    ASSERT_EQ(CanRedo(0), 1);
    Items(Redo(0));
    // After i redos the data match the start of step i, so states[1] follows the first Redo. The
    // 40th has no later entry and must reach end.
    ASSERT_EQ(Dump(), i < states.size() ? states[i] : end);
  }
  EXPECT_EQ(CanRedo(0), 0);
}

}  // namespace
