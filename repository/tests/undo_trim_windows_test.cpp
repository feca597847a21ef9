// Old steps trimmed when an editor drops its oldest states, with a window closed and opened again
// between them: the new window's editor numbers its states afresh, so a number of the closed
// editor names none of its states. Trimming neither starts from the closed editor's step of that
// number nor answers the closed editor's steps to the new one.
#include <vector>

#include "undo_fixture.h"

namespace {

using interface_test::Items;
using undo_test::UndoFixture;

constexpr int32_t kReopened = 7301;
constexpr int32_t kOther = 7302;
constexpr int32_t kWindowClosed = -1;

using StepPairs = std::vector<int32_t>;

// Windows of both diagrams open; the editor of kReopened reaches its states 2 and 3, kOther its
// state 2 between them; then kReopened's window is closed and opened again with its state 1.
class TrimAcrossWindows : public UndoFixture {
 protected:
  void SetUp() override {
    UndoFixture::SetUp();
    Step(kReopened, 1);
    Step(kOther, 1);
    CreateCheckPoint();
    made = CreateObject(box);
    DiagramChanged(kReopened, 2);
    CreateCheckPoint();
    AddProperty(b1, name, u"edited");
    DiagramChanged(kOther, 2);
    CreateCheckPoint();
    AddProperty(b2, name, u"again");
    DiagramChanged(kReopened, 3);
    Step(kReopened, kWindowClosed);
    Step(kReopened, 1);
  }

  static void Step(int32_t diagram, int32_t step) {
    CreateCheckPoint();
    DiagramChanged(diagram, step);
  }

  int32_t made = 0;
};

// The new editor's state 2 is in no check point: it drops its states alone, and every step can
// still be undone.
TEST_F(TrimAcrossWindows, ANewEditorsStepThatTheClosedOneAlsoReachedTiesNoCheckPoint) {
  EXPECT_EQ(Items(ClearOldHistory(kReopened, 2)), (StepPairs{kReopened, 2}));
  for (int undone = 0; undone < 3; ++undone) {
    ASSERT_EQ(CanUndo(0), 1) << undone;
    Items(Undo(0));
  }
  EXPECT_EQ(ObjectExists(made), 0);
}

// The other editor drops its states before its state 2: the check points up to it go, and their
// last step of the closed editor is answered to nobody. The new editor keeps its states: the next
// undo of its own step takes it back to its state 1.
TEST_F(TrimAcrossWindows, TheClosedEditorsTrimmedStepsAreAnsweredToNobody) {
  CreateCheckPoint();
  AddProperty(b1, name, u"in the new window");
  DiagramChanged(kReopened, 2);
  CreateCheckPoint();
  EXPECT_EQ(Items(ClearOldHistory(kOther, 2)), (StepPairs{kOther, 2}));
  EXPECT_EQ(Items(Undo(0)), (StepPairs{kReopened, 1}));
}

}  // namespace
