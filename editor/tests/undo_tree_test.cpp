/*
 * Checks a tree of saved editor states kept in numbered slots: adding states, walking by undo and
 * redo, dropping states and moving the root. A tree of capacity 12 has slots 1 to 11, and 0 is the
 * answer for no slot or no state. The fixture numbers its states from 1, so until a slot is freed
 * a state's marker equals its slot, and reading the marker back proves that a walk reached the
 * right content. Walking changes the current state, on which later answers depend, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "plano/undo_tree.h"

namespace {

// A state that says which one it is.
std::unique_ptr<TSingleMemStream> State(int32_t marker) {
  auto state = std::make_unique<TSingleMemStream>();
  state->Open();
  state->WriteInt32(marker);
  return state;
}

// Rewinds before reading, because the position stands behind the marker after writing or an
// earlier read. A null stream gives 0, which no saved state carries, as markers begin at 1.
int32_t MarkerOf(TSingleMemStream* state) {
  if (!state) return 0;
  state->Seek(0, 0);
  int32_t marker = 0;
  state->ReadInt32(marker);
  return marker;
}

struct UndoTreeTest : ::testing::Test {
  // Adds states of the given undo type; the marker of each is its running number.
  void Save(int count, int32_t undoType = 1) {
    // The number goes up before the state is made, so the first marker is 1, like the first slot.
    for (int i = 0; i < count; ++i) tree.Add(State(++saved), undoType);
  }
  // Counts from 1 because 0 is not a slot; each slot in use adds 1.
  int UsedSlots() const {
    int used = 0;
    for (int32_t slot = 1; slot < tree.GetCapacity(); ++slot) used += tree.InUse(slot);
    return used;
  }
  TUndoTree tree{12};
  int32_t saved = 0;
};

TEST_F(UndoTreeTest, ElevenStatesFitAndTheTwelfthIsRefused) {
  EXPECT_EQ(tree.FindFreeSlot(), 1);
  Save(11);
  EXPECT_EQ(tree.GetCurrent(), 11);
  EXPECT_EQ(tree.GetRoot(), 1);
  EXPECT_EQ(tree.FindFreeSlot(), 0);
  EXPECT_EQ(tree.Add(State(99), 1), 0);
  EXPECT_EQ(UsedSlots(), 11);
}

TEST_F(UndoTreeTest, DroppingTheOldestFreesTheRootForTheNextState) {
  Save(11);
  // The states form one line from 1 to 11 with 11 current, so the root's child on the way to it is
  // 2.
  EXPECT_EQ(tree.NextRootOnCurrentPath(), 2) << "announced before the drop";
  EXPECT_EQ(tree.FirstChildOfRoot(), 2);
  tree.DropOldest();
  EXPECT_EQ(tree.GetRoot(), 2);
  EXPECT_EQ(tree.ParentOf(2), 0);
  EXPECT_EQ(tree.FindFreeSlot(), 1);
  // The freed slot 1 is taken again, now as a child of 11. A slot number therefore says nothing
  // about a state's age or depth.
  EXPECT_EQ(tree.Add(State(12), 3), 1);
  EXPECT_EQ(tree.ParentOf(1), 11);
  EXPECT_EQ(MarkerOf(tree.GoToParent()), 11);
}

TEST_F(UndoTreeTest, ASaveAfterUndoStartsABranchAndRedoTakesTheSmallestSlot) {
  Save(3);
  tree.GoToParent();
  tree.GoToParent();
  EXPECT_EQ(tree.GetCurrent(), 1);
  Save(1, 4);
  EXPECT_EQ(tree.GetCurrent(), 4);
  EXPECT_EQ(tree.ParentOf(4), 1);
  tree.GoToParent();
  EXPECT_EQ(MarkerOf(tree.GoToFirstChild()), 2) << "the older branch lies in the smaller slot";
  EXPECT_EQ(MarkerOf(tree.GoToFirstChild()), 3);
  EXPECT_EQ(tree.GoToFirstChild(), nullptr) << "a leaf has no redo";
}

TEST_F(UndoTreeTest, UndoAndRedoTypes) {
  EXPECT_EQ(tree.GetUndoType(), 0);
  Save(1, 1);
  EXPECT_EQ(tree.GetUndoType(), 0) << "the root has nothing to undo";
  Save(1, 2);
  Save(1, 3);
  // Each state keeps the type it was added with. At state 3 the undo type is that of its parent 2,
  // and back at state 2 the redo type is that of its child 3.
  EXPECT_EQ(tree.GetUndoType(), 2) << "the type kept with the current state's parent";
  tree.GoToParent();
  EXPECT_EQ(tree.GetRedoType(), 3);
  EXPECT_EQ(MarkerOf(tree.GoToParent()), 1);
  EXPECT_EQ(tree.GoToParent(), nullptr);
}

TEST_F(UndoTreeTest, MakingTheRootTheRootChangesNothing) {
  Save(3);
  // An answer of 1 means that nothing was changed, 0 that the root has moved.
  EXPECT_EQ(tree.MakeRoot(1), 1);
  EXPECT_EQ(UsedSlots(), 3);
}

TEST_F(UndoTreeTest, MakeRootDropsAncestorsAndOtherBranchesOnce) {
  Save(3);          // 1 - 2 - 3
  tree.GoTo(1);
  Save(2);          // 1 - 4 - 5
  tree.GoTo(2);
  Save(1);          // 2 - 6
  // What hangs below 2 stays, namely 3 and 6; the old root 1 and its other branch 4 - 5 go.
  EXPECT_EQ(tree.MakeRoot(2), 0);
  EXPECT_EQ(tree.GetRoot(), 2);
  EXPECT_EQ(tree.GetCurrent(), 6);
  for (const int32_t slot : {2, 3, 6}) EXPECT_TRUE(tree.InUse(slot)) << slot;
  for (const int32_t slot : {1, 4, 5}) EXPECT_FALSE(tree.InUse(slot)) << slot;
  EXPECT_EQ(MarkerOf(tree.GoTo(3)), 3);
}

TEST_F(UndoTreeTest, MakeRootNeverDropsTheCurrentState) {
  Save(3);
  tree.GoTo(1);
  Save(1);  // slot 4 under the root
  // Slot 2 is in use but refused, because the current state 4 does not hang below it and would be
  // lost.
  const int32_t refused[] = {0, 12, -3, 9 /* free */, 2 /* the other branch */};
  for (const int32_t slot : refused) {
    EXPECT_EQ(tree.MakeRoot(slot), 1) << slot;
    EXPECT_EQ(UsedSlots(), 4) << slot;
    EXPECT_EQ(tree.GetRoot(), 1) << slot;
  }
  EXPECT_EQ(tree.GetCurrent(), 4);
}

TEST_F(UndoTreeTest, AFullTreeUndoneToItsRootDropsOnlyRedoStates) {
  Save(11);
  // The walk ends at the root, where there is no parent to return and the current state stays.
  while (tree.GoToParent()) {
  }
  EXPECT_EQ(tree.GetCurrent(), 1);
  EXPECT_EQ(tree.NextRootOnCurrentPath(), 0) << "nothing to announce";
  // The root is itself the current state here, so it stays and the ten redo states below it go.
  tree.DropOldest();
  EXPECT_EQ(tree.GetRoot(), 1);
  EXPECT_EQ(tree.GetCurrent(), 1);
  EXPECT_EQ(MarkerOf(tree.GoTo(1)), 1);
  EXPECT_EQ(UsedSlots(), 1);
  EXPECT_EQ(tree.Add(State(20), 1), 2);
  EXPECT_EQ(tree.ParentOf(2), 1);
  EXPECT_EQ(tree.ParentOf(1), 0) << "no state becomes its own parent";
  tree.DropOldest();  // ends
}

TEST_F(UndoTreeTest, AFullTreeKeepsACurrentStateOutsideTheFirstBranch) {
  Save(5);         // 1 - 2 - 3 - 4 - 5
  tree.GoTo(1);
  Save(6);         // 1 - 6 - 7 - ... - 11
  EXPECT_EQ(tree.FindFreeSlot(), 0);
  // The root's children are 2 and 6. Redo would take the smaller one, but the current state 11
  // hangs below 6, so 6 becomes the root and 6 to 11 remain.
  EXPECT_EQ(tree.NextRootOnCurrentPath(), 6) << "the root's child on the current path";
  tree.DropOldest();
  EXPECT_EQ(tree.GetRoot(), 6);
  EXPECT_EQ(tree.GetCurrent(), 11);
  EXPECT_EQ(MarkerOf(tree.GoTo(11)), 11);
  EXPECT_EQ(UsedSlots(), 6);
}

TEST_F(UndoTreeTest, ADroppedSlotIsNoLongerReachable) {
  Save(3);
  tree.MakeRoot(2);
  EXPECT_EQ(tree.GoTo(1), nullptr);
  EXPECT_EQ(tree.GetCurrent(), 3);
  EXPECT_EQ(tree.GoTo(12), nullptr);
  EXPECT_EQ(tree.GoTo(0), nullptr);
  EXPECT_EQ(tree.GetCurrent(), 3);
}

// One state dropped alone: its children hang under its parent, a root's under its child towards
// the current state, which becomes the root; the current state, a free slot and one out of range
// stay. Every other state keeps its slot and content.
TEST_F(UndoTreeTest, DroppingOneStateHangsItsChildrenUnderItsParent) {
  struct Case {
    const char* name;
    int32_t dropped;
    int32_t answer;
    int32_t root;
    std::vector<std::pair<int32_t, int32_t>> parents;  // slot, parent after the drop
  };
  // 1 - 2 - 3 - 4 and 1 - 5 - 6 (current)
  const std::vector<Case> cases = {
      {"a state within the current line", 5, 0, 1, {{6, 1}, {2, 1}}},
      {"a state of another branch", 3, 0, 1, {{4, 2}, {6, 5}}},
      {"the root", 1, 0, 5, {{5, 0}, {2, 5}, {6, 5}}},
      {"the current state", 6, 1, 1, {{6, 5}}},
      {"a free slot", 9, 1, 1, {{6, 5}}},
      {"a slot out of range", 12, 1, 1, {{6, 5}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A new tree together with a count from 0 makes markers and slots match again in each case.
    tree = TUndoTree(12);
    saved = 0;
    Save(4);
    tree.GoTo(1);
    Save(2);
    EXPECT_EQ(tree.Drop(each.dropped), each.answer);
    EXPECT_EQ(tree.GetRoot(), each.root);
    EXPECT_EQ(tree.GetCurrent(), 6);
    EXPECT_EQ(UsedSlots(), each.answer == 0 ? 5 : 6);
    for (const auto& [slot, parent] : each.parents) EXPECT_EQ(tree.ParentOf(slot), parent) << slot;
    // GoTo moves the current state, so this loop has to follow the check of GetCurrent.
    for (int32_t slot = 1; slot <= 6; ++slot) {
      if (slot != each.dropped) EXPECT_EQ(MarkerOf(tree.GoTo(slot)), slot);
    }
    // Slots 1 to 6 were taken, so the dropped one is the lowest free slot.
    if (each.answer == 0) EXPECT_EQ(tree.FindFreeSlot(), each.dropped);
  }
}

TEST_F(UndoTreeTest, ReplacingTheCurrentStateStoresTypeNone) {
  // In an empty tree there is no state to replace: the new one takes slot 1 and becomes the root.
  EXPECT_EQ(tree.ReplaceCurrent(State(1)), 1);
  EXPECT_EQ(tree.GetRoot(), 1);
  Save(1, 5);
  tree.GoToParent();
  EXPECT_EQ(tree.GetRedoType(), 5);
  tree.GoToFirstChild();
  EXPECT_EQ(tree.ReplaceCurrent(State(30)), 2);
  EXPECT_EQ(MarkerOf(tree.GoTo(2)), 30);
  tree.GoToParent();
  EXPECT_EQ(tree.GetRedoType(), 0);
}

TEST_F(UndoTreeTest, AStateInErrorIsNotKept) {
  auto broken = State(1);
  int32_t value = 0;
  broken->Seek(0, 0);
  broken->ReadInt32(value);
  // The stream holds a single number, so the second read puts it in error.
  broken->ReadInt32(value);  // past the end
  ASSERT_TRUE(broken->Failed());
  EXPECT_EQ(tree.Add(std::move(broken), 1), 0);
  EXPECT_EQ(tree.GetRoot(), 0);
}

}  // namespace
