// The dialog's custom controls with project data of a large dialog: a D#Tree of 5,000 nodes
// opened offscreen with its 50 roots expanded (goal: under 300 ms), and one keystroke in a
// multi-line text box of 2,000 lines, written back to the box's text and D#TextLine objects with
// the engine's debug dump of the lines (goal: under 16 ms).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "common/instruction_count.h"
#include "forms/dialog_form.h"
#include "platform/wide_string.h"
#include "text_box/multi_line_text_box.h"
#include "tool_project_session.h"

namespace {

using formara_bench::added;
using formara_bench::Session;
using formara_bench::skippedWithoutProject;
using metamodel::TreeNode;

constexpr int kRoots = 50;
constexpr int kChildrenPerRoot = 9;
constexpr int kLeavesPerChild = 10;  // 50 + 450 + 4,500 nodes
constexpr int kTextLines = 2000;

// The caller supplies any space before the number: "Package " with 3 gives "Package 3", while
// "attribute" with 3 gives "attribute3".
std::u16string numbered(const char* text, int number) { return platform::fromUtf8(text + std::to_string(number)); }

// Takes the link set rather than a parent, so that the same code hangs roots on the tree and
// children on a node.
TreeNode nodeUnder(const metamodel::LinkSet<TreeNode>& links, const std::u16string& text) {
  const TreeNode node = TreeNode::create();
  node.setText(text);
  links.add(node);
  return node;
}

metamodel::Form formWithTree() {
  const metamodel::Form form = metamodel::Form::create();
  const auto tree = added(form, metamodel::Tree::create());
  for (int r = 0; r < kRoots; ++r) {
    const TreeNode root = nodeUnder(tree.treeNode(), numbered("Package ", r));
    // Set on the roots alone; the 450 child nodes and their leaves keep the default state.
    root.setExpanded(true);
    for (int c = 0; c < kChildrenPerRoot; ++c) {
      const TreeNode child = nodeUnder(root.childNode(), numbered("Class ", c));
      for (int l = 0; l < kLeavesPerChild; ++l) nodeUnder(child.childNode(), numbered("attribute", l));
    }
  }
  return form;
}

void BM_OpenTreeOf5000Nodes(benchmark::State& state) {
  Session session("formara_tree_bench");
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = formWithTree();
  InstructionCount counted(state);
  for (auto _ : state) {
    formara::DialogForm window(nullptr, form);
    window.show();
    // show leaves layout and paint events in the queue. Without this call the window would be
    // destroyed at the end of the pass with that work undone and unmeasured.
    QCoreApplication::processEvents();  // laid out and painted
  }
}
BENCHMARK(BM_OpenTreeOf5000Nodes)->Unit(benchmark::kMillisecond);

// Fills the box before a window exists, so that the control is created with all lines present. The
// box is returned because the caller needs it both to find its control and to check the edited
// line.
metamodel::MultiLineTextBox textBoxOn(const metamodel::Form& form) {
  const auto box = added(form, metamodel::MultiLineTextBox::create());
  for (int i = 0; i < kTextLines; ++i) {
    const auto line = metamodel::TextLine::create();
    line.setText(numbered("A line of a long description, number ", i));
    box.textLine().add(line);
  }
  return box;
}

void BM_KeystrokeIn2000Lines(benchmark::State& state) {
  Session session("formara_text_box_bench");
  if (skippedWithoutProject(session, state)) return;
  const metamodel::Form form = metamodel::Form::create();
  const auto box = textBoxOn(form);
  formara::DialogForm window(nullptr, form);
  window.show();
  auto* control = qobject_cast<formara::MultiLineTextBox*>(window.controlOf(box.asComponent()));
  // The cast gives null when there is no control and also when the control is of another class, so
  // this one check covers both.
  if (control == nullptr) {
    state.SkipWithError("the text box has no control");
    return;
  }
  // Block numbers start at 0, so this is block 1000, in the middle of the text. It matches the
  // index of the TextLine object checked after the loop.
  QTextCursor caret(control->document()->findBlockByNumber(kTextLines / 2));
  caret.movePosition(QTextCursor::EndOfBlock);
  // The caret above is a separate cursor on the document; moving it does not affect the control
  // until it is set here.
  control->setTextCursor(caret);
  InstructionCount counted(state);
  // keyClick delivers the press and release directly, so the control has handled the key on
  // return. The text is not reset, so the line grows by one character with each pass.
  for (auto _ : state) QTest::keyClick(control, Qt::Key_X);
  // Checked once after the loop, to keep the lookup out of the measurement. A run whose typing
  // never reached the line object is reported as an error instead of as a fast result.
  if (!box.textLine().at(kTextLines / 2).getEdited()) state.SkipWithError("the keystroke was not written back");
}
BENCHMARK(BM_KeystrokeIn2000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
