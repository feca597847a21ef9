// Texts stored of what a window shows after a step (a save, a window closing) that differ from
// those the step left or replaced: Undo and Redo take them back before they replay the step, so
// the data are then exactly what they were in the state the history goes to.
#include <string>

#include "repository/shown_state.h"
#include "undo_fixture.h"

namespace {

using undo_test::UndoFixture;

constexpr int32_t kStoredTextsDiagram = 7201;

class StoredTextsAndSteps : public UndoFixture {
 protected:
  // What a window stores of itself, with a step or alone, where it is no step of its own.
  void StoreText(const char16_t* text) {
    StoringDiagram(1);
    AddProperty(b2, name, text);
    StoringDiagram(0);
  }
  void Store(const char16_t* text) {
    CreateCheckPoint();
    StoreText(text);
  }
};

// The step makes a box and stores b2's text anew, as an editor step does.
TEST_F(StoredTextsAndSteps, UndoAndRedoAfterAStoringOfOtherTextsGiveTheirStateExactly) {
  const std::string before = Dump();
  CreateCheckPoint();
  CreateObject(box);
  StoreText(u"as the step left it");
  DiagramChanged(kStoredTextsDiagram, 1);
  CreateCheckPoint();
  const std::string after = Dump();

  Store(u"stored after the step");
  interface_test::Items(Undo(0));
  EXPECT_EQ(Dump(), before) << "undone after a storing";
  Store(u"stored after the undo");
  interface_test::Items(Redo(0));
  EXPECT_EQ(Dump(), after) << "redone after a storing";
  EXPECT_EQ(CanRedo(0), 0);
}

}  // namespace
