#include "interface_fixture.h"

namespace {

using interface_test::Items;

// The types the fixture makes are saved and read again, so that the history starts empty.
class UndoInterface : public interface_test::ConnectedFixture {
 protected:
  void SetUp() override {
    ConnectedFixture::SetUp();
    ASSERT_EQ(SaveRequest(11), 1);
    ASSERT_EQ(Reconnect(), 1);
  }
};

// An empty history holds no step: the editor that asks drops its own states up to its step.
TEST_F(UndoInterface, AnEmptyHistoryHasNothingToUndoOrRedoAndStepListsAreNeverNull) {
  EXPECT_EQ(CanUndo(7), 0);
  EXPECT_EQ(CanRedo(7), 0);
  for (OxuIdList* steps : {Undo(7), Redo(7)}) {
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(Items(steps), std::vector<int32_t>{});
  }
  OxuIdList* dropped = ClearOldHistory(7, 3);
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(Items(dropped), (std::vector<int32_t>{7, 3}));
}

// A node made by a click and undone is gone; redone, it is back under the same identifier.
TEST_F(UndoInterface, ANodeCreatedAndUndoneDisappearsAndComesBackUnderItsId) {
  CreateCheckPoint();
  const int32_t object = CreateObject(box);
  DiagramChanged(7, 3);
  EXPECT_EQ(CanUndo(7), 1);
  EXPECT_EQ(Items(Undo(7)), std::vector<int32_t>{});
  EXPECT_EQ(ObjectExists(object), 0);
  EXPECT_EQ(CanRedo(7), 1);
  EXPECT_EQ(Items(Redo(7)), (std::vector<int32_t>{7, 3}));
  EXPECT_EQ(ObjectExists(object), 1);
}

TEST_F(UndoInterface, ADiagramHasChangedOnlyWithinTheCurrentCheckPoint) {
  CreateCheckPoint();
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 0);
  DiagramChanged(7, 1);
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 1);
  EXPECT_EQ(DiagramAlreadyChanged(8) & 0xFF, 0);
  CreateCheckPoint();
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 0);
}

TEST_F(UndoInterface, ChangesWhileUndoIsDisabledAreNotRecorded) {
  CreateCheckPoint();
  DisableUndo();
  DiagramChanged(7, 1);
  EnableUndo();
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 0);
  DiagramChanged(7, 2);
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 1);
}

TEST_F(UndoInterface, TheHistoryStartsEmptyWithEveryConnection) {
  CreateCheckPoint();
  DiagramChanged(7, 1);
  DisableUndo();
  ASSERT_EQ(SaveRequest(12), 1);
  ASSERT_EQ(Reconnect(), 1);
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 0);
  DiagramChanged(7, 1);
  EXPECT_EQ(DiagramAlreadyChanged(7) & 0xFF, 1);
}

}  // namespace
