/*
 * Checks copying the selected symbols and pasting them, through the real clipboard of the process.
 * Copying writes a small diagram as bytes; reading it back fills the session's paste buffer and
 * puts the window into a waiting state. The symbols enter the diagram only when the mouse is
 * pressed and released, and the host is asked about them on the way. A finished placement uses up
 * the buffer, so the next one needs another read from the clipboard.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "plano/mem_stream.h"
#include "tests/interaction_fixture.h"

using namespace plano_test;

namespace {

// PutBytes and ClipboardBytes go past the session, so this name must equal the one the session
// uses; otherwise the tests with damaged data would only show that nothing was found.
constexpr const char* kMime = "application/x-veltra-geobject";

struct ClipboardTest : InteractionFixture {
  // The clipboard is shared by the whole process, so data from an earlier test has to go first.
  ClipboardTest() { QGuiApplication::clipboard()->clear(); }

  // Two boxes and a line between them, all selected.
  void SelectPair() {
    left = Box(50, 50, 60, 40);
    right = Box(200, 50, 60, 40);
    line = Line(left, right, {110, 70, 200, 70});
    Settle();
    // The casts give the list one element type, as boxes and lines only share the base class.
    for (GEGraphicalSymbol* s : {static_cast<GEGraphicalSymbol*>(left), static_cast<GEGraphicalSymbol*>(right),
                                 static_cast<GEGraphicalSymbol*>(line)}) {
      diagram->Select(s);
    }
    Forget();
  }
  // Places the read paste buffer with a press at `at`, released there: the offset is that of
  // the buffer's top-left to the press.
  GPoint Place(QPoint at) {
    // The rectangle must be read before the mouse is used, because a completed paste drops the
    // buffer.
    const GERect contents = session.PasteBuffer()->GetContentsRect();
    MouseDown(at);
    MouseUp(at);
    return {at.x() - contents.left, at.y() - contents.top};
  }
  static void PutBytes(const QByteArray& bytes) {
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(kMime, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
  }
  // Whether an undo state of the type was reported saved.
  bool UndoSaved(int32_t type) const {
    return std::any_of(host.calls.begin(), host.calls.end(), [&](const std::string& call) {
      int code = 0, slot = 0, savedType = 0;
      // A logged call reads code, x, y and symbol id. For a saved undo state the y place carries
      // the type, so that is the third number compared.
      return std::sscanf(call.c_str(), "%d %d %d", &code, &slot, &savedType) == 3 && code == cbt_UndoSaved &&
             savedType == type;
    });
  }
  static QByteArray ClipboardBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(kMime) : QByteArray();
  }

  GEBox* left = nullptr;
  GEBox* right = nullptr;
  GELine* line = nullptr;
};

// The other tests depend on this: what is put on the clipboard can be read back in the same
// process.
TEST_F(ClipboardTest, TheOffscreenClipboardKeepsItsDataInTheProcess) {
  PutBytes("abc");
  EXPECT_EQ(ClipboardBytes(), QByteArray("abc"));
}

TEST_F(ClipboardTest, CopyWithAnActiveLineGivesAnEmptyDiagram) {
  SelectPair();
  // Two boxes are selected too, yet the active line makes the copy empty. The copy still reports
  // success, and the paste still waits for a place.
  diagram->SetActiveSymbol(line);
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  EXPECT_EQ(session.PasteBuffer()->GetBoxCount(), 0);
  EXPECT_EQ(session.PasteBuffer()->GetLineCount(), 0);
  EXPECT_EQ(window->State(), ws_WaitPaste);
}

TEST_F(ClipboardTest, ACopiedInnerBoxKeepsItsCopiedFather) {
  GEBox* outer = Box(50, 50, 200, 150);
  GEBox* inner = Box(80, 80, 50, 40);
  inner->ChangeFather(outer);
  Settle();
  diagram->Select(outer);
  diagram->Select(inner);
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  GEDiagram& buffer = *session.PasteBuffer();
  ASSERT_EQ(buffer.GetBoxCount(), 2);
  GEBox* copiedOuter = buffer.GetBox(0);
  GEBox* copiedInner = buffer.GetBox(1);
  // The order of the boxes in the buffer is not assumed. The outer one is recognised by its width,
  // 200 against 50.
  if (copiedInner->Width > copiedOuter->Width) std::swap(copiedInner, copiedOuter);
  EXPECT_EQ(copiedInner->GetOwner(), copiedOuter);
  EXPECT_EQ(copiedOuter->GetOwner(), &buffer);
}

TEST_F(ClipboardTest, ABoxWithoutItsFatherLandsInTheBoxItIsDroppedOn) {
  GEBox* outer = Box(50, 50, 100, 100);
  GEBox* inner = Box(70, 70, 40, 30);
  inner->ChangeFather(outer);
  GEBox* target = Box(300, 50, 180, 180);
  Settle();
  diagram->Select(inner);
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  // The father was not selected, so in the buffer the box belongs to the diagram itself.
  EXPECT_EQ(session.PasteBuffer()->GetBox(0)->GetOwner(), session.PasteBuffer());
  Forget();
  // The target covers 300 to 480 across and 50 to 230 down, so the pasted box of 40 by 30, dropped
  // at 360,110, lies wholly inside it.
  Place({360, 110});
  ASSERT_EQ(diagram->GetBoxCount(), 4);
  auto* pasted = dynamic_cast<GEBox*>(diagram->GetActiveSymbol());
  ASSERT_NE(pasted, nullptr) << "the single pasted box becomes the active symbol";
  EXPECT_EQ(pasted->GetOwner(), target);
  EXPECT_TRUE(host.Received(cbt_ChangeParent));
  // The report carries the new father's id in the y place and the id of the moved box as the
  // symbol.
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), Call(cbt_ChangeParent, 0, target->GetId(), pasted->GetId())),
            host.calls.end());
}

// A line that ends on a line goes with the selection only when the line it ends on is copied
// too; otherwise it would be pasted with a free end.
struct LineOnLineCopy : ClipboardTest, ::testing::WithParamInterface<bool> {};

TEST_P(LineOnLineCopy, ALineIsCopiedOnlyWithTheSymbolsItEndsOn) {
  const bool endLineSelected = GetParam();
  SelectPair();
  GEBox* below = Box(130, 200, 40, 30);
  // The second line ends at 150,70, a point on the first line, which runs from 110,70 to 200,70.
  GELine* onLine = Line(below, line, {150, 200, 150, 70});
  Settle();
  diagram->ClearSelection();
  for (GEGraphicalSymbol* s : {static_cast<GEGraphicalSymbol*>(left), static_cast<GEGraphicalSymbol*>(right),
                               static_cast<GEGraphicalSymbol*>(below), static_cast<GEGraphicalSymbol*>(onLine)}) {
    diagram->Select(s);
  }
  // The only difference between the two runs. All three boxes are selected in both, so a missing
  // line can be due only to the line it ends on.
  if (endLineSelected) diagram->Select(line);
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  GEDiagram& buffer = *session.PasteBuffer();
  EXPECT_EQ(buffer.GetBoxCount(), 3);
  // Without the first line neither is copied; with it both are, and each has a symbol at both
  // ends.
  ASSERT_EQ(buffer.GetLineCount(), endLineSelected ? 2 : 0);
  for (int32_t i = 0; i < buffer.GetLineCount(); ++i) {
    EXPECT_NE(buffer.GetLine(i)->GetStart(), nullptr);
    EXPECT_NE(buffer.GetLine(i)->GetEnd(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(EndLine, LineOnLineCopy, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Selected" : "NotSelected");
                         });

TEST_F(ClipboardTest, PastePlacesBoxesAndLineAtTheMouse) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  Forget();
  const GPoint offset = Place({100, 250});
  EXPECT_EQ(window->State(), ws_Idle);
  ASSERT_EQ(diagram->GetBoxCount(), 4);
  ASSERT_EQ(diagram->GetLineCount(), 2);
  GEBox* newLeft = diagram->GetBox(2);
  GEBox* newRight = diagram->GetBox(3);
  // The whole group moves by one offset, so the boxes keep their distance. The offset is measured
  // from the buffer's contents rectangle, which need not begin exactly at the first box.
  EXPECT_EQ(newLeft->X, 50 + offset.x);
  EXPECT_EQ(newLeft->Y, 50 + offset.y);
  EXPECT_EQ(newRight->X, 200 + offset.x);
  GELine* newLine = diagram->GetLine(1);
  EXPECT_EQ(newLine->GetStart(), newLeft);
  EXPECT_EQ(newLine->GetEnd(), newRight);
  // The two new boxes and the new line are selected, and nothing of the old selection remains.
  EXPECT_EQ(diagram->GetSelectionSize(), 3);
  // This gives the position of the first report of a code, or the length of the list when there
  // was none. A missing last event would therefore pass as late, which is why Received is checked
  // as well.
  const auto at = [&](int32_t code) { return std::find(host.codes.begin(), host.codes.end(), code) - host.codes.begin(); };
  EXPECT_LT(at(cbt_UnselectSymbol), at(cbt_StartPaste)) << "the old selection goes first";
  EXPECT_LT(at(cbt_StartPaste), at(cbt_PasteBox));
  EXPECT_LT(at(cbt_PasteLine), at(cbt_EndPaste));
  EXPECT_TRUE(host.Received(cbt_PasteBox));
  EXPECT_TRUE(host.Received(cbt_PasteLine));
  EXPECT_TRUE(host.Received(cbt_EndPaste));
  EXPECT_TRUE(UndoSaved(ut_PasteBox));
  EXPECT_EQ(session.PasteBuffer(), nullptr);
}

TEST_F(ClipboardTest, PasteIntoAnotherControl) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  // The second window has its own session and host, so the clipboard is the only way from one to
  // the other.
  TGEWindow other;
  other.resize(500, 400);
  other.show();
  ScriptedSink otherHost;
  other.Session().ConnectSink(&otherHost);
  GEDiagram* target = other.Session().CreateDiagram(nullptr);
  other.Session().SetActiveDiagram(target);
  ASSERT_EQ(other.Session().PasteFromClipboard(target, 0), 1);
  EXPECT_EQ(other.State(), ws_WaitPaste);
  const GERect contents = other.Session().PasteBuffer()->GetContentsRect();
  // The mouse events go straight to the viewport, which counts in pixels, so the diagram point
  // 300,200 has to be converted first.
  const QPoint pixel(other.DiagramToClientX(300), other.DiagramToClientY(200));
  QTest::mousePress(other.viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
  QTest::mouseRelease(other.viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
  ASSERT_EQ(target->GetBoxCount(), 2);
  ASSERT_EQ(target->GetLineCount(), 1);
  EXPECT_EQ(target->GetBox(0)->X, 50 + 300 - contents.left);
  EXPECT_EQ(target->GetBox(0)->Y, 50 + 200 - contents.top);
  EXPECT_TRUE(otherHost.Received(cbt_EndPaste));
  EXPECT_FALSE(host.Received(cbt_PasteBox)) << "the source control sees nothing of the paste";
  EXPECT_EQ(diagram->GetBoxCount(), 2);
}

TEST_F(ClipboardTest, EscDuringPlacementPastesNothing) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  MouseDown({300, 250});
  MouseTo({320, 260});
  ASSERT_EQ(window->State(), ws_PlacePaste);
  Press(Qt::Key_Escape);
  EXPECT_EQ(window->State(), ws_Idle);
  // The button is still down when Esc ends the placement. Its release must not place the symbols
  // after all.
  MouseUp({320, 260});
  EXPECT_EQ(diagram->GetBoxCount(), 2);
  EXPECT_FALSE(host.Received(cbt_StartPaste));
}

TEST_F(ClipboardTest, AllBoxesRefusedPastesNoLineButEndsAndSavesAState) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  // An answer of 0 refuses each box. The line then has nothing to connect to, so the host is not
  // even asked about it, but the paste is still closed with its end report and an undo state.
  host.answers[cbt_PasteBox] = 0;
  Forget();
  Place({100, 250});
  EXPECT_EQ(diagram->GetBoxCount(), 2);
  EXPECT_EQ(diagram->GetLineCount(), 1);
  EXPECT_FALSE(host.Received(cbt_PasteLine));
  EXPECT_TRUE(host.Received(cbt_EndPaste));
  EXPECT_TRUE(UndoSaved(ut_PasteBox));
}

TEST_F(ClipboardTest, ARefusedLineIsRemovedAgain) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  // Refusing the line does not touch the boxes: four remain, and the line count falls back to the
  // one from before.
  host.answers[cbt_PasteLine] = 0;
  Place({100, 250});
  EXPECT_EQ(diagram->GetBoxCount(), 4);
  EXPECT_EQ(diagram->GetLineCount(), 1);
}

TEST_F(ClipboardTest, AnyNonZeroAnswerKeepsAPastedSymbol) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  host.answers[cbt_PasteBox] = -7;
  // This is the smallest 32 bit number. Together with -7 it shows that the answer is tested
  // against zero and not for being positive.
  host.answers[cbt_PasteLine] = int32_t(0x80000000u);
  Place({100, 250});
  EXPECT_EQ(diagram->GetBoxCount(), 4);
  EXPECT_EQ(diagram->GetLineCount(), 2);
}

TEST_F(ClipboardTest, TwoPastesNeedTwoReads) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  Place({100, 250});
  ASSERT_EQ(diagram->GetBoxCount(), 4);
  // The buffer was used up by the first placement, so this click adds nothing. The clipboard still
  // has the data, and a second read is enough without copying again.
  Click({100, 350});
  EXPECT_EQ(diagram->GetBoxCount(), 4);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  Place({100, 350});
  EXPECT_EQ(diagram->GetBoxCount(), 6);
}

TEST_F(ClipboardTest, UnreadableClipboardDataLeavesNoPasteBuffer) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  const QByteArray good = ClipboardBytes();
  // The damaged versions are made from these bytes, and the one below overwrites bytes 16 to 19,
  // so they must exist.
  ASSERT_GT(good.size(), 40);
  QByteArray random(300, '\0');
  // The bytes come from a formula, starting with 13 and 151, so a failure can be repeated.
  for (int i = 0; i < random.size(); ++i) random[i] = char((i * 7919 + 13) % 251);
  QByteArray hugeCount = good;
  // Four equal bytes read as 2139062143 in either byte order, a value far beyond what the data
  // could hold.
  for (int i = 16; i < 20; ++i) hugeCount[i] = char(0x7f);
  for (const QByteArray& bytes : {good.left(good.size() / 2), random, hugeCount, QByteArray("\x01", 1)}) {
    PutBytes(bytes);
    EXPECT_EQ(session.PasteFromClipboard(diagram, 0), 0);
    EXPECT_EQ(session.PasteBuffer(), nullptr);
    EXPECT_EQ(window->State(), ws_Idle);
  }
}

TEST_F(ClipboardTest, AnotherFormatNumberFindsAndPutsNothing) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  const QByteArray before = ClipboardBytes();
  EXPECT_EQ(session.PasteFromClipboard(diagram, 5), 0);
  EXPECT_EQ(session.PasteBuffer(), nullptr);
  // With an empty selection, a copy that went through by mistake would replace the stored pair and
  // show up in the last comparison.
  diagram->ClearSelection();
  EXPECT_EQ(session.CopyToClipboard(diagram, 0, 5), 0);
  // 0 and 1 are accepted as the second argument elsewhere in these tests; 2 is refused, as are an
  // unknown format and a null diagram.
  EXPECT_EQ(session.CopyToClipboard(diagram, 2, 0), 0);
  EXPECT_EQ(session.CopyToClipboard(nullptr, 0, 0), 0);
  EXPECT_EQ(ClipboardBytes(), before);
}

TEST_F(ClipboardTest, AnEmptySelectionIsCopiedAsAnEmptyDiagram) {
  SelectPair();
  diagram->ClearSelection();
  EXPECT_EQ(session.CopyToClipboard(diagram, 0, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  // An empty copy is still readable data: the paste succeeds and yields a buffer without boxes,
  // unlike damaged data, which yields no buffer.
  EXPECT_EQ(session.PasteBuffer()->GetBoxCount(), 0);
}

TEST_F(ClipboardTest, CleaningTheSessionDropsThePasteBuffer) {
  SelectPair();
  ASSERT_EQ(session.CopyToClipboard(diagram, 1, 0), 1);
  ASSERT_EQ(session.PasteFromClipboard(diagram, 0), 1);
  EXPECT_EQ(session.PasteBuffer()->GetBoxCount(), 2);
  // Cleaning has to drop a buffer that was read but never placed.
  session.Clean();
  EXPECT_EQ(session.PasteBuffer(), nullptr);
}

}  // namespace
