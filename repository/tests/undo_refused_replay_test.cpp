// An Undo or Redo that a change of its step refuses (data made outside the history hold a type it
// would take) leaves the project exactly as it was, the texts a window stored after the step
// included, in memory and after a save and reconnect; the history ends.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "repository/shown_state.h"
#include "undo_fixture.h"

namespace {

using interface_test::Items;
using interface_test::Text;
using undo_test::UndoFixture;

constexpr int32_t kRefusedReplayDiagram = 7301;

class RefusedReplay : public UndoFixture {
 protected:
  // What a window stores of itself after a step, which makes no step of its own.
  void StoreAfterTheStep(const char16_t* text) {
    CreateCheckPoint();
    StoringDiagram(1);
    AddProperty(b2, name, text);
    StoringDiagram(0);
  }
  std::u16string StoredText() const {
    return Text([&](BSTR* out) { GetPropertyValue(out, b2, name); });
  }
  // The history ended: nothing to undo or redo.
  static void ExpectEnded() {
    EXPECT_EQ(CanUndo(0), 0) << "the history ended";
    EXPECT_EQ(CanRedo(0), 0);
  }
  // The dump's lines in order: a project read anew lists its types in another order.
  static std::vector<std::string> SortedLines(const std::string& dump) {
    std::vector<std::string> lines;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  // The project saved and connected again holds what it held before the save.
  void ExpectKeptAfterSaveAndReconnect(const std::string& held, const std::u16string& stored) {
    ASSERT_EQ(SaveRequest(11), 1);
    ASSERT_EQ(Reconnect(), 1);
    EXPECT_EQ(SortedLines(Dump()), SortedLines(held)) << "after a save and reconnect";
    EXPECT_EQ(StoredText(), stored) << "after a save and reconnect";
  }
};

// The step renames a class as the "Class" dialog does (a class of the new name made, the old one
// deleted), attaches an attribute and makes an object, and its window stores b2's text; a later
// storing changes that text; an object made before the step then gets a value of the attribute
// while nothing records it. Undo would take the attribute off the class: refused, it leaves the later text too.
TEST_F(RefusedReplay, ARefusedUndoKeepsTheTextsStoredAfterTheStep) {
  CreateCheckPoint();
  ASSERT_NE(CreateObjectType(box, u"Crate", u""), 0);
  ASSERT_NE(DeleteObjectType(bigBox), 0);
  const int32_t weight = CreatePropertyType(u"weight", u"", 1, 1, u"7", u"");
  ASSERT_NE(AddPropertyType(circle, weight), 0);
  ASSERT_NE(CreateObject(circle), 0);
  StoringDiagram(1);
  AddProperty(b2, name, u"as the step left it");
  StoringDiagram(0);
  DiagramChanged(kRefusedReplayDiagram, 1);
  StoreAfterTheStep(u"stored after the step");
  DisableUndo();
  ASSERT_EQ(AddProperty(c1, weight, u"12"), 1);
  EnableUndo();
  const std::string held = Dump();

  EXPECT_EQ(Items(Undo(0)), std::vector<int32_t>{});
  EXPECT_EQ(Dump(), held) << "the refused Undo changed nothing";
  EXPECT_EQ(StoredText(), u"stored after the step");
  EXPECT_NE(GetObjectTypeIdByName(u"Crate"), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"BigBox"), 0);
  ExpectEnded();
  ExpectKeptAfterSaveAndReconnect(held, u"stored after the step");
}

// The step makes an object, renames b1 and takes an attribute off a class: undone, its window
// stores b2's text, an object gets a value of the attribute while nothing records it, and the
// Redo is refused at the attribute, after it made the object and the name again: all of it and
// the text stored after the Undo stay as they were.
TEST_F(RefusedReplay, ARedoRefusedInTheMiddleKeepsTheTextsStoredAfterTheUndo) {
  CreateCheckPoint();
  CreateObject(circle);
  AddProperty(b1, name, u"renamed");
  ASSERT_NE(RemovePropertyType(box, kind), 0);
  DiagramChanged(kRefusedReplayDiagram, 1);
  CreateCheckPoint();
  Items(Undo(0));
  ASSERT_EQ(CanRedo(0), 1);
  StoreAfterTheStep(u"stored after the undo");
  DisableUndo();
  ASSERT_EQ(AddProperty(b1, kind, u"4"), 1);
  EnableUndo();
  const std::string held = Dump();

  EXPECT_EQ(Items(Redo(0)), std::vector<int32_t>{});
  EXPECT_EQ(Dump(), held) << "the refused Redo changed nothing";
  EXPECT_EQ(StoredText(), u"stored after the undo");
  EXPECT_TRUE(GetObjectTypeX(box)->UsesPropertyTypeDirectly(kind));
  ExpectEnded();
  ExpectKeptAfterSaveAndReconnect(held, u"stored after the undo");
}

}  // namespace
