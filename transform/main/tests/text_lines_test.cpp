// The lines of a multi-line text box written back as compartments of the box's repeated type,
// after the user added, changed and removed lines; and the line procedures on a real form.
#include "repository/oxu_rep.h"
#include "support/form_write_back_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using main_testing::Ids;
using Texts = std::vector<std::string>;

// A line of the box after the user's edits: the compartment it shows (an index into the
// compartments there were, -1 for none), its text and its flags.
struct EditedLine {
  int shows;
  const char* text;
  bool inserted = false;
  bool edited = false;
  bool deleted = false;
};

// Trailing fields that a row leaves out keep their defaults, so such a row expects a single
// write-back that queues no new OkCmd. With two write-backs, okCmds is the total over both.
struct LinesCase {
  const char* name;
  Texts before;
  std::vector<EditedLine> lines;
  Texts after;
  int writeBacks = 1;
  size_t okCmds = 0;
};

// The helpers read results from the box's compartments in the repository and not from the form, so
// a passing test shows that the edits really were written back.
class TextLines : public main_testing::FormWriteBackTest {
 protected:
  // Filters the box's root compartments by type and keeps their order. The result therefore gives
  // the order of the lines even while a compartment of another type, such as Title, stands among
  // the roots.
  Ids lineCompartments() const {
    Ids found;
    for (int32_t root : rootsOf(box)) {
      if (partnerOf(root, "compartType") == type("Lines")) found.push_back(root);
    }
    return found;
  }
  Texts lineValues() const {
    Texts values;
    for (int32_t shown : lineCompartments()) values.push_back(valueOf(shown));
    return values;
  }
  // The box's lines replaced by the case's.
  void edit(const Ids& compartments, const std::vector<EditedLine>& lines) {
    const int32_t lineBox = controlOf("Lines");
    // The lines that filling the form made must go first. Otherwise they would stand before the
    // case's lines and be written back as well.
    for (int32_t line : partnersOf(lineBox, "textLine")) DeleteObjectHard(line);
    for (const EditedLine& wanted : lines) {
      const int32_t line = createObject("D#TextLine");
      link("D#MultiLineTextBox", "textLine", lineBox, line);
      setAttr(line, "text", wanted.text);
      setAttr(line, "inserted", wanted.inserted ? "true" : "false");
      setAttr(line, "edited", wanted.edited ? "true" : "false");
      setAttr(line, "deleted", wanted.deleted ? "true" : "false");
      // An index of -1 leaves the line without a compartment, as for a newly typed line. Any other
      // index goes through at(), so a row that points past its before list throws instead of
      // linking a wrong object.
      if (wanted.shows >= 0) link("D#TextLine", "compartment", line, compartments.at(wanted.shows));
    }
  }
  // Counts the whole queue, including commands from earlier work. Callers have to compare a count
  // taken before with one taken after.
  static size_t okCmdsQueued() {
    size_t count = 0;
    for (const std::string& name : queued()) count += name == "OkCmd" ? 1 : 0;
    return count;
  }
};

TEST_F(TextLines, TheLinesBecomeCompartmentsInTheirOrder) {
  // A line reads as shows, text, inserted, edited, deleted. So {-1, "", true} is an empty line
  // nobody typed in and yields no compartment, while {-1, "", true, true} was edited and yields an
  // empty one. The numbers closing a row are writeBacks and okCmds.
  const LinesCase cases[] = {
      {"a first line in an empty box", {}, {{-1, "alpha", true}}, {"alpha"}},
      {"the empty line the box adds", {"a"}, {{0, "a"}, {-1, "", true}}, {"a"}},
      {"a line typed empty", {}, {{-1, "", true, true}}, {""}},
      {"a cleared line", {"a"}, {{0, "", false, true}}, {""}, 1, 1},
      {"a changed line", {"a", "b"}, {{0, "A", false, true}, {1, "b"}}, {"A", "b"}, 1, 1},
      {"the middle of three removed", {"a", "b", "c"}, {{0, "a"}, {1, "b", false, false, true}, {2, "c"}}, {"a", "c"}},
      {"lines in another order", {"a", "b", "c"}, {{2, "c"}, {0, "a"}, {1, "b"}}, {"c", "a", "b"}},
      {"a line inserted and deleted", {"a"}, {{0, "a"}, {-1, "x", true, false, true}}, {"a"}},
      {"two write-backs before a reload", {}, {{-1, "alpha", true}, {-1, "beta", true}}, {"alpha", "beta"}, 2},
      {"an edited line of no compartment", {"a"}, {{0, "a"}, {-1, "lost", false, true}}, {"a"}},
  };
  for (const LinesCase& lines : cases) {
    SCOPED_TRACE(lines.name);
    Ids compartments;
    // The compartments are made in the order of the before list, so position i here is the index i
    // that a line's shows field refers to.
    for (const std::string& value : lines.before) compartments.push_back(compartment(box, "Lines", value));
    // Title is made last, so a new line's compartment must be put in ahead of it. A write-back
    // that merely appended would leave Title no longer at the back, and the check below would
    // fail.
    const int32_t title = compartment(box, "Title", "after the lines");
    const int32_t form = filledForm();
    edit(compartments, lines.lines);
    const size_t okCmdsBefore = okCmdsQueued();
    // No reload comes between the passes. In the two-pass case the second one meets alpha and beta
    // still flagged as inserted or already marked as done, and must not make them again: the
    // result is two values, not four.
    for (int pass = 0; pass < lines.writeBacks; ++pass) leave(controlOf("Lines"));
    EXPECT_EQ(lineValues(), lines.after);
    // The two rows that edit the text of an existing compartment expect one command. The rows that
    // add, remove or reorder lines expect none.
    EXPECT_EQ(okCmdsQueued() - okCmdsBefore, lines.okCmds);
    EXPECT_EQ(rootsOf(box).back(), title) << "the types' order holds";
    for (int32_t line : partnersOf(controlOf("Lines"), "textLine")) {
      // Reads as an implication: a line that is empty, inserted and not edited must have no
      // compartment, and other lines pass whatever they are linked to.
      const bool autoInserted = attrOf(line, "text").empty() && attrOf(line, "inserted") == "true" &&
                                attrOf(line, "edited") != "true";
      EXPECT_TRUE(!autoInserted || partnersOf(line, "compartment").empty()) << "an auto-inserted line";
    }
    // The form goes before the compartments it shows. Title is among the roots deleted here, so
    // the next case starts with an empty box.
    DeleteObjectHard(form);
    for (int32_t root : rootsOf(box)) deleteCompartment(root);
  }
}

// The procedure is called directly on a box that stands in no form, so it can find no element to
// own a compartment. The total of zero also rules out a compartment made and left unlinked.
TEST_F(TextLines, ANewLineWithoutOwnerMakesNoCompartment) {
  const int32_t ownerless = createObject("D#MultiLineTextBox");
  const int32_t line = createObject("D#TextLine");
  link("D#MultiLineTextBox", "textLine", ownerless, line);
  setAttr(line, "text", "alpha");
  setAttr(line, "inserted", "true");
  procedure<void (*)(T7_Var_2)>("update_compartment_value_from_multiLineTextBox")(
      cursorOn("D#MultiLineTextBox", ownerless));
  EXPECT_TRUE(partnersOf(line, "compartment").empty());
  EXPECT_EQ(objectCount("Compartment"), 0);
}

TEST_F(TextLines, TheLineProceduresOnAShownForm) {
  // The form is filled while the box has no compartments, so the three lines counted below come
  // from addLine alone.
  filledForm();
  const int32_t lineBox = controlOf("Lines");
  const auto addLine = procedure<T7_Var_2 (*)(T7_Var_2)>("add_d_textLine_corresponding_to_compartment");
  const auto removeLine = procedure<T7_Var_2 (*)(T7_Var_2)>("remove_d_textLine_corresponding_to_compartment");
  const auto removeAll = procedure<void (*)(T7_Var_2)>("remove_all_textLines_from_multiLineTextBox");
  Ids compartments;
  for (const char* value : {"one", "two", "three"}) {
    compartments.push_back(compartment(box, "Lines", value));
    // The cursor that comes back stands on the property row that holds the box, not on the new
    // line.
    EXPECT_EQ(addLine(cursorOn("Compartment", compartments.back())).getCurrentObjID(),
              rowOf(propertyRows["Lines"]));
  }
  const Ids lines = partnersOf(lineBox, "textLine");
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(attrOf(lines[i], "text"), valueOf(compartments[i]));
    EXPECT_EQ(partnersOf(compartments[i], "textLine"), Ids{lines[i]});
  }
  // After a removal the cursor stands on the line box. A second call for the same compartment
  // finds no line and gives a null cursor.
  EXPECT_EQ(removeLine(cursorOn("Compartment", compartments[1])).getCurrentObjID(), lineBox);
  EXPECT_EQ(partnersOf(lineBox, "textLine"), (Ids{lines[0], lines[2]}));
  EXPECT_TRUE(removeLine(cursorOn("Compartment", compartments[1])).isNull()) << "no line any more";
  const size_t queuedBefore = queued().size();
  removeAll(cursorOn("D#MultiLineTextBox", lineBox));
  EXPECT_TRUE(partnersOf(lineBox, "textLine").empty());
  removeAll(cursorOn("D#MultiLineTextBox", lineBox));
  // One command comes from the call that removed two lines and one from the call on the box
  // already empty.
  EXPECT_EQ(queued().size(), queuedBefore + 2) << "a refresh also for an empty box";
  EXPECT_EQ(objectCount("D#TextLine"), 0);
}

// The compartment exists before the form is filled, so the form has a line for it. Blocking is set
// before the value, so the one refresh that setValue starts has to carry both the new text and the
// disabled state.
TEST_F(TextLines, ARepeatedCompartmentsRefreshReachesItsLineAndBox) {
  const int32_t line = compartment(box, "Lines", "one");
  filledForm();
  setAttr(line, "isBlocked", "true");
  const size_t queuedBefore = queued().size();
  setValue(line, "changed");
  EXPECT_EQ(attrOf(partnersOf(line, "textLine").at(0), "text"), "changed");
  EXPECT_EQ(attrOf(controlOf("Lines"), "enabled"), "false");
  EXPECT_EQ(queued().size(), queuedBefore + 1) << "one refresh for the whole box";
}

}  // namespace
