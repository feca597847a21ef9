// The multi-line text box: the line diff on its own, then a scripted user's changes and the
// D#TextLine objects, links and events they leave.
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <fstream>
#include <functional>

#include "controls_fixture.h"
#include "platform/qt_ui.h"
#include "text_box/line_diff.h"
#include "text_box/multi_line_text_box.h"

namespace formara::testing {
namespace {

using metamodel::TextLine;

// Tests the line diff as a plain function over string lists, then the text box inside a real
// window. The fixture stores lines in the repository, and constructing the DialogForm loads them
// into the editor. Key strokes and cursor edits then act as the user. The results are read back
// from the repository as "text|flags" strings, while the event is examined inside the host's
// transformation, during the handler call.
struct DiffCase {
  QStringList previous;
  QStringList current;
  LineDiff expected;
};

TEST(LineDiffTest, HeadTailAndOneBlockAtTheEndOfTheMiddle) {
  // The expected values stand in the order head, tail, editEnd, blockStart, inserted, removed.
  // Lines between head and tail are paired as edits up to the shorter side's length, and the
  // surplus is one block. From a,b,c,d,e to a,b,e the head is 2 and the tail 1, leaving c,d
  // against nothing: no edits, a block at 2, two removed.
  const DiffCase cases[] = {
      {{"a", "b"}, {"a", "b"}, {2, 0, 2, 2, 0, 0}},
      {{"a", "b", "c"}, {"a", "bx", "c"}, {1, 1, 2, 2, 0, 0}},
      {{"a", "b"}, {"z", "a", "b"}, {0, 2, 0, 0, 1, 0}},
      {{"a", "b", "c", "d", "e"}, {"a", "b", "e"}, {2, 1, 2, 2, 0, 2}},
      {{"a", "b"}, {}, {0, 0, 0, 0, 0, 2}},
      {{}, {"a"}, {0, 0, 0, 0, 1, 0}},
      // Equal lines: the tail never reaches into the head.
      {{"x", "x"}, {"x", "x", "x"}, {2, 0, 2, 2, 1, 0}},
      // Two separate changes: edits over the whole middle, the insertion at its end.
      {{"a", "b", "c", "d"}, {"A", "b", "c", "d", "e"}, {0, 0, 4, 4, 1, 0}},
  };
  for (const DiffCase& c : cases) {
    SCOPED_TRACE(c.previous.join('|').toStdString() + " -> " + c.current.join('|').toStdString());
    const LineDiff d = diffLines(c.previous, c.current);
    EXPECT_EQ(d.head, c.expected.head);
    EXPECT_EQ(d.tail, c.expected.tail);
    EXPECT_EQ(d.editEnd, c.expected.editEnd);
    EXPECT_EQ(d.blockStart, c.expected.blockStart);
    EXPECT_EQ(d.inserted, c.expected.inserted);
    EXPECT_EQ(d.removed, c.expected.removed);
  }
}

class TextBoxTest : public ControlsTest {
 protected:
  metamodel::MultiLineTextBox boxWithLines(const metamodel::Form& form, const std::vector<std::u16string>& lines) {
    const auto box = add(form, metamodel::MultiLineTextBox::create());
    for (const auto& text : lines) {
      const TextLine line = TextLine::create();
      line.setText(text);
      box.textLine().add(line);
    }
    return box;
  }

  // Each line linked to the box as "text|flags", flags among I, D and E.
  static std::vector<std::string> linesOf(const metamodel::MultiLineTextBox& box) {
    // Reads the links of the box and not the editor, so lines flagged as deleted still show up
    // here although the editor no longer has them.
    std::vector<std::string> result;
    for (int32_t i = 0; i < box.textLine().count(); ++i) result.push_back(describe(box.textLine().at(i)));
    return result;
  }
  static std::string describe(const TextLine& line) {
    std::string text = platform::toQString(line.getText()).toStdString() + "|";
    // The flags are added in a fixed order, so an inserted line that was then typed on always
    // reads "IE". An empty inserted line is "|I".
    if (line.getInserted()) text += "I";
    if (line.getDeleted()) text += "D";
    if (line.getEdited()) text += "E";
    return text;
  }
  static std::vector<std::string> textsOf(const metamodel::LinkSet<TextLine>& links) {
    std::vector<std::string> result;
    for (int32_t i = 0; i < links.count(); ++i)
      result.push_back(platform::toQString(links.at(i).getText()).toStdString());
    return result;
  }
  static void putCaret(QPlainTextEdit& edit, int line, bool atEnd) {
    // Lines count from 0. The cursor made from a block stands at its start and is only a copy; the
    // editor's caret moves with setTextCursor.
    QTextCursor cursor(edit.document()->findBlockByNumber(line));
    if (atEnd) cursor.movePosition(QTextCursor::EndOfBlock);
    edit.setTextCursor(cursor);
  }
  // Selects the lines and types the text over them, in one step as a paste does.
  static void replaceLines(QPlainTextEdit& edit, int first, int afterLast, const QString& text) {
    QTextCursor cursor(edit.document()->findBlockByNumber(first));
    const QTextBlock end = edit.document()->findBlockByNumber(afterLast);
    // afterLast is exclusive, so the break after the last selected line goes too. If no such block
    // exists, the selection runs to the end of the document, whose character count includes a
    // final separator: for "a" and "b" the count is 4 and the last position 3. With first equal to
    // afterLast nothing is selected and the text is purely inserted.
    cursor.setPosition(end.isValid() ? end.position() : edit.document()->characterCount() - 1, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    cursor = edit.textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    // Leaves the caret behind the new text, which decides the current line: after inserting "z\n"
    // at the head it stands on "a".
    edit.setTextCursor(cursor);
  }
};

struct ChangeCase {
  const char* name;
  std::vector<std::u16string> stored;
  std::function<void(MultiLineTextBox&)> userActs;
  std::vector<std::string> lines;  // linked to the box afterwards
  std::vector<std::string> inserted, deleted, edited;  // linked to the event; no event when all empty
  std::string current;
};

TEST_F(TextBoxTest, ChangesSetFlagsLinksCurrentAndTheEvent) {
  const ChangeCase cases[] = {
      {"typing in line 3 of 5", {u"a", u"b", u"c", u"d", u"e"},
       [](MultiLineTextBox& b) {
         // Index 3 is the fourth line, "d".
         putCaret(b, 3, true);
         QTest::keyClicks(&b, "x");
       },
       {"a|", "b|", "c|", "dx|E", "e|"}, {}, {}, {"dx"}, "dx"},
      {"Enter at the end of line 1 of 3", {u"a", u"b", u"c"},
       [](MultiLineTextBox& b) {
         putCaret(b, 1, true);
         QTest::keyClick(&b, Qt::Key_Return);
       },
       {"a|", "b|", "|I", "c|"}, {""}, {}, {}, ""},
      {"a line inserted at the head", {u"a", u"b"}, [](MultiLineTextBox& b) { replaceLines(b, 0, 0, "z\n"); },
       {"z|I", "a|", "b|"}, {"z"}, {}, {}, "a"},
      {"lines pasted in the middle", {u"a", u"b", u"c"},
       [](MultiLineTextBox& b) {
         // The text goes in before the break that ends "a", so "a" keeps its text, x and y become
         // new lines, and "b" is untouched.
         putCaret(b, 0, true);
         b.insertPlainText("\nx\ny");
       },
       {"a|", "x|I", "y|I", "b|", "c|"}, {"x", "y"}, {}, {}, "y"},
      {"lines 2 and 3 of 5 deleted at once", {u"a", u"b", u"c", u"d", u"e"},
       [](MultiLineTextBox& b) { replaceLines(b, 2, 4, ""); },
       {"a|", "b|", "c|D", "d|D", "e|"}, {}, {"c", "d"}, {}, "e"},
      {"the last line deleted", {u"a", u"b", u"c"},
       [](MultiLineTextBox& b) {
         putCaret(b, 1, true);
         QTextCursor cursor = b.textCursor();
         // The selection starts at the end of "b" and so takes in the break before "c". Removing
         // "c" alone would leave an empty last line.
         cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
         cursor.removeSelectedText();
       },
       {"a|", "b|", "c|D"}, {}, {"c"}, {}, "b"},
      {"the box emptied", {u"a", u"b"}, [](MultiLineTextBox& b) { b.selectAll(), b.cut(); },
       {"a|D", "b|D", "|I"}, {}, {"a", "b"}, {}, ""},
      {"a line replaced by itself", {u"a", u"b"}, [](MultiLineTextBox& b) { replaceLines(b, 1, 2, "b"); },
       {"a|", "b|"}, {}, {}, {}, "b"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const metamodel::Form form = makeForm();
    const auto box = boxWithLines(form, c.stored);
    addHandler(box.asComponent(), u"MultiLineTextBoxChange", u"lines");
    DialogForm window(nullptr, form);
    auto* control = controlOf<MultiLineTextBox>(window, box);
    ASSERT_NE(control, nullptr);
    // Decided by the lists and not by the texts in them: Enter gives an inserted list with one
    // empty string, which counts as a change.
    const bool changed = !c.inserted.empty() || !c.deleted.empty() || !c.edited.empty();
    int calls = 0;
    host.transformation = [&] {
      ++calls;
      // The handler runs for every change; only a change of lines brings an event.
      ASSERT_EQ(metamodel::MultiLineTextBoxChangeEvent::instanceCount(), changed ? 1 : 0);
      if (!changed) return;
      const auto event = metamodel::MultiLineTextBoxChangeEvent::instance(0);
      EXPECT_EQ(event.source().at(0).id(), box.id());
      EXPECT_EQ(event.getEventName(), u"MultiLineTextBoxChange");
      EXPECT_EQ(textsOf(event.inserted()), c.inserted);
      EXPECT_EQ(textsOf(event.deleted()), c.deleted);
      EXPECT_EQ(textsOf(event.edited()), c.edited);
    };
    c.userActs(*control);
    EXPECT_EQ(calls, 1);
    // Deleted lines stay linked to the box, flagged D. When the box is emptied, an empty inserted
    // line joins them to hold the caret, although the event does not list it as inserted.
    EXPECT_EQ(linesOf(box), c.lines);
    ASSERT_EQ(box.current().count(), 1);
    EXPECT_EQ(platform::toQString(box.current().at(0).getText()).toStdString(), c.current);
    // The lambda refers to locals of this pass of the loop, so it must not outlive them or run
    // while the window is being destroyed.
    host.transformation = nullptr;
  }
}

TEST_F(TextBoxTest, LoadingShowsLinesNotDeletedAndResetsTheirFlags) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {u"a", u"gone", u"b\r\nstill one line"});
  box.textLine().at(1).setDeleted(true);
  // A flag left over from before. Loading clears it, whereas the D on "gone" stays and keeps that
  // line off the screen.
  box.textLine().at(0).setEdited(true);
  DialogForm window(nullptr, form);
  auto* control = controlOf<MultiLineTextBox>(window, box);
  // The second editor line is the third stored line, as "gone" is skipped. The break inside that
  // text is shown as a space so that it takes one editor line, while the stored text keeps its
  // break.
  EXPECT_EQ(control->toPlainText(), "a\nb still one line");
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"a|", "gone|D", "b\r\nstill one line|"}));
  EXPECT_EQ(box.current().at(0).id(), box.textLine().at(0).id());
}

TEST_F(TextBoxTest, AnEmptyBoxGetsOneInsertedLineThatIsCurrent) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {});
  DialogForm window(nullptr, form);
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"|I"}));
  EXPECT_EQ(box.current().at(0).id(), box.textLine().at(0).id());
  // Typing on it is an edit of the line that is already there.
  QTest::keyClicks(controlOf<MultiLineTextBox>(window, box), "hi");
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"hi|IE"}));
  EXPECT_EQ(box.getText(), u"hi");
}

TEST_F(TextBoxTest, TheCaretMovesCurrentAndAnEmptyLastLineComesAndGoes) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {u"a", u"b", u"c"});
  DialogForm window(nullptr, form);
  auto* control = controlOf<MultiLineTextBox>(window, box);
  // Loading leaves the caret on the first line, so two steps down reach "c".
  QTest::keyClick(control, Qt::Key_Down);
  QTest::keyClick(control, Qt::Key_Down);
  EXPECT_EQ(box.current().at(0).getText(), u"c");
  // A break after the last line: the editor shows an empty line the box does not count.
  QTest::keyClick(control, Qt::Key_End);
  QTest::keyClick(control, Qt::Key_Return);
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"a|", "b|", "c|", "|I"}));
  EXPECT_EQ(box.current().at(0).id(), box.textLine().at(3).id());
  // Lines are joined with "\r\n", so the empty last line shows up as the trailing break.
  EXPECT_EQ(box.getText(), u"a\r\nb\r\nc\r\n");
  QTest::keyClick(control, Qt::Key_Up);
  // The line is unlinked altogether instead of staying with a D, unlike the stored lines a user
  // deletes.
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"a|", "b|", "c|"}));
  EXPECT_EQ(box.current().at(0).getText(), u"c");
  const auto lines = debugLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Deleting last empty"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Current Line(B): 2"), lines.end());
}

TEST_F(TextBoxTest, ClosingAFormDropsTheEmptyCaretLine) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {u"a"});
  {
    // The inner scope destroys the window before the lines are checked below.
    DialogForm window(nullptr, form);
    window.show();
    auto* control = controlOf<MultiLineTextBox>(window, box);
    // Without this the break would go in front of "a", and the empty line would be the first one
    // instead of the one after the text.
    QTest::keyClick(control, Qt::Key_End);
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(box.textLine().count(), 2);
  }
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"a|"}));
}

// The dump a keystroke traces is whole in the log once the window is closed, though the keystroke
// itself did not wait for the file.
TEST_F(TextBoxTest, AKeystrokesDumpOfTheLinesIsInTheLogWhenTheWindowCloses) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {u"one", u"two"});
  {
    DialogForm window(nullptr, form);
    window.show();
    auto* control = controlOf<MultiLineTextBox>(window, box);
    putCaret(*control, 0, true);
    QTest::keyClick(control, Qt::Key_X);
  }
  std::ifstream file("my_debug.txt");
  std::vector<std::string> logged;
  for (std::string line; std::getline(file, line);) logged.push_back(line);
  // Matched as one unbroken run of log lines. Repository and Visible list the same two lines, both
  // already with "onex".
  const std::vector<std::string> dump = {"Lines: ",         "edited (changed) 0: one->onex",
                                         " Repository: (caretpos=0)", "onex\\   edited ",
                                         "two\\   ",          " Visible:",
                                         "onex\\   edited ",   "two\\   "};
  // If the file cannot be opened, nothing was read, the search finds nothing, and the test fails
  // here.
  EXPECT_NE(std::search(logged.begin(), logged.end(), dump.begin(), dump.end()), logged.end());
}

TEST_F(TextBoxTest, ARefreshShowsTheStoredLinesAndChangesStillReachTheHandler) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {u"a", u"b"});
  addHandler(box.asComponent(), u"MultiLineTextBoxChange", u"lines");
  DialogForm window(nullptr, form);
  registerWindow(window);
  // Changed in the repository only, so the editor still shows "b" until the refresh loads it
  // again.
  box.textLine().at(1).setText(u"B");
  host.transformation = [&] {};
  ASSERT_TRUE(refresh(box));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  auto* control = controlOf<MultiLineTextBox>(window, box);
  EXPECT_EQ(control->toPlainText(), "a\nB");
  // Drops what was recorded so far, so that the count below covers the single key stroke.
  host.calls.clear();
  putCaret(*control, 0, true);
  QTest::keyClicks(control, "!");
  EXPECT_EQ(host.calls.size(), 1u);
  // "B" carries no E: a text set in the repository and then loaded is not a user's edit.
  EXPECT_EQ(linesOf(box), (std::vector<std::string>{"a!|E", "B|"}));
}

// An outline colour frames the box inside its right and bottom edges, in that colour, and keeps
// to the box's size; a refresh without colour takes the frame away.
TEST_F(TextBoxTest, AnOutlineColourFramesTheBoxUntilItIsTakenAway) {
  const metamodel::Form form = makeForm();
  const auto box = boxWithLines(form, {u"a"});
  box.setOutlineColor(0x0000FF);
  DialogForm window(nullptr, form);
  registerWindow(window);
  window.show();
  QCoreApplication::processEvents();
  // Looks the control up on each call, since the refresh below replaces it and a stored pointer
  // would be stale.
  const auto outlines = [&] { return window.controlOf(box.asComponent())->findChildren<QFrame*>("outline"); };
  ASSERT_EQ(outlines().size(), 1);
  QWidget* control = window.controlOf(box.asComponent());
  EXPECT_EQ(outlines()[0]->geometry(), QRect(0, 0, control->width() - 4, control->height() - 4));
  // The low byte of the colour is red: 0x0000FF comes out as #ff0000.
  EXPECT_TRUE(outlines()[0]->styleSheet().contains("#ff0000"));
  EXPECT_FALSE(outlines()[0]->isEnabled());
  window.resize(window.width() + 60, window.height() + 40);
  QCoreApplication::processEvents();
  // The same formula after the window has grown shows that the frame follows the box. A control of
  // 200 by 100 would have a frame of 196 by 96 at its top left corner.
  EXPECT_EQ(outlines()[0]->geometry(), QRect(0, 0, control->width() - 4, control->height() - 4));

  box.setOutlineColor(0x1FFFFFFF);
  ASSERT_TRUE(refresh(box));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(outlines().empty());
}

}  // namespace
}  // namespace formara::testing
