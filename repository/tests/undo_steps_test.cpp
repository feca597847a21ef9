// What the editor host learns from the history: which check point Undo and Redo take, the
// diagrams and editor steps they answer, and how old history is trimmed.
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/shown_state.h"
#include "undo_fixture.h"

namespace {

using interface_test::Items;
using undo_test::UndoFixture;

constexpr int32_t kDiagramA = 7001;
constexpr int32_t kDiagramB = 7002;
constexpr int32_t kClosed = -1;

using Pairs = std::vector<int32_t>;

// Two windows open, then an edit in A, one in B and one touching both, each a check point.
class UndoSteps : public UndoFixture {
 protected:
  void SetUp() override {
    UndoFixture::SetUp();
    Step(kDiagramA, 1);
    Step(kDiagramB, 1);
    CreateCheckPoint();
    made = CreateObject(box);
    DiagramChanged(kDiagramA, 2);
    CreateCheckPoint();
    AddProperty(b1, name, u"edited");
    DiagramChanged(kDiagramB, 2);
    CreateCheckPoint();
    AddProperty(b2, name, u"both");
    DiagramChanged(kDiagramA, 3);
    DiagramChanged(kDiagramB, 3);
  }

  // A link type that links use goes: the history ends, as its recorded links could no longer be
  // replayed.
  void DeleteATypeInUse() { ASSERT_NE(DeleteLinkType(member), 0); }

  static void Step(int32_t diagram, int32_t step) {
    CreateCheckPoint();
    DiagramChanged(diagram, step);
  }

  int32_t made = 0;
};

TEST_F(UndoSteps, UndoTakesTheLatestCheckPointWhateverDiagramAsksAndAnswersTheStepsBefore) {
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramB, 1}));
  EXPECT_EQ(Items(Undo(kDiagramB)), (Pairs{kDiagramA, 1}));
  EXPECT_EQ(ObjectExists(made), 0);
  EXPECT_EQ(Items(Redo(kDiagramB)), (Pairs{kDiagramA, 2}));
  EXPECT_EQ(ObjectExists(made), 1);
  EXPECT_EQ(Items(Redo(kDiagramA)), (Pairs{kDiagramB, 2}));
  EXPECT_EQ(Items(Redo(kDiagramA)), (Pairs{kDiagramA, 3, kDiagramB, 3}));
  EXPECT_EQ(CanRedo(kDiagramA), 0);
  EXPECT_EQ(Items(Redo(kDiagramA)), Pairs{});
}

// Windows opened with a first step and nothing before them: undoing the opening answers no
// step; at the start of the history nothing is left to undo.
TEST_F(UndoSteps, TheFirstStepsOfWindowsAnswerNothingAndTheHistoryEnds) {
  for (int i = 0; i < 3; ++i) Items(Undo(0));
  EXPECT_EQ(Items(Undo(0)), Pairs{});
  EXPECT_EQ(Items(Undo(0)), Pairs{});
  EXPECT_EQ(CanUndo(kDiagramA), 0);
  EXPECT_EQ(Items(Undo(0)), Pairs{});
  EXPECT_EQ(CanRedo(kDiagramA), 1);
}

// The host closes windows while it undoes: their check points keep what can be redone, and a
// closed window is sent no step.
TEST_F(UndoSteps, AClosedWindowKeepsTheRedoBranchAndAnswersNoStep) {
  Items(Undo(0));
  Step(kDiagramB, kClosed);
  EXPECT_EQ(CanRedo(kDiagramA), 1);
  EXPECT_EQ(Items(Redo(kDiagramA)), (Pairs{kDiagramA, 3}));
  // The window of B closed after its step 2, so B has no step to go back to.
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 2}));
  EXPECT_EQ(Items(Undo(kDiagramA)), Pairs{});
}

// A window closed and opened again has an editor of its own: the steps of the closed one are
// no state of it, so moving over them asks it to show the model anew (-2), and the state it then
// shows is where the history stands. Its own steps are sent again.
TEST_F(UndoSteps, AWindowOpenedAgainShowsTheModelAnewWhereItsEditorHasNoState) {
  constexpr int32_t kShowModel = -2;
  Items(Undo(0));
  Step(kDiagramA, kClosed);
  Step(kDiagramA, 0);
  EXPECT_EQ(CanRedo(kDiagramA), 1) << "neither the closing nor the opening is a step";
  EXPECT_EQ(Items(Redo(kDiagramA)), (Pairs{kDiagramA, kShowModel, kDiagramB, 3}));
  DiagramShowsStep(kDiagramA, 1);
  EXPECT_EQ(CanRedo(kDiagramA), 0);
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 0, kDiagramB, 2}));
  EXPECT_EQ(Items(Redo(kDiagramA)), (Pairs{kDiagramA, 1, kDiagramB, 3}));
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 0, kDiagramB, 2}));
  // The check point of B's edit holds the closing and the opening of A's window.
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramB, 1, kDiagramA, kShowModel}));
  DiagramShowsStep(kDiagramA, 2);
  EXPECT_EQ(Items(Redo(kDiagramA)), (Pairs{kDiagramB, 2, kDiagramA, 0}));
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramB, 1, kDiagramA, 2}));
}

// Stored texts of what a window shows make no step of their own, between an undo and its redo
// or after a redo; they are taken back before the history moves, so that the step it replays
// finds the data it was made on.
TEST_F(UndoSteps, StoringWhatAWindowShowsIsNoStepAndTheHistoryMovesOverIt) {
  const auto store = [&](const char16_t* text) {
    CreateCheckPoint();
    StoringDiagram(1);
    AddProperty(b2, name, text);
    StoringDiagram(0);
  };
  const auto nameOf = [&](int32_t object) {
    return interface_test::Text([&](BSTR* out) { GetPropertyValue(out, object, name); });
  };
  Items(Undo(0));
  ASSERT_EQ(nameOf(b2), u"two");
  store(u"stored after the undo");
  EXPECT_EQ(CanRedo(0), 1);
  EXPECT_EQ(CanUndo(0), 1);
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramA, 3, kDiagramB, 3}));
  EXPECT_EQ(nameOf(b2), u"both");
  EXPECT_EQ(GetObjectIdByPropertyValue(box, name, u"stored after the undo"), 0);
  store(u"stored after the redo");
  EXPECT_EQ(CanRedo(0), 0);
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
  EXPECT_EQ(nameOf(b2), u"two");
  store(u"kept with the next step");
  CreateCheckPoint();
  AddProperty(b1, name, u"next step");
  EXPECT_EQ(CanRedo(0), 0);
  Items(Undo(0));
  EXPECT_EQ(nameOf(b1), u"edited");
  EXPECT_EQ(nameOf(b2), u"two");
  Items(Redo(0));
  EXPECT_EQ(nameOf(b1), u"next step");
  EXPECT_EQ(nameOf(b2), u"kept with the next step");
}

// A class made for a tool's element, with an attribute of its own and one it shares, goes with
// the step that made it and comes back with its redo, under its identifiers and names; the
// history goes on.
TEST_F(UndoSteps, AClassMadeInAStepIsTakenBackAndMadeAgain) {
  CreateCheckPoint();
  const int32_t made = CreateObjectType(box, u"Pad", u"");
  ASSERT_NE(made, 0);
  const int32_t weight = CreatePropertyType(u"weight", u"", 1, 1, u"7", u"");
  ASSERT_NE(weight, 0);
  ASSERT_NE(AddPropertyType(made, weight), 0);
  ASSERT_NE(AddPropertyType(made, name), 0);
  DiagramChanged(kDiagramA, 4);
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 3}));
  EXPECT_EQ(GetObjectTypeIdByName(u"Pad"), 0);
  EXPECT_EQ(GetModel()->GetTypeById(myCat_PropType, weight), nullptr);
  EXPECT_NE(GetModel()->GetTypeById(myCat_PropType, name), nullptr);
  EXPECT_EQ(CanUndo(0), 1);
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramA, 4}));
  EXPECT_EQ(GetObjectTypeIdByName(u"Pad"), made);
  const auto* pad = static_cast<const MyObjType*>(GetModel()->GetTypeById(myCat_ObjType, made));
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->superType()->id(), box);
  EXPECT_EQ(pad->PropTypeIndexOf(weight), 0);
  EXPECT_EQ(pad->PropTypeIndexOf(name), 1);
  EXPECT_EQ(GetModel()->GetTypeById(myCat_PropType, weight)->Name(), u"weight");
  const int32_t instance = CreateObject(made);
  CreateCheckPoint();
  EXPECT_EQ(Items(Undo(0)), Pairs{}) << "the object made after the step is not undone by it";
  (void)instance;
}

// A class nothing uses deleted in a step, as a renamed class is, comes back with its undo under
// its identifier, name, super type and attributes, and goes again with its redo.
TEST_F(UndoSteps, AnUnusedClassDeletedInAStepComesBackWithItsAttributes) {
  ASSERT_NE(AddPropertyType(bigBox, size), 0);
  ASSERT_NE(AddPropertyType(bigBox, kind), 0);
  CreateCheckPoint();
  ASSERT_NE(DeleteObjectType(bigBox), 0);
  DiagramChanged(kDiagramA, 4);
  EXPECT_EQ(GetObjectTypeIdByName(u"BigBox"), 0);
  Items(Undo(0));
  ASSERT_EQ(GetObjectTypeIdByName(u"BigBox"), bigBox);
  const auto* restored = static_cast<const MyObjType*>(GetModel()->GetTypeById(myCat_ObjType, bigBox));
  EXPECT_EQ(restored->superType()->id(), box);
  EXPECT_EQ(restored->PropTypeIndexOf(size), 0);
  EXPECT_EQ(restored->PropTypeIndexOf(kind), 1);
  Items(Redo(0));
  EXPECT_EQ(GetObjectTypeIdByName(u"BigBox"), 0);
  EXPECT_EQ(CanUndo(0), 1);
}

// A generalization set or cleared in a step goes and comes back with it.
TEST_F(UndoSteps, ASuperTypeSetInAStepIsTakenBackAndSetAgain) {
  const int32_t circleType = circle;
  for (const int32_t super : {box, 0}) {
    SCOPED_TRACE(super);
    const int32_t before = GetExtendsId(circleType);
    CreateCheckPoint();
    ASSERT_NE(UpdateObjectType1(super, circleType, u"Circle", u""), 0);
    DiagramChanged(kDiagramA, 4);
    Items(Undo(0));
    EXPECT_EQ(GetExtendsId(circleType), before);
    EXPECT_EQ(CanRedo(0), 1);
    Items(Redo(0));
    EXPECT_EQ(GetExtendsId(circleType), super);
  }
}

// A pair of link types made in a step, and one no link uses deleted in a step, goes and comes
// back with the step under its identifiers, names and sides; the history goes on. A pair in use
// still ends the history when deleted.
TEST_F(UndoSteps, ALinkTypePairMadeOrDeletedInAStepGoesAndComesBackWithIt) {
  const auto pairHeld = [&](int32_t linkType) {
    return GetInverseLinkTypeId(linkType) != 0 && GetLinkTypeIdByName(box, u"owner") == linkType &&
           GetLinkTypeIdByName(circle, u"owned") == GetInverseLinkTypeId(linkType);
  };
  CreateCheckPoint();
  const int32_t made = CreateLinkType(u"owner", u"", u"owned", box, 2, 0, 1, circle, 1, 0, 0);
  ASSERT_NE(made, 0);
  DiagramChanged(kDiagramA, 4);
  Items(Undo(0));
  EXPECT_EQ(GetLinkTypeIdByName(box, u"owner"), 0);
  EXPECT_EQ(CanRedo(0), 1);
  Items(Redo(0));
  EXPECT_TRUE(pairHeld(made));

  CreateCheckPoint();
  ASSERT_NE(DeleteLinkType(made), 0);
  DiagramChanged(kDiagramA, 5);
  EXPECT_EQ(GetLinkTypeIdByName(box, u"owner"), 0);
  Items(Undo(0));
  EXPECT_TRUE(pairHeld(made));
  Items(Redo(0));
  EXPECT_EQ(GetLinkTypeIdByName(box, u"owner"), 0);
  Items(Undo(0));
  EXPECT_EQ(CanUndo(0), 1);

  CreateCheckPoint();
  CreateLink(made, b1, c1);
  CreateCheckPoint();
  ASSERT_NE(DeleteLinkType(made), 0);
  EXPECT_EQ(CanUndo(0), 0);
}

TEST_F(UndoSteps, AnEditorStepAfterAnUndoDropsTheRedoBranch) {
  Items(Undo(0));
  Step(kDiagramA, 4);
  EXPECT_EQ(CanRedo(kDiagramA), 0);
  EXPECT_EQ(Items(Redo(kDiagramA)), Pairs{});
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 2}));
}

TEST_F(UndoSteps, ADataChangeAfterAnUndoDropsTheRedoBranch) {
  Items(Undo(0));
  CreateCheckPoint();
  AddProperty(b1, name, u"new branch");
  EXPECT_EQ(CanRedo(0), 0);
  EXPECT_EQ(CanUndo(0), 1);
  EXPECT_EQ(Items(Redo(0)), Pairs{});
  EXPECT_EQ(Items(Undo(0)), Pairs{});
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b1, name); }), u"edited");
}

// Every click makes a check point and an event object; a click that only selects (its
// selection links unrecorded) adds no step, and one undo takes back the last real action.
TEST_F(UndoSteps, ClicksThatOnlySelectAddNoStep) {
  const int32_t first = Click();
  CreateLink(target, first, b1);
  const int32_t second = Click();
  DisableUndo();
  CreateLink(next, b2, c2);
  EnableUndo();
  Click();
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
  EXPECT_EQ(GetObjectNum(click), 0);
  EXPECT_EQ(ObjectExists(second), 0);
  EXPECT_EQ(GetLinkedObjectId(b2, next), c2);
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b2, name); }), u"two");
  EXPECT_EQ(CanRedo(0), 1);
  Click();
  EXPECT_EQ(CanRedo(0), 1);
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramA, 3, kDiagramB, 3}));
}

// A click whose transformation makes commands and carries them out (opening a diagram that is
// already there) leaves the data as they were: no step to undo, and what was undone can still
// be redone. The commands' values and links go with them, though the second one's link stood
// elsewhere among its partner's links when it went than when it was made.
TEST_F(UndoSteps, AnObjectMadeAndDeletedWithinAClickAddsNoStep) {
  for (int i = 0; i < 3; ++i) Items(Undo(0));
  ASSERT_EQ(CanUndo(0), 0);
  Click();
  std::vector<int32_t> commands;
  for (const char16_t* action : {u"open", u"show"}) {
    commands.push_back(CreateObject(circle));
    AddProperty(commands.back(), name, action);
    CreateLink(member, b2, commands.back());
  }
  for (const int32_t command : commands) DeleteObjectHard(command);
  EXPECT_EQ(CanUndo(0), 0);
  Click();
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(Items(Undo(0)), Pairs{});
  EXPECT_EQ(CanRedo(0), 1);
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramA, 2}));
}

TEST_F(UndoSteps, ADiagramHasChangedOnlyThroughAStepOfTheCurrentCheckPoint) {
  EXPECT_EQ(DiagramAlreadyChanged(kDiagramA) & 0xFF, 1);
  Step(kDiagramA, kClosed);
  EXPECT_EQ(DiagramAlreadyChanged(kDiagramA) & 0xFF, 0);
  Items(Undo(0));
  EXPECT_EQ(DiagramAlreadyChanged(kDiagramB) & 0xFF, 0);
}

// The editor of A drops its states before step 2: the check points up to the one where A
// reached it can no longer be undone, and B keeps its states from its step there.
TEST_F(UndoSteps, ClearOldHistoryTrimsTheCheckPointsOfTheDroppedSteps) {
  EXPECT_EQ(Items(ClearOldHistory(kDiagramA, 2)), (Pairs{kDiagramA, 2, kDiagramB, 1}));
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramB, 1}));
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(ObjectExists(made), 1);
  EXPECT_EQ(Items(ClearOldHistory(kDiagramB, 2)), Pairs{});
}

TEST_F(UndoSteps, ClearOldHistoryAnswersTheCallingDiagramFirstAndItsLatestStep) {
  CreateCheckPoint();
  EXPECT_EQ(Items(ClearOldHistory(kDiagramB, 3)), (Pairs{kDiagramB, 3, kDiagramA, 3}));
  EXPECT_EQ(CanUndo(0), 0);
}

// A step the history does not hold ties no check point: the editor drops its states up to
// it, and the history stays.
TEST_F(UndoSteps, StepsTheHistoryDoesNotHoldAreDroppedByTheirEditorAlone) {
  EXPECT_EQ(Items(ClearOldHistory(kDiagramA, 9)), (Pairs{kDiagramA, 9}));
  EXPECT_EQ(Items(ClearOldHistory(kDiagramA, kClosed)), Pairs{});
  EXPECT_EQ(Items(ClearOldHistory(4711, 1)), (Pairs{4711, 1}));
  EXPECT_EQ(DiagramAlreadyChanged(4711) & 0xFF, 0);
  EXPECT_EQ(CanUndo(4711), 1);
  EnableUndo();
  EnableUndo();
  EXPECT_EQ(Items(Undo(4711)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
}

// An editor without room drops one state and the history keeps every step: a state no step
// returns to goes first, then the one the steps return to farthest back; the steps that returned
// to it show the model anew (state 0). The state the editor shows never goes.
TEST_F(UndoSteps, AnEditorWithoutRoomDropsTheStateTheHistoryNeedsLeast) {
  EXPECT_EQ(DropEditorState(kDiagramA, 3, 5), 4) << "no step returns to 4 or 5";
  EXPECT_EQ(DropEditorState(kDiagramA, 3, 3), 1) << "A's opened state lies farthest back";
  EXPECT_EQ(DropEditorState(kDiagramA, 1, 1), 0) << "nothing but the state shown";
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramB, 1}));
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 0}));
  EXPECT_EQ(ObjectExists(made), 0);
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramA, 2}));
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramB, 2}));
  EXPECT_EQ(Items(Redo(0)), (Pairs{kDiagramA, 3, kDiagramB, 3}));
}

// A state no step returns to goes before any state a step of the history returns to, though it
// is newer than them: that of a step undone and replaced by a new one, and one that a later state
// of the same check point passed over.
TEST_F(UndoSteps, AStateNoStepReturnsToGoesFirst) {
  Items(Undo(0));
  CreateCheckPoint();
  AddProperty(b1, name, u"instead");
  DiagramChanged(kDiagramA, 4);
  DiagramChanged(kDiagramA, 5);
  CreateCheckPoint();
  EXPECT_EQ(DropEditorState(kDiagramA, 5, 5), 3) << "A's state of the step undone";
  EXPECT_EQ(DropEditorState(kDiagramB, 2, 3), 3) << "B's state of the step undone";
  AddProperty(b1, name, u"again");
  DiagramChanged(kDiagramA, 3);
  CreateCheckPoint();
  EXPECT_EQ(DropEditorState(kDiagramA, 3, 5), 4) << "the state the step passed over";
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 5}));
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 2}));
}

// After the history ended the editors keep their states; one whose states are all taken
// must still be able to drop the oldest to save a new one.
TEST_F(UndoSteps, AfterTheHistoryEndedEditorsDropTheStepsTheyAsk) {
  DeleteATypeInUse();
  EXPECT_EQ(Items(ClearOldHistory(kDiagramA, 2)), (Pairs{kDiagramA, 2}));
  EXPECT_EQ(Items(ClearOldHistory(kDiagramB, 1)), (Pairs{kDiagramB, 1}));
}

// The first step of a window just opened is no step of its own: Undo right after it takes
// back the last action, which CanUndo announced.
TEST_F(UndoSteps, AWindowJustOpenedAddsNoStepToUndo) {
  Step(7003, 1);
  EXPECT_EQ(CanUndo(7003), 1);
  EXPECT_EQ(Items(Undo(7003)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b2, name); }), u"two");
  ASSERT_EQ(SaveRequest(12), 1);
  ASSERT_EQ(Reconnect(), 1);
  Step(kDiagramA, 1);
  EXPECT_EQ(CanUndo(kDiagramA), 0);
  EXPECT_EQ(Items(Undo(kDiagramA)), Pairs{});
}

// A type that could not get an identifier is made and dropped without touching the history.
TEST_F(UndoSteps, AFailedTypeCreationKeepsTheHistory) {
  GetModel()->metamodelCounter = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(CreateObjectType(0, u"Late", u""), 0);
  EXPECT_EQ(CanUndo(0), 1);
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 2, kDiagramB, 2}));
}

TEST_F(UndoSteps, DeletingATypeReadingOrReconnectingEndsTheHistory) {
  DeleteATypeInUse();
  EXPECT_EQ(CanUndo(0), 0);
  CreateCheckPoint();
  AddProperty(b1, name, u"after");
  ASSERT_EQ(SaveRequest(12), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(Items(Undo(0)), Pairs{});
}

// A type deleted within a check point ends the history with what the check point did before
// and does after: nothing of it comes back half. The editors keep the steps they reached, so a
// later step takes them back there.
TEST_F(UndoSteps, TheCheckPointATypeWentInIsNotUndoneAndLaterStepsReturnTheEditors) {
  CreateCheckPoint();
  AddProperty(b1, name, u"before");
  DeleteATypeInUse();
  AddProperty(b1, name, u"after");
  DiagramChanged(kDiagramA, 4);
  EXPECT_EQ(CanUndo(0), 0);
  EXPECT_EQ(Items(Undo(0)), Pairs{});
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b1, name); }), u"after");

  CreateCheckPoint();
  const int32_t later = CreateObject(box);
  DiagramChanged(kDiagramA, 5);
  DiagramChanged(kDiagramB, 4);
  EXPECT_EQ(Items(Undo(kDiagramA)), (Pairs{kDiagramA, 4, kDiagramB, 3}));
  EXPECT_EQ(ObjectExists(later), 0);
  EXPECT_EQ(CanUndo(0), 0);
}

TEST_F(UndoSteps, BeforeAProjectIsConnectedEveryEntryAnswersNothing) {
  ASSERT_EQ(SaveRequest(12), 1);
  ASSERT_EQ(DisconnectRepository4(), 1);
  CreateCheckPoint();
  DiagramChanged(kDiagramA, 1);
  DisableUndo();
  EnableUndo();
  EXPECT_EQ(DiagramAlreadyChanged(kDiagramA), 0);
  EXPECT_EQ(CanUndo(kDiagramA), 0);
  EXPECT_EQ(CanRedo(kDiagramA), 0);
  for (OxuIdList* steps : {Undo(kDiagramA), Redo(kDiagramA), ClearOldHistory(kDiagramA, 1)}) {
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(Items(steps), Pairs{});
  }
}

// Changes of one check point between two clicks, made by the transformations without an editor
// step, and whether they leave a step that Undo takes back before the user's last one.
struct CheckPointCase {
  const char* name;
  std::function<void(UndoFixture&)> change;
  bool step;
};

void PrintTo(const CheckPointCase& check, std::ostream* out) { *out << check.name; }

// Besides the steps of UndoSteps, made outside the history: b2's ordered members c1 and c3 (c1
// a member of b1 before b2) and b1's unordered links to c3 and c1.
class CheckPointEffect : public UndoSteps, public ::testing::WithParamInterface<CheckPointCase> {
 protected:
  void SetUp() override {
    UndoSteps::SetUp();
    DisableUndo();
    CreateLink(member, b2, c3);
    CreateLink(next, b1, c1);
    EnableUndo();
  }
};

TEST_P(CheckPointEffect, MakesAStepOnlyWhereItsDataEndOtherwiseThanTheyBegan) {
  const CheckPointCase& check = GetParam();
  const std::string before = Dump();
  Click();
  check.change(*this);
  Click();
  EXPECT_EQ(CanUndo(0), 1);
  if (check.step) {
    EXPECT_EQ(Items(Undo(0)), Pairs{}) << "the check point's own step, which no window made";
    EXPECT_EQ(Dump(), before);
  }
  EXPECT_EQ(Items(Undo(0)), (Pairs{kDiagramA, 2, kDiagramB, 2})) << "the user's last step";
  EXPECT_EQ(interface_test::Text([&](BSTR* out) { GetPropertyValue(out, b2, name); }), u"two");
}

const CheckPointCase kCheckPoints[] = {
    {"OrderedLinksGoneAndBackOneByOne",
     [](auto& t) {
       for (const int32_t circle : {t.c1, t.c3}) {
         ASSERT_NE(DeleteLink(t.member, t.b2, circle), 0);
         ASSERT_NE(CreateLink(t.member, t.b2, circle), 0);
       }
     },
     false},
    {"OrderedLinksGoneAndBackTogether",
     [](auto& t) {
       for (const int32_t circle : {t.c1, t.c3}) ASSERT_NE(DeleteLink(t.member, t.b2, circle), 0);
       for (const int32_t circle : {t.c1, t.c3}) ASSERT_NE(CreateLink(t.member, t.b2, circle), 0);
     },
     false},
    {"AnOrderedLinkMovedToTheFrontAndBack",
     [](auto& t) {
       ASSERT_NE(DeleteLink(t.member, t.b2, t.c3), 0);
       ASSERT_NE(CreateLink1(t.member, t.b2, t.c3, 0), 0);
       ASSERT_NE(DeleteLink(t.member, t.b2, t.c3), 0);
       ASSERT_NE(CreateLink(t.member, t.b2, t.c3), 0);
     },
     false},
    {"OrderedLinksMadeFirstAndGoneAgain",
     [](auto& t) {
       ASSERT_NE(CreateLink1(t.member, t.b2, t.c2, 0), 0);
       ASSERT_NE(CreateLink1(t.member, t.b1, t.c3, 0), 0);
       ASSERT_NE(DeleteLink(t.member, t.b2, t.c2), 0);
       ASSERT_NE(DeleteLink(t.member, t.b1, t.c3), 0);
     },
     false},
    {"AnObjectMadeAmongOrderedLinksAndDestroyed",
     [](auto& t) {
       const int32_t made = t.NewBox(u"brief");
       ASSERT_NE(CreateLink1(t.member, made, t.c1, 0), 0);
       ASSERT_NE(CreateLink1(t.member, t.b2, t.c2, 0), 0);
       DeleteObjectHard(made);
       ASSERT_NE(DeleteLink(t.member, t.b2, t.c2), 0);
     },
     false},
    {"ValuesSetAndSetBack",
     [](auto& t) {
       AddProperty(t.b1, t.name, u"other");
       DeleteProperty(t.b2, t.name);
       AddProperty(t.b1, t.name, u"edited");
       AddProperty(t.b2, t.name, u"both");
     },
     false},
    {"UnorderedLinksGoneAndBackInAnotherOrder",
     [](auto& t) {
       ASSERT_NE(DeleteLink(t.next, t.b1, t.c3), 0);
       ASSERT_NE(DeleteLink(t.next, t.b1, t.c1), 0);
       ASSERT_NE(CreateLink(t.next, t.b1, t.c3), 0);
       ASSERT_NE(CreateLink(t.next, t.b1, t.c1), 0);
     },
     false},
    // An unordered link keeps no order the user sees: the same links in another order are the
    // same data.
    {"UnorderedLinksLeftInAnotherOrder",
     [](auto& t) {
       ASSERT_NE(DeleteLink(t.next, t.b1, t.c3), 0);
       ASSERT_NE(CreateLink(t.next, t.b1, t.c3), 0);
     },
     false},
    {"OrderedLinksExchanged", [](auto& t) { ASSERT_EQ(ExchangeLinks(t.b2, t.member, 0, 1), 1); }, true},
    {"AnOrderedLinkMovedToTheFront",
     [](auto& t) {
       ASSERT_NE(DeleteLink(t.member, t.b2, t.c3), 0);
       ASSERT_NE(CreateLink1(t.member, t.b2, t.c3, 0), 0);
     },
     true},
    // b1's members end in their order, while c1 ends a member of b2 before b1.
    {"OrderedLinksBackInOrderOnOneEndOnly",
     [](auto& t) {
       for (const int32_t circle : {t.c1, t.c2}) {
         ASSERT_NE(DeleteLink(t.member, t.b1, circle), 0);
         ASSERT_NE(CreateLink(t.member, t.b1, circle), 0);
       }
     },
     true},
    {"AnUnorderedLinkGoneForAnother",
     [](auto& t) {
       ASSERT_NE(DeleteLink(t.next, t.b1, t.c3), 0);
       ASSERT_NE(CreateLink(t.next, t.b1, t.c2), 0);
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Changes, CheckPointEffect, ::testing::ValuesIn(kCheckPoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
