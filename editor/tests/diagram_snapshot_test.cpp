#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "plano/lines.h"
#include "plano/mem_stream.h"
#include "tests/scripted_host.h"

namespace {

using plano_test::Callback;

struct SnapshotTest : plano_test::HostedDiagramFixture, ::testing::Test {
  // The diagram stream as exact bytes.
  std::vector<uint8_t> Bytes() {
    TSingleMemStream stream;
    stream.Open();
    diagram.WriteStream(stream);
    const auto* data = stream.GetBlock()->data();
    return {data, data + stream.GetSize()};
  }
  // Each box's place and size, in list order.
  std::vector<std::array<int32_t, 4>> BoxRects() const {
    std::vector<std::array<int32_t, 4>> rects;
    for (const auto& box : diagram.Boxes()) rects.push_back({box->X, box->Y, box->Width, box->Height});
    return rects;
  }
  std::unique_ptr<GEDiagram> Paste(const std::vector<uint8_t>& bytes) {
    platform::MemoryBlockPtr block = platform::MemoryBlock::allocate(bytes.size());
    std::memcpy(block->data(), bytes.data(), bytes.size());
    TSingleMemStream stream;
    stream.Attach(std::move(block));
    return GEDiagram::ReadStreamForPaste(session, stream);
  }
};

TEST_F(SnapshotTest, BoxesForksAndLinesAreNumberedInWritingOrder) {
  GEBox* a = PlacedBox(0, 0, 400, 300);
  GEBox* b = PlacedBox(10, 40, 100, 30, a);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  GELine* line = Line(b, fork);
  Bytes();
  EXPECT_EQ(a->SaveIndex, 1);
  EXPECT_EQ(b->SaveIndex, 2);
  EXPECT_EQ(fork->SaveIndex, 3);
  EXPECT_EQ(line->StartSaveIndex, 2);
  EXPECT_EQ(line->EndSaveIndex, 3);
}

TEST_F(SnapshotTest, ALineOnALineIsWrittenAfterItAndPastedOnIt) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GELine* onLine = Line(a, nullptr);
  GELine* base = Line(a, b);
  onLine->SetEnd(base);
  Bytes();
  EXPECT_EQ(base->SaveIndex, 3);
  EXPECT_EQ(onLine->EndSaveIndex, 3);
  auto pasted = Paste(Bytes());
  ASSERT_NE(pasted, nullptr);
  ASSERT_EQ(pasted->GetLineCount(), 2);
  EXPECT_EQ(pasted->GetLine(0)->EndBox, pasted->GetBox(1));
  EXPECT_EQ(pasted->GetLine(1)->EndBox, pasted->GetLine(0));
}

TEST_F(SnapshotTest, APasteKeepsTheSessionsIdentifiersUntouched) {
  GEBox* outer = PlacedBox(0, 0, 400, 300);
  GEBox* inner = PlacedBox(10, 40, 100, 30, outer);
  inner->AddPin(nullptr);
  Line(inner->GetPin(0), outer);
  diagram.CreateFreeCommentFrom(nullptr);
  const size_t known = session.Objects().Size();
  auto pasted = Paste(Bytes());
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(session.Objects().Size(), known);
  EXPECT_EQ(pasted->GetBox(1)->GetOwner(), pasted->GetBox(0));
  EXPECT_EQ(pasted->GetBox(0)->ContainedBoxes().size(), 1u);
  EXPECT_EQ(pasted->GetLine(0)->SPin, pasted->GetBox(1)->GetPin(0));
  EXPECT_EQ(pasted->FreeComments().size(), 1u);
}

TEST_F(SnapshotTest, TwelveSavesDropTheOldestWhenTheHostAgrees) {
  for (int i = 0; i < 12; ++i) diagram.SaveForUndo(ut_MoveBox);
  const auto saved = host.CallsOf(cbt_UndoSaved);
  ASSERT_EQ(saved.size(), 12u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(saved[i], (Callback{cbt_UndoSaved, i + 1, ut_MoveBox, 0}));
  EXPECT_EQ(host.CallsOf(cbt_UndoStateDrop), (std::vector<Callback>{{cbt_UndoStateDrop, 2, 11, 0}}));
  EXPECT_EQ(saved[11].mouseX, 1);
  EXPECT_EQ(diagram.UndoTree().GetRoot(), 2);
}

TEST_F(SnapshotTest, AFullTreeKeepsItsStatesWhenTheHostRefusesTheDrop) {
  for (int i = 0; i < 11; ++i) diagram.SaveForUndo(ut_MoveBox);
  host.Answer(cbt_UndoStateDrop, {1});
  diagram.SaveForUndo(ut_MoveBox);
  EXPECT_EQ(host.CallsOf(cbt_UndoSaved).back().mouseX, 0);
  EXPECT_EQ(diagram.UndoTree().GetRoot(), 1);
}

// Undone to its root, a full tree asks the host too, naming the root's first child and the root
// as the state shown: answered 0, the redo branch goes and the new state takes its first slot.
TEST_F(SnapshotTest, AFullTreeUndoneToItsRootDropsTheRedoBranchWhenTheHostAgrees) {
  for (int i = 0; i < 11; ++i) diagram.SaveForUndo(ut_MoveBox);
  while (diagram.MakeUndo() != 0) {
  }
  ASSERT_EQ(diagram.UndoTree().GetCurrent(), 1);
  PlacedBox(0, 0);
  diagram.SaveForUndo(ut_MoveBox);
  EXPECT_EQ(host.CallsOf(cbt_UndoStateDrop), (std::vector<Callback>{{cbt_UndoStateDrop, 2, 1, 0}}));
  EXPECT_EQ(host.CallsOf(cbt_UndoSaved).back(), (Callback{cbt_UndoSaved, 2, ut_MoveBox, 0}));
  EXPECT_EQ(diagram.UndoTree().GetRoot(), 1);
  ASSERT_EQ(diagram.MakeUndo(), 1);
  EXPECT_EQ(diagram.GetBoxCount(), 0);
  ASSERT_EQ(diagram.MakeRedo(), 1);
  EXPECT_EQ(diagram.GetBoxCount(), 1);
}

// A host whose history reaches further back drops one state of its choice (option 70) and
// answers 1: the new state takes that slot, every other state keeps its number and content, and
// the states before the one shown still lead back to the root.
TEST_F(SnapshotTest, AHostDroppingOneStateGetsTheNewStateInItsSlot) {
  for (int i = 0; i < 11; ++i) {
    PlacedBox(0, 40 * i);
    diagram.SaveForUndo(ut_MoveBox);
  }
  ASSERT_NE(diagram.GoToUndoState(8), 0);
  host.onCallback = [&](const Callback& call) {
    if (call.code == cbt_UndoStateDrop) diagram.DropUndoState(5);
  };
  host.Answer(cbt_UndoStateDrop, {1});
  PlacedBox(500, 0);
  diagram.SaveForUndo(ut_MoveBox);
  EXPECT_EQ(host.CallsOf(cbt_UndoStateDrop).back(), (Callback{cbt_UndoStateDrop, 2, 8, 0}));
  EXPECT_EQ(host.CallsOf(cbt_UndoSaved).back(), (Callback{cbt_UndoSaved, 5, ut_MoveBox, 0}));
  EXPECT_EQ(diagram.GetBoxCount(), 9);
  EXPECT_EQ(diagram.UndoTree().ParentOf(5), 8);
  EXPECT_EQ(diagram.UndoTree().ParentOf(6), 4);
  for (const auto& [slot, boxes] : std::vector<std::pair<int32_t, int32_t>>{{11, 11}, {4, 4}, {6, 6}, {1, 1}}) {
    ASSERT_NE(diagram.GoToUndoState(slot), 0) << slot;
    EXPECT_EQ(diagram.GetBoxCount(), boxes) << slot;
  }
  int32_t undos = 0;
  while (diagram.MakeUndo() != 0) ++undos;
  EXPECT_EQ(undos, 0) << "slot 1 is the root";
  ASSERT_NE(diagram.GoToUndoState(5), 0);
  while (diagram.MakeUndo() != 0) ++undos;
  EXPECT_EQ(undos, 7) << "from the new state through 8, 7, 6, 4, 3, 2 to the root";
}

TEST_F(SnapshotTest, UndoAndRedoRestoreSymbolsUnderTheirIdentifiersWithTheActiveSymbol) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  Line(a, b);
  diagram.Refresh();
  diagram.SetActiveSymbol(a);
  const int32_t aId = a->GetId(), bId = b->GetId();
  diagram.SetModified(false);
  diagram.SaveForUndo(ut_MoveBox);
  diagram.DeleteSymbol(b);
  diagram.SaveForUndo(ut_MoveBox);
  EXPECT_EQ(diagram.GetUndoType(), ut_MoveBox);
  ASSERT_EQ(diagram.MakeUndo(), 1);
  EXPECT_FALSE(diagram.IsModified());
  ASSERT_EQ(diagram.GetBoxCount(), 2);
  EXPECT_EQ(diagram.GetLineCount(), 1);
  GEObject* restored = session.FindObject(bId);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->FindDiagram(), &diagram);
  ASSERT_NE(diagram.GetActiveSymbol(), nullptr);
  EXPECT_EQ(diagram.GetActiveSymbol()->GetId(), aId);
  EXPECT_NE(diagram.GetLine(0)->GetPath(), nullptr);
  EXPECT_EQ(host.extents.back().first, 0);
  ASSERT_EQ(diagram.MakeRedo(), 1);
  EXPECT_EQ(diagram.GetBoxCount(), 1);
  EXPECT_EQ(session.FindObject(bId), nullptr);
  EXPECT_EQ(diagram.MakeRedo(), 0);
}

// A state comes back exactly as it was saved, also where the layout library would place its
// boxes otherwise: two boxes saved overlapping, which the next refresh draws apart, stand
// overlapping again after Undo, and Redo gives back the boxes drawn apart.
TEST_F(SnapshotTest, UndoAndRedoKeepThePlacesTheLayoutWouldChange) {
  PlacedBox(100, 100);
  PlacedBox(120, 110);
  diagram.SaveForUndo(ut_MoveBox);
  const auto overlapping = std::pair(BoxRects(), Bytes());
  diagram.Refresh();
  const auto apart = std::pair(BoxRects(), Bytes());
  ASSERT_NE(apart.first, overlapping.first);
  diagram.SaveForUndo(ut_MoveBox);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(diagram.MakeUndo(), 1);
    EXPECT_EQ(BoxRects(), overlapping.first);
    EXPECT_EQ(Bytes(), overlapping.second);
    ASSERT_EQ(diagram.MakeRedo(), 1);
    EXPECT_EQ(BoxRects(), apart.first);
    EXPECT_EQ(Bytes(), apart.second);
  }
}

// A host that puts back a state already laid out asks for the refresh that keeps the places it
// gave, as a loaded diagram's refresh keeps them: two boxes given overlapping places, which a
// plain refresh draws apart (see above), stay overlapping, and the diagram keeps its own mode.
TEST_F(SnapshotTest, TheRefreshKeepingPlacesLeavesTheBoxesWhereTheHostGaveThem) {
  PlacedBox(100, 100);
  PlacedBox(120, 110);
  const auto given = BoxRects();
  const int32_t mode = diagram.LayoutType;
  session.SetOption(68, diagram.GetId());
  for (const auto& box : diagram.Boxes()) EXPECT_NE(box->LayoutObject, nullptr) << "pushed by the refresh";
  EXPECT_EQ(BoxRects(), given);
  EXPECT_EQ(diagram.LayoutType, mode);
}

// A container the host moves while the box it holds keeps its place, as a step of its history
// stored them: the refresh keeping places leaves the held box where the host left it, rather than
// taking it along with its container.
TEST_F(SnapshotTest, TheRefreshKeepingPlacesLeavesABoxWhereTheHostLeftItWhenItsContainerMoves) {
  GEBox* outer = PlacedBox(40, 400, 400, 400);
  GEBox* inner = PlacedBox(200, 580, 110, 60, outer);
  diagram.Refresh();
  const std::array<int32_t, 2> held{inner->X, inner->Y};
  const std::array<int32_t, 2> container{outer->X - 1, outer->Y + 2};
  outer->SetPosition(container[0], container[1]);
  session.SetOption(68, diagram.GetId());
  EXPECT_EQ((std::array<int32_t, 2>{outer->X, outer->Y}), container);
  EXPECT_EQ((std::array<int32_t, 2>{inner->X, inner->Y}), held);
}

TEST_F(SnapshotTest, RestoringTakesTheSavedModifiedByte) {
  diagram.SetModified(false);
  diagram.SaveForUndo(ut_MoveBox);
  PlacedBox(0, 0);
  diagram.SetModified(true);
  diagram.SaveForUndo(ut_MoveBox);
  diagram.MakeUndo();
  EXPECT_FALSE(diagram.IsModified());
  EXPECT_EQ(diagram.GetBoxCount(), 0);
}

TEST_F(SnapshotTest, CancellingAsksTheHostBeforeDroppingOlderStates) {
  EXPECT_EQ(diagram.CancelUndo(), 0);
  for (int i = 0; i < 3; ++i) diagram.SaveForUndo(ut_MoveBox);
  host.Answer(cbt_UndoStateDrop, {1});
  EXPECT_EQ(diagram.CancelUndo(), 1);
  EXPECT_EQ(diagram.UndoTree().GetRoot(), 1);
  EXPECT_EQ(diagram.CancelUndo(), 0);
  EXPECT_EQ(diagram.UndoTree().GetRoot(), 3);
  EXPECT_EQ(host.CallsOf(cbt_UndoStateDrop).back(), (Callback{cbt_UndoStateDrop, 3, 0, 0}));
  EXPECT_EQ(diagram.MakeUndo(), 0);
  EXPECT_EQ(diagram.GoToUndoState(12), 0);
}

// Boxes with compartments of texts outside Latin-1 (both bytes of each unit written) and lines
// between them, enough that a state fills several blocks of the stream.
struct LargeSnapshotTest : SnapshotTest {
  void AddBoxes(int32_t count, const std::u16string& label) {
    for (int32_t i = 0; i < count; ++i) {
      const int32_t n = diagram.GetBoxCount();
      GEBox* box = PlacedBox(200 * (n % 20), 100 * (n / 20));
      box->CreateCompartment(nullptr)->SetText(label + u" \u0416\u4E2D " + std::u16string(size_t(n % 40), u'x'));
      box->CreateCompartment(nullptr)->SetText(u"\U0001F600 note");
      if (n > 0) Line(diagram.GetBox(n - 1), box);
    }
    diagram.Refresh();
  }
};

TEST_F(LargeSnapshotTest, UndoAndRedoRestoreEveryObjectExactly) {
  AddBoxes(300, u"first");
  const std::vector<uint8_t> before = Bytes();
  ASSERT_GT(before.size(), size_t(3 * TSingleMemStream::kChunk));
  diagram.SaveForUndo(ut_MoveBox);
  AddBoxes(1, u"added");
  diagram.GetBox(7)->GetCompartment(0)->SetText(u"changed");
  diagram.GetBox(3)->MoveBy(0, 40);
  diagram.Refresh();
  diagram.SaveForUndo(ut_MoveBox);
  const std::vector<uint8_t> after = Bytes();

  ASSERT_EQ(diagram.MakeUndo(), 1);
  EXPECT_EQ(Bytes(), before);
  ASSERT_EQ(diagram.MakeRedo(), 1);
  EXPECT_EQ(Bytes(), after);
  ASSERT_EQ(diagram.MakeUndo(), 1);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(LargeSnapshotTest, AStateKeptUpToDateRestoresItsLatestForm) {
  AddBoxes(100, u"first");
  diagram.SaveForUndo(ut_MoveBox);
  const std::vector<uint8_t> first = Bytes();
  AddBoxes(1, u"second");
  diagram.SaveForUndo(ut_MoveBox);
  AddBoxes(1, u"kept");
  diagram.SaveForUndo(-1);
  const std::vector<uint8_t> kept = Bytes();
  AddBoxes(1, u"third");
  diagram.SaveForUndo(ut_MoveBox);

  ASSERT_EQ(diagram.MakeUndo(), 1);
  EXPECT_EQ(Bytes(), kept);
  ASSERT_EQ(diagram.MakeUndo(), 1);
  EXPECT_EQ(Bytes(), first);
}

// Offsets within a stream of boxes without texts, pictures, compartments or pins.
struct MalformedPasteTest : SnapshotTest {
  MalformedPasteTest() {
    PlacedBox(0, 0);
    const size_t one = Bytes().size();
    PlacedBox(0, 300);
    boxRecord = int32_t(Bytes().size() - one);
  }
  static void Put(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(uint32_t(value) >> (8 * i));
  }
  static constexpr size_t kBoxCountAt = 16;
  static constexpr size_t kFirstBoxAt = 20;
  // The father index is followed by the alignment byte and the pin count.
  size_t FatherAt(int box) const { return kFirstBoxAt + size_t(box + 1) * boxRecord - 9; }
  int32_t boxRecord = 0;
};

TEST_F(MalformedPasteTest, TheIntactStreamIsPasted) { EXPECT_NE(Paste(Bytes()), nullptr); }

TEST_F(MalformedPasteTest, ACountBeyondTheBytesLeftIsRefused) {
  auto bytes = Bytes();
  Put(bytes, kBoxCountAt, 1000000);
  EXPECT_EQ(Paste(bytes), nullptr);
  Put(bytes, kBoxCountAt, -1);
  EXPECT_EQ(Paste(bytes), nullptr);
}

TEST_F(MalformedPasteTest, GeometryBeyondTheCoordinateRangeIsRefused) {
  auto bytes = Bytes();
  const uint8_t top[] = {0x2C, 0x01, 0, 0};  // the second box's top, 300
  const auto second = bytes.begin() + std::ptrdiff_t(kFirstBoxAt) + boxRecord;
  const size_t at = size_t(std::search(second, bytes.end(), std::begin(top), std::end(top)) - bytes.begin());
  ASSERT_LT(at, bytes.size());
  Put(bytes, at, -kCoordinateLimit);
  auto pasted = Paste(bytes);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->Boxes().at(1)->Y, -kCoordinateLimit);
  Put(bytes, at, kCoordinateLimit - 24);  // its bottom, 25 below, one beyond the range
  EXPECT_EQ(Paste(bytes), nullptr);
}

TEST_F(MalformedPasteTest, AFatherMustBeABoxReadBefore) {
  for (const int32_t father : {1, 2, 3, -1}) {
    auto bytes = Bytes();
    Put(bytes, FatherAt(0), father);
    EXPECT_EQ(Paste(bytes), nullptr) << father;
  }
  auto bytes = Bytes();
  Put(bytes, FatherAt(1), 1);
  auto pasted = Paste(bytes);
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->GetBox(1)->GetOwner(), pasted->GetBox(0));
}

TEST_F(MalformedPasteTest, AShortStreamIsRefused) {
  auto bytes = Bytes();
  bytes.resize(bytes.size() - 3);
  EXPECT_EQ(Paste(bytes), nullptr);
}

TEST_F(MalformedPasteTest, EndsMustNameSymbolsAndPinsThatExist) {
  GEDiagram other(session);
  GEBox* stranger = other.CreateBox(nullptr);
  GEPin* strangerPin = stranger->AddPin(nullptr);
  stranger->SaveIndex = 9;
  strangerPin->PinIndex = 4;
  GELine* line = Line(diagram.GetBox(0), stranger);
  EXPECT_EQ(Paste(Bytes()), nullptr);
  line->SetEnd(diagram.GetBox(1));
  line->SetStart(strangerPin);
  strangerPin->PinIndex = 4;
  stranger->SaveIndex = 1;
  EXPECT_EQ(Paste(Bytes()), nullptr);
}

TEST_F(MalformedPasteTest, ALineEndingOnItselfIsRefused) {
  GELine* line = Line(diagram.GetBox(0), nullptr);
  line->SetEnd(line);
  EXPECT_EQ(Paste(Bytes()), nullptr);
}

TEST_F(MalformedPasteTest, ALineFromAForkToItselfIsRefused) {
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  GELine* line = Line(diagram.GetBox(0), fork);
  line->SetStart(fork);
  EXPECT_EQ(Paste(Bytes()), nullptr);
}

// A ring through a fork: its root starting on one of its branches, or a branch ending on the
// root. Its lines without the ring are pasted.
TEST_F(MalformedPasteTest, ARingThroughAForkIsRefused) {
  for (const bool rootOnBranch : {true, false}) {
    SCOPED_TRACE(rootOnBranch ? "the root starts on a branch" : "a branch ends on the root");
    diagram.Clean();
    GEBox* a = PlacedBox(0, 0);
    GEBox* b = PlacedBox(0, 300);
    GEFork* fork = diagram.CreateForkFrom(nullptr);
    GELine* root = Line(a, fork);
    GELine* branch = Line(fork, b);
    EXPECT_NE(Paste(Bytes()), nullptr);
    if (rootOnBranch) {
      root->SetStart(branch);
    } else {
      branch->SetEnd(root);
    }
    EXPECT_EQ(Paste(Bytes()), nullptr);
  }
}

}  // namespace
